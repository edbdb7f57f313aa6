#pragma once

#include <filesystem>
#include <string_view>

#include "game/flow/level_format/LevelMapParseResult.h"

namespace duskveil {

// Turns a Tiled JSON map (.tmj) into a checked LevelMap. The format is documented for designers
// in content/levels/README.md. Nothing here throws: a broken file gives errors, each naming the
// file, the object and the field, and the game refuses the level instead of crashing on it.
class LevelMapParser {
  public:
    // Sane bounds of a vision cone: its reach in units, and the rays it is drawn with (its angle
    // times its resolution). A cone of 1000 rays makes a level many times slower to play.
    static constexpr float kMaxConeRadius = 12.0f;
    static constexpr float kMaxConeRays = 120.0f;

    // `fileName` is only used in messages.
    static LevelMapParseResult Parse(std::string_view jsonText, std::string_view fileName);
    static LevelMapParseResult LoadFile(const std::filesystem::path& path);
};

}  // namespace duskveil
