/*
 * Loads the colour palettes of the worlds from JSON and checks them before use. LoadFile reads the
 * text and passes it to Parse, which runs a PaletteReader over each entry and stores the list only
 * when every entry has passed. Errors come back as text, with an empty string for success, and the
 * reader and Parse share one ContentJson that carries the message. After a failed load the list is
 * empty and Find answers with the built-in default. CheckAgainst is a separate step that compares
 * the loaded names with the level list.
 */
#include "game/flow/WorldPalettes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "engine/core/TextFile.h"
#include "game/data/ContentJson.h"
#include "game/flow/LevelsPreset.h"
#include "game/flow/level_format/PropertyReader.h"

namespace duskveil {
namespace {

using Json = ContentJson::Json;

struct PatternName {
    FloorPattern pattern;
    std::string_view name;
};
// The one table for both parsing and the error text. A new FloorPattern needs a row here and a
// larger array size, or content files cannot name it.
constexpr std::array<PatternName, 6> kPatterns = {{
    {FloorPattern::PLAIN, "plain"},
    {FloorPattern::CONCRETE, "concrete"},
    {FloorPattern::TILES, "tiles"},
    {FloorPattern::PLANKS, "planks"},
    {FloorPattern::CARPET, "carpet"},
    {FloorPattern::DIAMONDS, "diamonds"},
}};

// Gives "plain, concrete, tiles, planks, carpet, diamonds" for the unknown pattern message, in
// table order.
std::string PatternList() {
    std::string out;
    for (const PatternName& p : kPatterns) {
        out.append(out.empty() ? "" : ", ").append(p.name);
    }
    return out;
}

// Two decimals, for messages only: 0.3007 is shown as 0.30. The checks themselves compare the
// unrounded values.
std::string Figure(float value) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(2) << value;
    return out.str();
}

// Reads one palette; every member is required, so a file shows every colour a world has.
class PaletteReader {
  public:
    explicit PaletteReader(ContentJson& json) : _json(json) {}

    bool Read(const Json& node, const std::string& where, WorldPalette& out) {
        // The chain stops at the first fault, so one error is reported per load and `out` may be
        // left partly filled. Readable must stay last because it compares colours that the earlier
        // steps read.
        return _json.IsObject(node, where) &&
               _json.OnlyMembers(node, where,
                                 {"biomName", "title", "background", "light", "floor", "walls", "obstacles",
                                  "shadow", "objects"}) &&
               _json.String(node, where, "biomName", out.biomName) &&
               _json.String(node, where, "title", out.title) &&
               Colour(node, where, "background", out.background) &&
               Light(node, ContentJson::Path(where, "light"), out.light) &&
               Floor(node, ContentJson::Path(where, "floor"), out.floor) &&
               Faces(node, ContentJson::Path(where, "walls"), out.walls) &&
               Faces(node, ContentJson::Path(where, "obstacles"), out.obstacles) &&
               Shadow(node, where, out.shadow) &&
               Objects(node, ContentJson::Path(where, "objects"), out.objects) && Readable(where, out);
    }

  private:
    bool Colour(const Json& object, const std::string& where, std::string_view name, glm::vec4& out) {
        std::string text;
        if (!_json.String(object, where, name, text)) {
            return false;
        }
        // Seven characters are the # and six hex digits. The length is tested first, so "#FFF"
        // with its four characters is refused here whatever ParseColour would make of it.
        const auto colour = text.size() == 7 ? PropertyReader::ParseColour(text) : std::nullopt;
        if (!colour) {
            return _json.Fail(ContentJson::Path(where, name), "\"" + text + "\" is not a colour (#RRGGBB)");
        }
        out = *colour;
        return true;
    }

    bool Colour3(const Json& object, const std::string& where, std::string_view name, glm::vec3& out) {
        glm::vec4 colour;
        if (!Colour(object, where, name, colour)) {
            return false;
        }
        // Keeps red, green and blue and drops the alpha, which the light colours have no place
        // for.
        out = glm::vec3(colour);
        return true;
    }

    // The member `where`'s last name of `parent`, as an object with exactly `names`.
    const Json* Section(const Json& parent, const std::string& where,
                        std::initializer_list<std::string_view> names) {
        // The name is cut from the path so that the two cannot disagree: "palettes[0].floor" gives
        // "floor". Without a dot, rfind returns npos, adding 1 wraps it to 0, and the whole string
        // is the name.
        const std::string name = where.substr(where.rfind('.') + 1);
        const auto it = parent.find(name);
        if (it == parent.end()) {
            _json.Fail(where, "missing field");
            return nullptr;
        }
        if (!_json.IsObject(*it, where) || !_json.OnlyMembers(*it, where, names)) {
            return nullptr;
        }
        // Points into the parsed document, so it is valid only while the root held by Parse lives.
        return &*it;
    }

