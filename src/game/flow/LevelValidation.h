#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace duskveil {

struct LevelMap;

// The full check of the level list that `duskveil --validate-levels` runs: the list and every
// map's format, references and placement, then, per level, what only a built level shows: the
// navigation mesh bakes, and the hero spawn, every enemy and every MOVE target lie on it and
// can be reached from the spawn.
struct LevelValidation {
    struct LevelResult {
        std::string levelName;
        std::string file;
        // One line per problem: "<file>: object <id> (<name>): field <field>: <message>".
        std::vector<std::string> errors;
        bool Ok() const { return errors.empty(); }
    };
    struct Report {
        // Problems of the list itself (not of a level).
        std::vector<std::string> listErrors;
        std::vector<LevelResult> levels;
        bool Ok() const;
    };

    static Report Validate(const std::filesystem::path& levelListPath);
    // Navigation checks of one parsed map.
    static std::vector<std::string> CheckNavigation(const LevelMap& map);
    // Runs Validate, prints one line per level (and each error) to `out`, returns the exit code:
    // 0 when everything passes, 1 otherwise.
    static int Run(const std::filesystem::path& levelListPath, std::FILE* out);
};

}  // namespace duskveil
