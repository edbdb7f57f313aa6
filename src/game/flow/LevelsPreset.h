#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/Biom.h"
#include "game/flow/LevelInfo.h"

namespace duskveil {

class LevelsPreset;

// A loaded level list, or every problem found in it ("<file>: <field>: ..."); with errors the
// preset is empty.
struct LevelsPresetLoadResult {
    std::vector<std::string> errors;

    bool Ok() const { return errors.empty(); }
};

// The ordered list of biomes that maps a level number to a level. Level numbers past the
// last level wrap around to the first level of the first biome, so the stored level number
// can keep counting for ever. Content: content/levels/biomes.json.
class LevelsPreset {
  public:
    std::vector<Biom> bioms;

    // Levels of all biomes together.
    int LevelsNumber() const;

    // `levelNumber` is 0-based (callers pass the level number - 1). A list without levels
    // cannot be looked up: that is logged and gives nullopt. Negative numbers wrap as well.
    std::optional<LevelInfo> GetLevelInfo(int levelNumber) const;

    // Level count of the biome GetLevelInfo names for `levelNumber`; 0 for an empty list.
    int GetLevelsNumberInCurrentBiom(int levelNumber) const;

    // The map file of a level, relative to the level list's folder; nullopt for an unknown name.
    std::optional<std::string> MapOf(std::string_view levelSceneName) const;

    // Reads and checks the JSON text of a level list. `fileName` names the file in errors.
    LevelsPresetLoadResult Parse(std::string_view jsonText, std::string_view fileName);

    // Parse plus the check that every listed map file exists beside the list.
    LevelsPresetLoadResult LoadFile(const std::filesystem::path& path);

    // The game's level list under a content folder.
    static std::filesystem::path DefaultPath(const std::filesystem::path& contentDir);
};

}  // namespace duskveil
