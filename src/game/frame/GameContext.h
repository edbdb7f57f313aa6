#pragma once

#include <string>

namespace duskveil {

class DataLoadSave;

// What the program hands the bootstrap: the opened store and facts about
// the device that the start-up needs.
struct GameContext {
    DataLoadSave* store = nullptr;
    std::string deviceLanguage;  // e.g. "de" or "zh-TW"; empty when unknown
};

}  // namespace duskveil
