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
    // Development builds: a language a tester picked, in place of the device's choice.
    std::optional<LanguageId> testerLanguage;
};

}  // namespace duskveil
