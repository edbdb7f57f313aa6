#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace duskveil {

struct LevelMap;

// The full check of the level list that `duskveil --validate-levels` and `tools/level_check` run:
// the list, its worlds (a palette each, their pictures among the game's sprites, their names in
// the translation table) and every map's format, references and placement, then, per level,
// what only a built level shows: the navigation mesh bakes; the hero spawn, every enemy, every
// MOVE target and every key lying on the floor are on it and can be reached from the spawn;
// every chest and cage can be walked up to from the spawn; and no enemy's cone covers the spawn
// when the level starts.
struct LevelValidation {
    struct LevelResult {
        std::string levelName;
        std::string file;
        // One line per problem: "<file>: object <id> (<name>): field <field>: <message>".
        std::vector<std::string> errors;
        // Printed, but the level still passes.
        std::vector<std::string> warnings;
        bool Ok() const { return errors.empty(); }
    };
    struct Report {
        // Problems of the list itself (not of a level).
        std::vector<std::string> listErrors;
        std::vector<LevelResult> levels;
        bool Ok() const;
    };

    // The game's content folder (its sprites, skins and texts) is `contentDir`, or, when empty,
    // the folder above the list's, where the shipped list lives.
    static Report Validate(const std::filesystem::path& levelListPath, const std::filesystem::path& contentDir = {});
    // One level: its map's format, references and placement, then the built level's navigation.
    static LevelResult ValidateLevel(const std::string& levelName, const std::filesystem::path& mapFile);
    // How far a point may lie from the mesh and still stand on it: characters stand up to an
    // agent's radius from the walls, outside the mesh the radius keeps clear.
    static constexpr float kOnMeshTolerance = 0.4f;

    // Runs Validate, prints one line per level (and each error) to `out`, returns the exit code:
    // 0 when everything passes, 1 otherwise.
    static int Run(const std::filesystem::path& levelListPath, std::FILE* out,
                   const std::filesystem::path& contentDir = {});
};

}  // namespace duskveil
