// Makes random levels in the documented map format, with a level list and the world's palette
// beside them, so that the game, the level check and the bot can play them:
//
//   level_gen --out build/generated-levels --count 100 --size 18x22 --guards 4 --seed 1
//   duskveil --headless --autoplay --level-list build/generated-levels/biomes.json --levels 1-100
//
// Each level comes from its own seed (the first one given, then the next ones). With --checked
// (the default) every map goes through the game's level check and only the accepted ones are
// kept, until --count are; the refused ones are counted by the check's reason.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "game/flow/GeneratedLevelList.h"

int main(int argc, char** argv) {
    CLI::App app{"Make random Duskveil levels"};
    duskveil::GeneratedLevelList::Options options;
    std::string out;
    std::string size = "18x22";
    std::string content = DUSKVEIL_CONTENT_DIR;
    app.add_option("--out", out, "Folder for the maps, biomes.json and palettes.json")->required();
    app.add_option("--count", options.count, "How many levels")->check(CLI::Range(1, 999));
    app.add_option("--size", size, "Map size in units, WIDTHxHEIGHT (walls included)");
    app.add_option("--guards", options.level.guards, "Guards in each level")->check(CLI::Range(1, 30));
    app.add_option("--seed", options.level.seed, "Seed of the first level; the next levels take the next seeds");
    app.add_option("--content-dir", content, "The game's content (for the world's palette)");
    app.add_flag("--checked,!--unchecked", options.checked, "Keep only levels the level check accepts (default)");
    CLI11_PARSE(app, argc, argv);

    char rest = 0;
    if (std::sscanf(size.c_str(), "%dx%d%c", &options.level.width, &options.level.height, &rest) != 2) {
        std::fprintf(stderr, "level_gen: --size wants WIDTHxHEIGHT, e.g. 18x22, not \"%s\"\n", size.c_str());
        return 2;
    }
    if (const std::string problem = duskveil::LevelGenerator::Problem(options.level); !problem.empty()) {
        std::fprintf(stderr, "level_gen: --size/--guards: %s\n", problem.c_str());
        return 2;
    }
    options.out = out;
    options.contentDir = content;
    const auto result = duskveil::GeneratedLevelList::Write(options, [&options](int kept) {
        std::printf("level_gen: %d of %d levels...\n", kept, options.count);
        std::fflush(stdout);
    });
    if (!result.Ok()) {
        std::fprintf(stderr, "level_gen: %s\n", result.error.c_str());
        return 1;
    }
    std::printf("level_gen: %zu levels of %dx%d with %d guards in %s (%d made, %d refused by the check)\n",
                result.files.size(), options.level.width, options.level.height, options.level.guards,
                (options.out / "biomes.json").string().c_str(), result.made,
                result.made - static_cast<int>(result.files.size()));
    for (const auto& [reason, times] : result.refused) {
        std::printf("  refused %3d x %s\n", times, reason.c_str());
    }
    if (static_cast<int>(result.files.size()) < options.count) {
        std::fprintf(stderr, "level_gen: only %zu of the %d levels asked for were accepted\n", result.files.size(),
                     options.count);
        return 1;
    }
    return 0;
}
