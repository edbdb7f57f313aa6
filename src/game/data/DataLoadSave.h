#pragma once

#include <string>
#include <string_view>

#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

namespace duskveil {

// The game's door to the stored preferences. The bootstrap opens the store and hands it over
// here; everything of the player's data that reads or writes the store goes through this object,
// so tests give it an in-memory store and nothing reaches for a global one.
//
// Every write is flushed at once: the phone may kill the game at any moment, and a coin balance
// that only lived in memory would be lost.
class DataLoadSave {
  public:
    explicit DataLoadSave(engine::Preferences& store) : _store(store) {}
    DataLoadSave(const DataLoadSave&) = delete;
    DataLoadSave& operator=(const DataLoadSave&) = delete;

    engine::Preferences& Store() const { return _store; }

    int GetInt(std::string_view key, int defaultValue) const { return _store.GetInt(key, defaultValue); }
    std::string GetString(std::string_view key) const { return _store.GetString(key); }
    bool HasKey(std::string_view key) const { return _store.HasKey(key); }

    // Store and flush; false (already logged by the store) when the value did not reach it.
    bool SetInt(std::string_view key, int value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);

    // Stores the record's JSON text under `key` and flushes.
    template <class T>
    bool Saver(std::string_view key, const T& record) {
        return SetString(key, engine::ToJson(record));
    }

    // The record stored under `key`; a fresh record when the key is absent. Text that does not
    // parse gives a fresh record too, with an error naming the key: losing one item's progress is
    // better than a game that will not start. The bad text stays in the store (a support request
    // can still recover it) until the record is next saved.
    template <class T>
    T Loader(std::string_view key) const {
        const std::string text = _store.GetString(key);
        if (text.empty()) {
            return T{};
        }
        std::string why;
        if (auto record = engine::FromJson<T>(text, &why)) {
            return *record;
        }
        LogUnreadableRecord(key, text, why);
        return T{};
    }

  private:
    static void LogUnreadableRecord(std::string_view key, std::string_view text, std::string_view why);

    engine::Preferences& _store;
};

}  // namespace duskveil
