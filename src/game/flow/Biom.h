#pragma once

#include <string>
#include <vector>

namespace duskveil {

// One world of the level list: its pictures and its levels in play order.
struct Biom {
    std::string biomName;
    // Small picture on the level-start screen.
    std::string spriteName;
    // Large picture on the skin screen.
    std::string bigSpriteName;
    // The level maps, relative to the folder of the level list; an authoring aid that lets the
    // list be checked and the maps be found. Same length and order as levelSceneNames.
    std::vector<std::string> levelsScenes;
    // The names the level manager loads the levels by.
    std::vector<std::string> levelSceneNames;
};

}  // namespace duskveil
