/*
 * Generates maps from consecutive seeds and writes them into one folder with a palette file and a
 * level list. Write() makes the folder and the palette first, so a missing palette stops the run
 * before a map is generated, then loops until enough maps are kept or the tries run out. Refused
 * maps are counted by reason, and ReasonOf() folds messages that differ only in place or numbers
 * into one. The list is written last, from the kept files.
 */
#include "game/flow/GeneratedLevelList.h"

#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "game/flow/LevelValidation.h"
#include "game/flow/WorldPalettes.h"

namespace duskveil {
namespace {

using nlohmann::json;

// Binary mode keeps each "\n" a single byte on every platform. A failed open also ends as false.
bool WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// The content's palette of the one world the levels make up.
std::string WritePalettes(const std::filesystem::path& contentDir, const std::filesystem::path& out) {
    const std::filesystem::path source = WorldPalettes::DefaultPath(contentDir);
    std::ifstream in(source);
    // With exceptions off, a missing or malformed file gives a discarded value, which ends in the
    // error text below instead of a throw.
    const json all = json::parse(in, nullptr, false);
    if (!all.is_discarded() && all.contains("palettes")) {
        for (const json& palette : all["palettes"]) {
            if (palette.value("biomName", "") == GeneratedLevelList::kWorld) {
                return WriteText(out, json{{"palettes", json::array({palette})}}.dump(2) + "\n")
                           ? std::string()
                           : "cannot write " + out.string();
            }
        }
    }
    return source.string() + ": no palette of the world \"" + GeneratedLevelList::kWorld + "\"";
}

// Both arrays are filled in step, so an index means the same level in each: "gen7.tmj" pairs with
// "gen7". Returns an empty text on success, as WritePalettes() does.
std::string WriteList(const std::filesystem::path& out, const std::vector<std::string>& files) {
    json scenes = json::array();
    json names = json::array();
    for (const std::string& file : files) {
        scenes.push_back(file);
        names.push_back(std::filesystem::path(file).stem().string());
    }
    const std::string world = GeneratedLevelList::kWorld;
    const json list = {{"bioms", json::array({{{"biomName", world},
                                                {"spriteName", "Biom" + world},
                                                {"bigSpriteName", "Biom" + world + "Big"},
                                                {"levelsScenes", scenes},
                                                {"levelSceneNames", names}}})}};
    return WriteText(out, list.dump(2) + "\n") ? std::string() : "cannot write " + out.string();
}

}  // namespace

std::string GeneratedLevelList::ReasonOf(const std::string& error) {
    // The lazy start stops at the first ": ", then takes an object part and a field part if they
    // follow. "a.tmj: object 3 (enemy): x 1.5 too big" becomes "x 1.5 too big", then "x # too
    // big".
    static const std::regex kPlace(R"(^.*?: (object \d+ \([^)]*\): )?(field [^:]*: )?)");
    static const std::regex kNumber(R"(-?\d+(\.\d+)?)");
    const std::string reason = std::regex_replace(error, kPlace, "", std::regex_constants::format_first_only);
    return std::regex_replace(reason, kNumber, "#");
}

GeneratedLevelList::Result GeneratedLevelList::Write(const Options& options,
                                                     const std::function<void(int kept)>& progress) {
    Result result;
    std::error_code ec;
    std::filesystem::create_directories(options.out, ec);
    if (ec) {
        result.error = "cannot make the folder " + options.out.string() + ": " + ec.message();
        return result;
    }
    result.error = WritePalettes(options.contentDir, options.out / WorldPalettes::DefaultPath("").filename());
    if (!result.Ok()) {
        return result;
    }
    LevelGeneratorOptions level = options.level;
    // For 10 levels, checked runs get up to 200 tries. Unchecked runs get 10, so each refusal
    // leaves the list one shorter.
    const int limit = options.checked ? options.count * 20 : options.count;
    for (int i = 0; static_cast<int>(result.files.size()) < options.count && i < limit; ++i) {
        // The seed follows the try, not the kept count, so a refusal leaves a gap in the names:
        // gen7, gen9.
        level.seed = options.level.seed + static_cast<std::uint64_t>(i);
        const std::string file = "gen" + std::to_string(level.seed) + ".tmj";
        const TiledMapWriter map = LevelGenerator::Generate(level);
        ++result.made;
        // Applies to unchecked runs too, and comes before the write, so there is no file to
        // remove.
        if (map.CountOf("enemy") != level.guards) {
            ++result.refused["no room for " + std::to_string(level.guards) + " guards"];
            continue;
        }
        const std::filesystem::path path = options.out / file;
        if (!WriteText(path, map.ToText())) {
            result.error = "cannot write " + path.string();
            return result;
        }
        if (options.checked) {
            const auto check = LevelValidation::ValidateLevel(file, path);
            if (!check.Ok()) {
                ++result.refused[ReasonOf(check.errors.front())];
                // The check takes the map's path, so the map is written first and deleted again
                // when refused.
                std::filesystem::remove(path, ec);
                continue;
            }
        }
        result.files.push_back(file);
        // Tested right after a map is kept, so each multiple of ten is reported once: 25 kept
        // levels report 10 and 20.
        if (progress && result.files.size() % 10 == 0) {
            progress(static_cast<int>(result.files.size()));
        }
    }
    // Running out of tries is no error: the list holds whatever was kept, even nothing.
    result.error = WriteList(options.out / "biomes.json", result.files);
    return result;
}

}  // namespace duskveil
