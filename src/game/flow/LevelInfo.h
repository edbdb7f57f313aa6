#pragma once

#include <string>

namespace duskveil {

// Where a level number lands in the level list; made per lookup.
struct LevelInfo {
    int biomIndex = 0;
    int levelIndexInBiom = 0;
    std::string levelName;
};

}  // namespace duskveil
