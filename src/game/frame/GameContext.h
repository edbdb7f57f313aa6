#pragma once

#include <optional>
#include <string>

#include "game/services/LanguageId.h"

namespace duskveil {

class DataLoadSave;

// What the program hands the bootstrap: the opened store and facts about
// the device that the start-up needs.
struct GameContext {
    DataLoadSave* store = nullptr;
    std::string deviceLanguage;  // e.g. "de" or "zh-TW"; empty when unknown
    // The interface language chosen for this run (the program's --lang), instead of the one
    // the device's language picks.
    std::optional<LanguageId> language;
};

}  // namespace duskveil