    bool Light(const Json& parent, const std::string& where, WorldPalette::Light& out) {
        const Json* node = Section(parent, where, {"colour", "ambient"});
        return node != nullptr && Colour3(*node, where, "colour", out.colour) &&
               Colour3(*node, where, "ambient", out.ambient);
    }

    bool Floor(const Json& parent, const std::string& where, WorldPalette::Floor& out) {
        const Json* node = Section(parent, where, {"colour", "pattern", "patternColour", "tileSize"});
        if (node == nullptr || !Colour(*node, where, "colour", out.colour)) {
            return false;
        }
        std::string pattern;
        if (!_json.String(*node, where, "pattern", pattern)) {
            return false;
        }
        const auto* known = std::find_if(kPatterns.begin(), kPatterns.end(),
                                         [&](const PatternName& p) { return p.name == pattern; });
        // The match is exact, so "Tiles" is refused while "tiles" is accepted.
        if (known == kPatterns.end()) {
            return _json.Fail(ContentJson::Path(where, "pattern"),
                              "unknown pattern \"" + pattern + "\" (one of " + PatternList() + ")");
        }
        out.pattern = known->pattern;
        return Colour(*node, where, "patternColour", out.patternColour) &&
               _json.Float(*node, where, "tileSize", out.tileSize, 0.25f);
    }

    bool Faces(const Json& parent, const std::string& where, WorldPalette::Faces& out) {
        const Json* node = Section(parent, where, {"face", "top"});
        return node != nullptr && Colour(*node, where, "face", out.face) &&
               Colour(*node, where, "top", out.top);
    }

    bool Shadow(const Json& node, const std::string& where, float& out) {
        if (!_json.Float(node, where, "shadow", out, 0.0f)) {
            return false;
        }
        // The upper limit is tested here, after the read: 1.0 passes as fully opaque and 1.2
        // fails.
        return out <= 1.0f ||
               _json.Fail(ContentJson::Path(where, "shadow"), Figure(out) + " is above 1 (an opacity)");
    }

    bool Objects(const Json& parent, const std::string& where, WorldPalette::Objects& out) {
        const Json* node = Section(parent, where, {"laser", "spikes", "chest", "cage", "key"});
        return node != nullptr && Colour(*node, where, "laser", out.laser) &&
               Colour(*node, where, "spikes", out.spikes) && Colour(*node, where, "chest", out.chest) &&
               Colour(*node, where, "cage", out.cage) && Colour(*node, where, "key", out.key);
    }

    // The vision cones are white at about a third: they only stand out on a floor that is dark
    // and calm, and a room only reads from above when its wall tops differ from its floor.
    bool Readable(const std::string& where, const WorldPalette& p) {
        const float floor = WorldPalettes::Luminance(p.floor.colour);
        const float pattern = WorldPalettes::Luminance(p.floor.patternColour);
        // The brighter of the two colours decides, and the message names that one. On a tie it
        // names the floor colour. The pattern colour counts here even for a PLAIN floor.
        if (std::max(floor, pattern) > WorldPalettes::kMaxFloorLuminance) {
            const bool base = floor >= pattern;
            return _json.Fail(ContentJson::Path(where, base ? "floor.colour" : "floor.patternColour"),
                              "too bright for the vision cones to stand out (luminance " +
                                  Figure(std::max(floor, pattern)) + ", at most " +
                                  Figure(WorldPalettes::kMaxFloorLuminance) + ")");
        }
        // A PLAIN floor paints no pattern, so its contrast does not matter. For the others,
        // luminances of 0.30 and 0.27 give a difference of 0.03, whichever colour is the brighter.
        if (p.floor.pattern != FloorPattern::PLAIN &&
            std::abs(floor - pattern) > WorldPalettes::kMaxPatternContrast) {
            return _json.Fail(ContentJson::Path(where, "floor.patternColour"),
                              "the pattern is too loud beside the floor colour (luminance difference " +
                                  Figure(std::abs(floor - pattern)) + ", at most " +
                                  Figure(WorldPalettes::kMaxPatternContrast) + ")");
        }
        const float top = WorldPalettes::Luminance(p.walls.top);
        // The tops may be darker or lighter than the floor, as only the distance counts. It is
        // measured from the floor's base colour, not from its pattern.
        if (std::abs(top - floor) < WorldPalettes::kMinTopToFloorContrast) {
            return _json.Fail(ContentJson::Path(where, "walls.top"),
                              "too close to the floor colour for the walls to read from above (luminance "
                              "difference " +
                                  Figure(std::abs(top - floor)) + ", at least " +
                                  Figure(WorldPalettes::kMinTopToFloorContrast) + ")");
        }
        return true;
    }

