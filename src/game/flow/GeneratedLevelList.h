#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/flow/level_format/LevelGenerator.h"

namespace duskveil {

// A folder of random levels the game can play: the maps, a level list of one world
// ("biomes.json") and that world's palette ("palettes.json") beside them, so that
// `duskveil --level-list <folder>/biomes.json`, the level check and `level_shots --list` take it.
// Each level comes from its own seed (the first one given, then the next ones), so the same
// options write the same files. Checked (the default), each map goes through the game's own level
// check and only the accepted ones are kept, until `count` are or 20 times as many were tried.
struct GeneratedLevelList {
    struct Options {
        LevelGeneratorOptions level;  // its seed is the first level's
        int count = 10;
        std::filesystem::path out;
        std::filesystem::path contentDir;  // the game's content: the world's palette and pictures
        bool checked = true;
    };
    struct Result {
        std::vector<std::string> files;  // the kept maps, in the list's order
        int made = 0;                    // maps generated, the kept and the refused
        // Why maps were refused, by the check's message without its file, object and numbers.
        std::map<std::string, int> refused;
        std::string error;  // a file that could not be read or written; empty when none
        bool Ok() const { return error.empty(); }
    };

    // The world the levels make up; the content's palettes must hold it.
    static constexpr const char* kWorld = "Warehouse";

    // `progress` hears the count of kept levels now and then.
    static Result Write(const Options& options, const std::function<void(int kept)>& progress = {});
    // A check's message without what names its place: what Result::refused counts.
    static std::string ReasonOf(const std::string& error);
};

}  // namespace duskveil
