/*
 * Turns the JSON level list into biomes and answers lookups by level number or level name. Parse
 * hands the text to a PresetReader, which notes each problem and reads on where it can, then keeps
 * the biomes only if no error was collected. LoadFile runs Parse first and then looks for the map
 * files on disk. The lookups recount from the public `bioms` at each call, so nothing cached can
 * go stale when that list changes.
 */
#include "game/flow/LevelsPreset.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/StrictJson.h"
#include "engine/core/TextFile.h"

namespace duskveil {
namespace {

using nlohmann::json;

// The complete set of keys a biome may have; ReadBiom reports any other key, so a new field must
// be added here as well as read there.
constexpr const char* kBiomFields[] = {"biomName", "spriteName", "bigSpriteName", "levelsScenes",
                                       "levelSceneNames"};

// Serves one parse: Read fills `_errors` along the way, and TakeErrors hands them over afterwards.
class PresetReader {
  public:
    explicit PresetReader(std::string_view fileName) : _file(fileName) {}

    void Error(const std::string& field, const std::string& message) {
        _errors.push_back(_file + ": " + field + ": " + message);
    }

    // A missing key and a value of the wrong type give the same error and an empty string, so the
    // caller can go on and find further problems. An empty string in the file is accepted here;
    // ReadBiom refuses it for biomName only.
    std::string String(const json& biom, const std::string& path, const char* key) {
        const auto it = biom.find(key);
        if (it == biom.end() || !it->is_string()) {
            Error(path + "." + key, "must be a string");
            return {};
        }
        return it->get<std::string>();
    }

    std::vector<std::string> Strings(const json& biom, const std::string& path, const char* key) {
        std::vector<std::string> out;
        const auto it = biom.find(key);
        if (it == biom.end() || !it->is_array()) {
            Error(path + "." + key, "must be a list of strings");
            return out;
        }
        // A bad item is reported by its index and left out, so the result can be shorter than the
        // list in the file.
        for (std::size_t i = 0; i < it->size(); ++i) {
            const json& item = (*it)[i];
            if (!item.is_string() || item.get<std::string>().empty()) {
                Error(path + "." + key + "[" + std::to_string(i) + "]", "must be a non-empty string");
                continue;
            }
            out.push_back(item.get<std::string>());
        }
        return out;
    }

    // Returns whatever could be read, even after errors; Parse throws the biomes away if any were
    // noted. One mistake can give two messages: a missing biomName is reported as not a string and
    // then as empty.
    Biom ReadBiom(const json& node, const std::string& path) {
        Biom biom;
        if (!node.is_object()) {
            Error(path, "must be an object");
            return biom;
        }
        for (const auto& [key, value] : node.items()) {
            if (std::find(std::begin(kBiomFields), std::end(kBiomFields), key) == std::end(kBiomFields)) {
                Error(path + "." + key, "unknown field");
            }
        }
        biom.biomName = String(node, path, "biomName");
        biom.spriteName = String(node, path, "spriteName");
        biom.bigSpriteName = String(node, path, "bigSpriteName");
        biom.levelsScenes = Strings(node, path, "levelsScenes");
        biom.levelSceneNames = Strings(node, path, "levelSceneNames");
        if (biom.biomName.empty()) {
            Error(path + ".biomName", "must not be empty");
        }
        if (biom.levelSceneNames.empty()) {
            Error(path + ".levelSceneNames", "a biome needs at least one level");
        }
        // Maps and names are matched by index alone. With 2 maps for 3 names, the third level
        // would have no map and MapOf would not find it.
        if (biom.levelsScenes.size() != biom.levelSceneNames.size()) {
            Error(path + ".levelsScenes", "has " + std::to_string(biom.levelsScenes.size()) + " maps for " +
                                              std::to_string(biom.levelSceneNames.size()) +
                                              " level names; they must pair up one to one");
        }
        return biom;
    }

    std::vector<Biom> Read(std::string_view text) {
        std::vector<Biom> bioms;
        engine::StrictJsonResult<json> parsed = engine::ParseStrictJson<json>(text);
        if (!parsed.value) {
            Error("(json)", parsed.error);
            return bioms;
        }
        const json& root = *parsed.value;
        // The order of the tests matters: `root` is const, and indexing a const object with a key
        // it lacks is undefined behaviour in nlohmann::json, so contains must come first.
        if (!root.is_object() || !root.contains("bioms") || !root["bioms"].is_array()) {
            Error("bioms", "the file must be an object with a list \"bioms\"");
            return bioms;
        }
        for (const auto& [key, value] : root.items()) {
            if (key != "bioms") {
                Error(key, "unknown field");
            }
        }
        const json& list = root.at("bioms");
        for (std::size_t i = 0; i < list.size(); ++i) {
            bioms.push_back(ReadBiom(list[i], "bioms[" + std::to_string(i) + "]"));
        }
        if (bioms.empty()) {
            Error("bioms", "the game needs at least one biome");
        }
        CheckUniqueNames(bioms);
        return bioms;
    }

