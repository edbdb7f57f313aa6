#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/WorldPalette.h"

namespace duskveil {

class LevelsPreset;

// The palettes of the worlds, one per biome of the level list, read from
// content/levels/palettes.json and checked as they load: every field and type, colours as
// #RRGGBB, and the rules that keep a level readable (the floor dark and calm enough for the
// vision cones to be the clearest thing on it, wall tops apart from the floor).
class WorldPalettes {
  public:
    std::vector<WorldPalette> palettes;

    // The palette of a biome; a neutral default for a name without one.
    const WorldPalette& Find(std::string_view biomName) const;

    // "<file>: <field>: <what is wrong>" for the first problem, empty when the file is good; with
    // an error the list is left empty.
    std::string Parse(std::string_view jsonText, std::string_view fileName);
    std::string LoadFile(const std::filesystem::path& path);

    // Every biome of the list has exactly one palette and every palette belongs to a biome of the
    // list; one line per problem, naming the file and field.
    std::vector<std::string> CheckAgainst(const LevelsPreset& levels, std::string_view fileName) const;

    // Beside the level list.
    static std::filesystem::path DefaultPath(const std::filesystem::path& contentDir);

    // Limits of the readability rules, in Rec. 709 luminance (0 black .. 1 white).
    static constexpr float kMaxFloorLuminance = 0.42f;
    static constexpr float kMaxPatternContrast = 0.1f;
    static constexpr float kMinTopToFloorContrast = 0.08f;

    static float Luminance(const glm::vec4& colour);
};

}  // namespace duskveil
