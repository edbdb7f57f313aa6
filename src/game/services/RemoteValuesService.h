#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Scheduler.h"

namespace duskveil {

// Where remote values come from on this platform: a JSON object of string values, by default
// "remote-config.json" in the data folder (the program's --remote-config names another file),
// e.g. {"AutoAttack": "Auto", "EveryNLevel": "3"}. It plays the part a phone's analytics SDK plays
// after downloading its values: it says whether values are ready, answers a key with a fallback,
// gives the whole content as text and announces each (re)load.
//
// A missing file means "not ready" (every lookup then uses the configured defaults). A file that
// is not such an object is logged with the file and the reason and also means "not ready".
// Nothing here throws.
//
// Like a download, the first values may arrive a while after start-up (deliveryDelay), and the
// file may be watched (recheckInterval): when it is written, replaced, created or removed it is
// read again, and new values are announced again. Both wait on the real-time clock, so a game
// paused by its time scale still hears them.
class RemoteValuesService : public engine::Component {
  public:
    explicit RemoteValuesService(std::filesystem::path file) : _file(std::move(file)) {}

    // A remote configuration is a few dozen short values; anything near this size is not one.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;

    static std::filesystem::path DefaultPath(const std::filesystem::path& dataDir) {
        return dataDir / "remote-config.json";
    }

    // Raised after each load that made values ready.
    engine::Event<> OnValuesUpdated;

    // Seconds after start-up before the file is first read; 0 reads it at the end of the first
    // frame, after every component has started.
    float deliveryDelay = 0.0f;
    // Seconds between looks at the file once it was first read; 0 never looks again.
    float recheckInterval = 0.0f;

    // Reads the file again; true when values are ready afterwards. A failed reload drops the
    // values read before (they may be stale on purpose: the file was replaced).
    bool Load();

    bool IsReady() const { return _ready; }
    // The value for `key`, or `fallback` when values are not ready or the key is absent.
    std::string GetValue(std::string_view key, std::string_view fallback) const;
    // The content as loaded, "" when not ready.
    const std::string& ContentText() const { return _text; }

    const std::filesystem::path& FilePath() const { return _file; }

  protected:
    // Schedules the first load: never during start-up, so that the bootstrap, which subscribes
    // on its first frame, hears it.
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

  private:
    // What the file looked like when it was last read: a change of any part is a new file.
    struct FileStamp {
        bool exists = false;
        std::filesystem::file_time_type written{};
        std::uintmax_t size = 0;
        bool operator==(const FileStamp&) const = default;
    };

    void NotReady();
    void FirstDelivery();
    void ScheduleRecheck();
    void Recheck();
    FileStamp StampNow() const;

    std::filesystem::path _file;
    std::map<std::string, std::string, std::less<>> _values;
    std::string _text;
    bool _ready = false;
    FileStamp _stamp;
    engine::TaskHandle _next;
};

}  // namespace duskveil
