// Checks the level list and every level map it names; prints each problem and exits non-zero
// when there is any. Usage: level_check [--list content/levels/biomes.json]
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "game/flow/level_format/LevelListValidator.h"

int main(int argc, char** argv) {
    CLI::App app{"Check Duskveil's level list and level maps"};
    std::string list = "content/levels/biomes.json";
    app.add_option("--list", list, "The level list (biomes.json)");
    CLI11_PARSE(app, argc, argv);
    const duskveil::LevelListValidator::Report report = duskveil::LevelListValidator::Validate(list);
    for (const std::string& error : report.errors) {
        std::fprintf(stderr, "%s\n", error.c_str());
    }
    std::printf("%d levels checked, %zu problems\n", report.levelsChecked, report.errors.size());
    return report.Ok() ? 0 : 1;
}