    // Names must differ across all biomes, not just within one, because MapOf searches by name
    // alone and would never reach a second entry. The comparison is exact, so names differing only
    // in case count as different.
    void CheckUniqueNames(const std::vector<Biom>& bioms) {
        std::set<std::string, std::less<>> seen;
        for (std::size_t b = 0; b < bioms.size(); ++b) {
            for (std::size_t l = 0; l < bioms[b].levelSceneNames.size(); ++l) {
                if (!seen.insert(bioms[b].levelSceneNames[l]).second) {
                    Error("bioms[" + std::to_string(b) + "].levelSceneNames[" + std::to_string(l) + "]",
                          "\"" + bioms[b].levelSceneNames[l] + "\" is listed twice");
                }
            }
        }
    }

    // Moves the errors out, so call it once, after Read.
    std::vector<std::string> TakeErrors() { return std::move(_errors); }

  private:
    std::string _file;
    std::vector<std::string> _errors;
};

int BiomSize(const Biom& biom) {
    return static_cast<int>(biom.levelSceneNames.size());
}

}  // namespace

int LevelsPreset::LevelsNumber() const {
    int total = 0;
    for (const Biom& biom : bioms) {
        total += BiomSize(biom);
    }
    return total;
}

std::optional<LevelInfo> LevelsPreset::GetLevelInfo(int levelNumber) const {
    const int total = LevelsNumber();
    if (total <= 0) {
        engine::log::Error("[Level] The level list has no levels; level " + std::to_string(levelNumber) +
                           " cannot be looked up.");
        return std::nullopt;
    }
    // In C++ the remainder keeps the sign of the dividend, hence the added total. With 5 levels,
    // -1 gives -1, then 4, the last level; 7 gives 2, then 7, then 2 again.
    const int index = ((levelNumber % total) + total) % total;
    // `sum` counts the levels of the biomes already passed. With biomes of 3 and 2 levels, index 4
    // fails 4 < 3, then passes 4 < 5 in the second biome, as its level 4 - 3 = 1. A biome without
    // levels can never match and is stepped over.
    int sum = 0;
    for (std::size_t b = 0; b < bioms.size(); ++b) {
        const int count = BiomSize(bioms[b]);
        if (index < sum + count) {
            LevelInfo info;
            info.biomIndex = static_cast<int>(b);
            info.levelIndexInBiom = index - sum;
            info.levelName = bioms[b].levelSceneNames[static_cast<std::size_t>(info.levelIndexInBiom)];
            return info;
        }
        sum += count;
    }
    return std::nullopt;  // unreachable: index < total
}

int LevelsPreset::GetLevelsNumberInCurrentBiom(int levelNumber) const {
    const auto info = GetLevelInfo(levelNumber);
    return info ? BiomSize(bioms[static_cast<std::size_t>(info->biomIndex)]) : 0;
}

std::optional<std::string> LevelsPreset::MapOf(std::string_view levelSceneName) const {
    for (const Biom& biom : bioms) {
        // Both bounds are checked because `bioms` is public and may be filled without Parse, which
        // is what enforces equal lengths.
        for (std::size_t i = 0; i < biom.levelSceneNames.size() && i < biom.levelsScenes.size(); ++i) {
            if (biom.levelSceneNames[i] == levelSceneName) {
                return biom.levelsScenes[i];
            }
        }
    }
    return std::nullopt;
}

LevelsPresetLoadResult LevelsPreset::Parse(std::string_view jsonText, std::string_view fileName) {
    PresetReader reader(fileName);
    std::vector<Biom> read = reader.Read(jsonText);
    LevelsPresetLoadResult result{reader.TakeErrors()};
    // A failed parse also drops the list loaded before, so old levels are never left beside new
    // errors.
    bioms = result.Ok() ? std::move(read) : std::vector<Biom>{};
    return result;
}

LevelsPresetLoadResult LevelsPreset::LoadFile(const std::filesystem::path& path) {
    const engine::TextFileResult file = engine::ReadTextFile(path);
    if (!file.Ok()) {
        bioms.clear();
        return {{path.string() + ": (file): cannot be opened (" + file.error + ")"}};
    }
    LevelsPresetLoadResult result = Parse(file.text, path.string());
    if (!result.Ok()) {
        return result;
    }
    const std::filesystem::path folder = path.parent_path();
    // Reached only when Parse found no error, so no item was dropped and the indices in these
    // messages match the file. All missing maps are gathered before the list is cleared, as the
    // loop still reads it.
    for (std::size_t b = 0; b < bioms.size(); ++b) {
        for (std::size_t l = 0; l < bioms[b].levelsScenes.size(); ++l) {
            // The overload that reports instead of throwing: a name the file system refuses (longer
            // than a file name may be, say) is a content error like any missing map.
            std::error_code error;
            if (!std::filesystem::is_regular_file(folder / bioms[b].levelsScenes[l], error)) {
                result.errors.push_back(path.string() + ": bioms[" + std::to_string(b) + "].levelsScenes[" +
                                        std::to_string(l) + "]: no map file \"" + bioms[b].levelsScenes[l] +
                                        "\" beside the list" + (error ? " (" + error.message() + ")" : ""));
            }
        }
    }
    if (!result.Ok()) {
        bioms.clear();
    }
    return result;
}

std::filesystem::path LevelsPreset::DefaultPath(const std::filesystem::path& contentDir) {
    return contentDir / "levels" / "biomes.json";
}

}  // namespace duskveil
