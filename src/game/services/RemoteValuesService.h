#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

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
    // Loads on the first frame, after RemoteConfig (created in the same scene) has subscribed.
    void Start() override { Load(); }
    bool WantsUpdates() const override { return false; }

  private:
    void NotReady();

    std::filesystem::path _file;
    std::map<std::string, std::string, std::less<>> _values;
    std::string _text;
    bool _ready = false;
};

}  // namespace duskveil
