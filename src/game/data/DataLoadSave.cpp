/*
 * Writes each change through to the preference store and flushes it before returning, so the
 * result covers both steps.
 */
#include "game/data/DataLoadSave.h"

namespace duskveil {

bool DataLoadSave::SetInt(std::string_view key, int value) {
    // The flush comes first in the && so that it runs even when the store refused the value.
    const bool stored = _store.SetInt(key, value);
    return _store.Flush() && stored;
}

bool DataLoadSave::SetString(std::string_view key, std::string_view value) {
    const bool stored = _store.SetString(key, value);
    return _store.Flush() && stored;
}

bool DataLoadSave::DeleteKey(std::string_view key) {
    const bool deleted = _store.DeleteKey(key);
    return _store.Flush() && deleted;
}

void DataLoadSave::LogUnreadableRecord(std::string_view key, std::string_view text, std::string_view why) {
    std::string line = "Stored record \"";
    line.append(key).append("\" is not readable (").append(why).append("); using defaults. Text: ");
    line.append(text);
    engine::log::Error(line);
}

}  // namespace duskveil