    // Borrowed from Parse, which reads the error text from the same object after a failure.
    ContentJson& _json;
};

}  // namespace

// Weighted brightness with the Rec. 709 factors, which add up to 1, so a grey gives its own value
// and white gives 1. Pure green gives about 0.72 but pure blue only 0.07. Alpha is ignored.
float WorldPalettes::Luminance(const glm::vec4& c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

// Returns a reference into the list, which the next Parse or LoadFile invalidates, so callers
// should not keep it across a reload. The default for an unknown name is static and stays valid.
const WorldPalette& WorldPalettes::Find(std::string_view biomName) const {
    static const WorldPalette kDefault;
    for (const WorldPalette& palette : palettes) {
        if (palette.biomName == biomName) {
            return palette;
        }
    }
    return kDefault;
}

std::string WorldPalettes::Parse(std::string_view jsonText, std::string_view fileName) {
    // Cleared before anything can fail, so a bad file never leaves the previous palettes in use.
    palettes.clear();
    ContentJson json{std::string(fileName)};
    const auto root = json.Parse(jsonText);
    // Will point into `root`, which therefore has to stay alive until the loop is done.
    const Json* list = nullptr;
    if (!root || !json.IsObject(*root, "") || !json.OnlyMembers(*root, "", {"palettes"}) ||
        !json.Array(*root, "", "palettes", list)) {
        return json.Error();
    }
    // Entries gather in a local list, so a fault in the third palette does not leave the first two
    // in place.
    std::vector<WorldPalette> read;
    PaletteReader reader(json);
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string where = ContentJson::Index("palettes", i);
        WorldPalette palette;
        if (!reader.Read((*list)[i], where, palette)) {
            return json.Error();
        }
        // Find stops at the first match, so a second palette of the same name could never be used.
        // The later entry is the one reported.
        const bool twice = std::any_of(read.begin(), read.end(),
                                       [&](const WorldPalette& p) { return p.biomName == palette.biomName; });
        if (twice) {
            json.Fail(where + ".biomName", "\"" + palette.biomName + "\" has a palette already");
            return json.Error();
        }
        read.push_back(std::move(palette));
    }
    palettes = std::move(read);
    return {};
}

std::string WorldPalettes::LoadFile(const std::filesystem::path& path) {
    const engine::TextFileResult file = engine::ReadTextFile(path);
    if (!file.Ok()) {
        // Matches what Parse does on a fault: whichever way loading fails, the list ends up empty.
        palettes.clear();
        return path.string() + ": cannot open the file (" + file.error + ")";
    }
    return Parse(file.text, path.string());
}

std::vector<std::string> WorldPalettes::CheckAgainst(const LevelsPreset& levels,
                                                     std::string_view fileName) const {
    // Collects every mismatch instead of stopping at the first, and changes nothing. With biomes A
    // and B and palettes B and C, it reports A as having no palette and C as not listed. An empty
    // result means the names agree both ways.
    std::vector<std::string> errors;
    const std::string file(fileName);
    for (std::size_t b = 0; b < levels.bioms.size(); ++b) {
        const std::string& name = levels.bioms[b].biomName;
        const bool found = std::any_of(palettes.begin(), palettes.end(),
                                       [&](const WorldPalette& p) { return p.biomName == name; });
        if (!found) {
            errors.push_back(file + ": palettes: the biome \"" + name + "\" (bioms[" + std::to_string(b) +
                             "] of the level list) has no palette");
        }
    }
    // The reverse check catches a misspelt or leftover palette name, which Find would never be
    // asked for.
    for (std::size_t i = 0; i < palettes.size(); ++i) {
        const bool listed = std::any_of(levels.bioms.begin(), levels.bioms.end(),
                                        [&](const Biom& b) { return b.biomName == palettes[i].biomName; });
        if (!listed) {
            errors.push_back(file + ": palettes[" + std::to_string(i) + "].biomName: \"" +
                             palettes[i].biomName + "\" is not a biome of the level list");
        }
    }
    return errors;
}

std::filesystem::path WorldPalettes::DefaultPath(const std::filesystem::path& contentDir) {
    // Only builds the path. Whether the file exists shows when LoadFile reads it.
    return contentDir / "levels" / "palettes.json";
}

}  // namespace duskveil
