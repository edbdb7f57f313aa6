// Checks the level list and every level map it names, with exactly the checks of
// `duskveil --validate-levels`: each map's format, links and placement, then each built level's
// navigation (reachability from the hero spawn) and the guards' view of the spawn. Prints a line
// per level and each problem; exits 1 when any level fails.
// Usage: level_check [--list content/levels/biomes.json] [--content content]
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "game/flow/LevelValidation.h"

int main(int argc, char** argv) {
    CLI::App app{"Check Duskveil's level list and level maps"};
    std::string list = "content/levels/biomes.json";
    std::string content;
    app.add_option("--list", list, "The level list (biomes.json)");
    app.add_option("--content", content, "The game's content folder (default: the folder above the list's)");
    CLI11_PARSE(app, argc, argv);
    return duskveil::LevelValidation::Run(list, stdout, content);
}
