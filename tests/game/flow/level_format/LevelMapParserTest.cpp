/*
 * Checks how Tiled map text becomes a LevelMap in world units, and how each kind of mistake is
 * reported. Most refusal tests load the minimal valid map as JSON, edit it in memory through the
 * small builders, dump it and hand the text to the parser; others load broken fixtures from disk.
 * Errors are compared as text of the form "file: place: field name: reason", so that wording is
 * part of what is tested. The closing tests load the game's own levels and check that they are
 * fair to start.
 */
#include "game/flow/level_format/LevelMapParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/flow/LevelsPreset.h"

namespace duskveil {
namespace {

using nlohmann::json;

// Ends in a slash so file names can be appended directly; parser errors are expected to repeat
// this same path.
const std::string kData = std::string(DUSKVEIL_TEST_DATA_DIR) + "/levels/";

// Parsed afresh on each call, so the edits of one case cannot leak into the next. Several tests
// depend on the ids and property order in this file.
json Minimal() {
    std::ifstream in(kData + "minimal.tmj");
    return json::parse(in);
}

// Returns a reference into the map so callers can edit in place, adding an empty object layer when
// the name is absent. Such an addition may move the other layers in memory, so don't hold an
// earlier reference across a call that may add one.
json& Layer(json& map, const std::string& name) {
    for (json& layer : map["layers"]) {
        if (layer["name"] == name) {
            return layer;
        }
    }
    map["layers"].push_back({{"type", "objectgroup"}, {"name", name}, {"objects", json::array()}});
    return map["layers"].back();
}

// Coordinates are map pixels, 32 to a world unit. The name is made from the id, which is why
// errors about Point(5, ...) are expected to say "object 5 (P5)".
json Point(int id, const std::string& type, float x, float y, json properties = json::array()) {
    return {{"id", id},      {"name", "P" + std::to_string(id)},
            {"type", type},  {"x", x},
            {"y", y},        {"point", true},
            {"width", 0},    {"height", 0},
            {"rotation", 0}, {"properties", properties}};
}

// Leaving out the "point" key is what makes this a rectangle. x and y give its top-left corner,
// also the pivot of the clockwise rotation in degrees. No properties are written, so a test that
// needs some must add the array itself.
json Rect(int id, const std::string& type, float x, float y, float w, float h, float rotation = 0) {
    return {{"id", id},     {"name", "R" + std::to_string(id)},
            {"type", type}, {"x", x},
            {"y", y},       {"width", w},
            {"height", h},  {"rotation", rotation}};
}

// The declared type and the JSON value are independent here, which lets a test pair a type with a
// value that does not fit it.
json Prop(const std::string& name, const std::string& type, json value) {
    return {{"name", name}, {"type", type}, {"value", value}};
}

// Looks for the fragment in any of the errors and ignores the rest, so an edit that also upsets a
// second rule still passes.
bool HasError(const LevelMapParseResult& result, const std::string& fragment) {
    for (const LevelMapError& error : result.errors) {
        if (error.ToString().find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(LevelMapParser, ReadsTheMinimalMapInWorldUnits) {
    const LevelMapParseResult result = LevelMapParser::LoadFile(kData + "minimal.tmj");
    ASSERT_TRUE(result.Ok()) << result.ErrorText();
    const LevelMap& map = *result.map;
    // Map y grows downwards; world z grows towards the top of the map.
    EXPECT_EQ(map.heroSpawn.position, glm::vec3(5.0f, 0.0f, -9.0f));
    ASSERT_EQ(map.enemies.size(), 1u);
    const EnemySpec& guard = map.enemies[0];
    // Pixels are divided by 32 and map y is negated, so z -2 corresponds to map y 64.
    EXPECT_EQ(guard.position, glm::vec3(5.0f, 0.0f, -2.0f));
    EXPECT_FALSE(guard.usesWeapon);
    EXPECT_EQ(guard.timeoutAfterView, 3.0f);
    EXPECT_EQ(guard.maxHealth, 1);
    EXPECT_FALSE(guard.secondCone.has_value());
    // The chain starts at the enemy's firstAction and follows the next links; the single STAND has
    // none, so it holds one entry.
    const auto chain = map.ChainOf(guard);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0]->type, ActionType::STAND);
    EXPECT_EQ(chain[0]->duration, 5.0f);
    // The action also records which enemy it belongs to, the reverse of the firstAction link.
    EXPECT_EQ(chain[0]->enemy, guard.id);
    ASSERT_EQ(map.floors.size(), 1u);
    // Floors are kept as centre and full size, not corner: 10 by 10 around (5, -5) covers x 0 to
    // 10 and z 0 to -10, with both spawn and guard on it.
    EXPECT_EQ(map.floors[0].center, glm::vec3(5.0f, 0.0f, -5.0f));
    EXPECT_EQ(map.floors[0].size, glm::vec2(10.0f, 10.0f));
}

TEST(LevelMapParser, RotatedRectanglesTurnAboutTheirTopLeftCorner) {
    json map = Minimal();
    json wall = Rect(9, "wall", 256, 32, 64, 32, 90);  // 2 x 1 units, turned a quarter clockwise
    wall["properties"] = json::array({Prop("height", "float", 3)});
    Layer(map, "walls")["objects"].push_back(wall);
    const LevelMapParseResult result = LevelMapParser::Parse(map.dump(), "rot.tmj");
    ASSERT_TRUE(result.Ok()) << result.ErrorText();
    const BlockSpec& block = result.map->walls.at(0);
    // Corner (8, 1); the width now runs down the map from it, the height to its left.
    EXPECT_NEAR(block.center.x, 8.0f - 0.5f, 1e-5f);
    // Half the width, 1 unit, runs down the map from the corner at 1, giving 2, and the sign flips
    // for z.
    EXPECT_NEAR(block.center.z, -(1.0f + 1.0f), 1e-5f);
    // The size stays in the rectangle's own axes and only yaw carries the turn, so it remains 2 by
    // 1 rather than becoming 1 by 2.
    EXPECT_EQ(block.size, glm::vec2(2.0f, 1.0f));
    EXPECT_EQ(block.yaw, 90.0f);
    EXPECT_EQ(block.height, 3.0f);
}

TEST(LevelMapParser, AStandTurnsOnlyWhenItsFacingIsSet) {
    json map = Minimal();
    const LevelMapParseResult unset = LevelMapParser::Parse(map.dump(), "stand.tmj");
    ASSERT_TRUE(unset.Ok()) << unset.ErrorText();
    // An unset facing must stay distinguishable from a facing of 0, which is a real direction, so
    // it is optional.
    EXPECT_FALSE(unset.map->actions.at(0).facing.has_value());

    Layer(map, "actions")["objects"][0]["properties"].push_back(Prop("facing", "float", 270));
    const LevelMapParseResult set = LevelMapParser::Parse(map.dump(), "stand.tmj");
    ASSERT_TRUE(set.Ok()) << set.ErrorText();
    // Comparing an optional with a float is true only if it holds a value, so this checks presence
    // as well.
    EXPECT_EQ(set.map->actions.at(0).facing, 270.0f);
}

TEST(LevelMapParser, BrokenFixturesNameFileObjectAndField) {
    struct Case {
        const char* file;
        const char* where;
        const char* field;
    };
    // The second column is the place as the parser words it: the whole map, a layer by name, or an
    // object by id and name.
    const Case cases[] = {
        {"bad_json.tmj", "map", "(json)"},
        {"dangling_action.tmj", "object 4 (Stand)", "next"},
        {"unknown_layer.tmj", "layer \"guards\"", "name"},
        {"unknown_object_type.tmj", "object 5 (Turret)", "type"},
        {"missing_property.tmj", "object 4 (Stand)", "duration"},
        {"wrong_property_type.tmj", "object 3 (Guard)", "armed"},
        {"trap_bad_cycle.tmj", "object 5 (Laser)", "working"},
        {"spikes_bad_delay.tmj", "object 5 (Spikes)", "delay"},
        {"key_without_carrier.tmj", "object 5 (Key)", "carrier"},
        {"cage_without_hostage.tmj", "object 5 (Cage)", "hostage"},
        {"hostage_without_cage.tmj", "object 5 (Lost)", "cage"},
        {"cone_too_fine.tmj", "object 3 (Guard)", "coneResolution"},
        {"cone_too_far.tmj", "object 3 (Guard)", "coneRadius"},
        {"layer_offset.tmj", "layer \"markers\"", "offsetx"},
        {"hidden_object.tmj", "object 3 (Guard)", "visible"},
        {"hidden_layer.tmj", "layer \"actions\"", "visible"},
        {"stand_bad_facing.tmj", "object 4 (Stand)", "facing"},
        {"camera_start.tmj", "object 5 (CameraStart)", "type"},
    };
    for (const Case& c : cases) {
        const LevelMapParseResult result = LevelMapParser::LoadFile(kData + c.file);
        EXPECT_FALSE(result.Ok()) << c.file;
        // The closing colon and space pin the whole field name, so a longer field starting with
        // the same letters cannot match.
        const std::string expected = kData + c.file + ": " + c.where + ": field " + c.field + ": ";
        EXPECT_TRUE(HasError(result, expected)) << "expected \"" << expected << "\", got:\n"
                                                << result.ErrorText();
    }
}

// More cages than keys plays (keys carry over, a cage also opens for a video) but is pointed out.
TEST(LevelMapParser, MoreCagesThanKeysIsOnlyAWarning) {
    const LevelMapParseResult result = LevelMapParser::LoadFile(kData + "cages_without_keys.tmj");
    ASSERT_TRUE(result.Ok()) << result.ErrorText();
    ASSERT_EQ(result.warnings.size(), 1u);
    // The warning has the same layout as an error and falls on the second cage, the one that
    // exceeds the single key.
    EXPECT_EQ(
        result.warnings[0].ToString().rfind(
            kData + "cages_without_keys.tmj: object 8 (East Cage): field hostage: 2 cages but 1 key(s)", 0),
        0u)
        << result.warnings[0].ToString();
    EXPECT_EQ(result.map->cages.size(), 2u);
    // A cage stores its hostage as an id, and FindHostage turns that into the hostage itself.
    EXPECT_EQ(result.map->FindHostage(result.map->cages[1].hostage)->name, "East Hostage");
}

TEST(LevelMapParser, ValidatorRefusesBadLinksAndPlacement) {
    using Edit = std::function<void(json&)>;
    // The expected text leaves out the leading "m.tmj: ", which the loop below adds.
    struct Case {
        const char* what;
        Edit edit;
        const char* expected;
    };
    // The explicit json& return type matters: without it the lambda would return a copy and the
    // edits would be lost. Index 0 is firstAction and index 1 timeoutAfterView, as the cases below
    // assume.
    const auto guardProps = [](json& map) -> json& {
        return Layer(map, "enemies")["objects"][0]["properties"];
    };
    const Case cases[] = {
        {"first action is not an action",
         [&](json& m) { guardProps(m)[0] = Prop("firstAction", "object", 1); },
         "object 3 (Guard): field firstAction: links to object 1 (Room), a floor, not an action"},
        {"two enemies share an action",
         [](json& m) {
             // The new enemy starts at action 4, which already belongs to enemy 3, so the fault is
             // reported on the shared action.
             Layer(m, "enemies")["objects"].push_back(
                 Point(5, "enemy", 64, 64,
                       {Prop("firstAction", "object", 4), Prop("timeoutAfterView", "float", 1)}));
         },
         "object 4 (Stand): field next: is in the chains of enemies 3 and 5"},
        {"action no chain reaches",
         [](json& m) { Layer(m, "actions")["objects"].push_back(Point(5, "MOVE", 64, 64)); },
         "object 5 (P5): field chain: no enemy's firstAction or next link reaches"},
        {"task faces itself",
         [](json& m) {
             // Replaces action 4 as a whole, so its name in the error changes from Stand to P4.
             Layer(m, "actions")["objects"][0] = Point(
                 4, "DO_QUEST", 160, 64, {Prop("duration", "float", 2), Prop("faceTarget", "object", 4)});
         },
         "object 4 (P4): field faceTarget: a task cannot face itself"},
        {"enemy outside the floor", [](json& m) { Layer(m, "enemies")["objects"][0]["x"] = 400; },
         "object 3 (Guard): field x: the enemy lies outside every floor rectangle"},
        {"walk target inside an obstacle",
         [](json& m) {
             // The obstacle covers pixels 32 to 96 both ways, so the target at (48, 48) lies
             // inside.
             Layer(m, "walls")["objects"].push_back(Rect(6, "obstacle", 32, 32, 64, 64));
             // Links the walk into the guard's chain; otherwise it would also be an action no
             // chain reaches. The target object is added only afterwards, which is fine because
             // nothing resolves ids until the map is parsed.
             Layer(m, "actions")["objects"][0]["properties"].push_back(Prop("next", "object", 5));
             Layer(m, "actions")["objects"].push_back(Point(5, "MOVE", 48, 48));
         },
         "object 5 (P5): field x: the walk target is inside or too close to object 6 (R6)"},
        {"misspelt property", [&](json& m) { guardProps(m).push_back(Prop("helth", "int", 2)); },
         "object 3 (Guard): field helth: unknown property"},
        {"duration on a walk",
         [](json& m) {
             Layer(m, "actions")["objects"][0]["properties"].push_back(Prop("next", "object", 5));
             Layer(m, "actions")["objects"].push_back(
                 Point(5, "MOVE", 64, 64, {Prop("duration", "float", 1)}));
         },
         "object 5 (P5): field duration: unknown property for an object of type \"MOVE\""},
        {"enum value unknown", [&](json& m) { guardProps(m).push_back(Prop("build", "string", "HUGE")); },
         "object 3 (Guard): field build: \"HUGE\" is not one of BIG, MEDIUM, SMALL"},
        {"run-time action authored",
         [](json& m) { Layer(m, "actions")["objects"][0]["type"] = "WATCHING_FOR_HERO"; },
         "object 4 (Stand): field type: unknown object type \"WATCHING_FOR_HERO\""},
        {"rotated point", [](json& m) { Layer(m, "enemies")["objects"][0]["rotation"] = 45; },
         "object 3 (Guard): field rotation: points are not rotated"},
        {"wall drawn as a point",
         [](json& m) { Layer(m, "walls")["objects"].push_back(Point(6, "wall", 1, 1)); },
         "object 6 (P6): field shape: a \"wall\" must be a rectangle, is a point"},
        {"duplicate id",
         [](json& m) { Layer(m, "walls")["objects"].push_back(Rect(4, "wall", 0, 0, 32, 32)); },
         "object 4 (R4): field id: another object has the same id"},
        {"hostage out of its cage",
         [](json& m) {
             // 192 - 64 is 128 pixels, the 4.00 units named in the error.
             Layer(m, "cages")["objects"].push_back(Point(6, "hostage", 64, 224));
             Layer(m, "cages")["objects"].push_back(
                 Point(7, "cage", 192, 224, {Prop("hostage", "object", 6)}));
             Layer(m, "keys")["objects"].push_back(Point(8, "key", 96, 96));
         },
         "object 6 (P6): field x: the hostage stands 4.00 units from its cage 7"},
        {"two cages, one hostage",
         [](json& m) {
             // Both cages stand exactly on the hostage, so distance is no issue and the double
             // claim is what remains. The later cage is blamed and the earlier one named.
             Layer(m, "cages")["objects"].push_back(Point(6, "hostage", 64, 224));
             Layer(m, "cages")["objects"].push_back(
                 Point(7, "cage", 64, 224, {Prop("hostage", "object", 6)}));
             Layer(m, "cages")["objects"].push_back(
                 Point(8, "cage", 64, 224, {Prop("hostage", "object", 6)}));
         },
         "object 8 (P8): field hostage: hostage 6 is already in cage 7"},
        {"spawn on a pit",
         [](json& m) {
             // The pit spans x 128 to 192 and y 256 to 320, which puts the spawn at (160, 288) in
             // its centre. The spawn has no name, hence the empty brackets in the error.
             Layer(m, "kill_volumes")["objects"].push_back(Rect(6, "kill_volume", 128, 256, 64, 64));
         },
         "object 2 (): field x: the hero spawn is inside or too close to kill volume 6 (R6)"},
        {"key carried by a wall",
         [](json& m) {
             // The wall must exist for the link to resolve, so that the complaint is about its
             // kind and not a missing target.
             Layer(m, "walls")["objects"].push_back(Rect(6, "wall", 0, 0, 32, 32));
             Layer(m, "keys")["objects"].push_back(Point(7, "key", 96, 96, {Prop("carrier", "object", 6)}));
         },
         "object 7 (P7): field carrier: links to object 6 (R6), a wall, not an enemy"},
        {"unarmed without a view timeout", [&](json& m) { guardProps(m).erase(1); },
         "object 3 (Guard): field timeoutAfterView: required float property is missing"},
        {"no hero spawn", [](json& m) { Layer(m, "markers")["objects"] = json::array(); },
         "layer \"markers\": field objects: a level needs a hero_spawn point"},
        {"cone wider than a circle",
         [&](json& m) { guardProps(m).push_back(Prop("coneAngle", "float", 400)); },
         "object 3 (Guard): field coneAngle: must be above 0 and at most 360"},
        {"tile layer", [](json& m) { Layer(m, "floor")["type"] = "tilelayer"; },
         "layer \"floor\": field type: must be an object layer"},
        {"wrong grid", [](json& m) { m["tilewidth"] = 16; },
         "map: field tilewidth: the grid must be 32 x 32"},
    };
    for (const Case& c : cases) {
        json map = Minimal();
        c.edit(map);
        const LevelMapParseResult result = LevelMapParser::Parse(map.dump(), "m.tmj");
        // EXPECT rather than ASSERT, so one failing case does not hide the ones after it.
        EXPECT_FALSE(result.Ok()) << c.what;
        EXPECT_TRUE(HasError(result, std::string("m.tmj: ") + c.expected))
            << c.what << ": expected \"" << c.expected << "\", got:\n"
            << result.ErrorText();
    }
}

TEST(LevelMapParser, HostileStructuresGiveErrorsNotCrashes) {
    // Raw text, since some of these are not maps at all. They go from no JSON, through a wrong or
    // empty root, to layers, objects and properties of the wrong JSON type or lacking keys such as
    // "type" and "value".
    const char* texts[] = {
        "",
        "[]",
        "{}",
        R"({"orientation":"orthogonal","tilewidth":32,"tileheight":32,"layers":[5,"x",null]})",
        R"({"orientation":"orthogonal","tilewidth":32,"tileheight":32,"layers":[{"type":"objectgroup","name":"enemies","objects":[1,{"id":"2"},{"id":3,"type":"enemy","point":true,"properties":[1,{"name":"armed"},{"name":"health","type":"int","value":1.5}]}]}]})",
        R"({"orientation":"orthogonal","tilewidth":32,"tileheight":32,"layers":[{"type":"objectgroup","name":"actions","objects":[{"id":1,"type":"STAND","point":true,"x":"far","properties":{"duration":2}}]}]})",
    };
    for (const char* text : texts) {
        // Declared outside the macro so the result can still be inspected after the no-throw
        // check.
        LevelMapParseResult result;
        EXPECT_NO_THROW(result = LevelMapParser::Parse(text, "h.tmj")) << text;
        EXPECT_FALSE(result.Ok()) << text;
        // Failing is not enough: there must also be an error to show the designer.
        EXPECT_FALSE(result.errors.empty()) << text;
    }
    EXPECT_TRUE(
        HasError(LevelMapParser::LoadFile(kData + "no_such_map.tmj"), "map: field (file): cannot be opened"));
}

// A coordinate, size or number beyond what a level can hold would reach Box2D as infinite (which
// aborts on its validity assertion) or the navigation bake as vast.
TEST(LevelMapParser, NumbersBeyondWhatALevelHoldsAreRefused) {
    using Edit = std::function<void(json&)>;
    // Hands out the guard's whole object by reference, so cases can change its id and position as
    // well as its properties.
    const auto guard = [](json& map) -> json& { return Layer(map, "enemies")["objects"][0]; };
    // The values are valid JSON but fail at different widths. 1e308 fits a double and not a float,
    // and 18446744073709551615 does not even fit a signed 64-bit integer. 1099511627776 is 2^40,
    // whose low 32 bits are zero, so plain truncation would turn it into 0. The 8192 pixel limit
    // equals 256 tiles of 32. A resolution of 1000000 giving 7e+07 rays implies a cone of 70
    // degrees.
    const std::pair<Edit, const char*> cases[] = {
        {[&](json& m) { guard(m)["x"] = 1e308; },
         "object 3 (Guard): field x: must lie within -8192 and 8192 pixels, is 1e+308"},
        {[&](json& m) { guard(m)["y"] = -1e39; }, "object 3 (Guard): field y: must lie within"},
        {[](json& m) { Layer(m, "floor")["objects"][0]["width"] = 1e39; },
         "object 1 (Room): field width: must lie"},
        {[](json& m) { Layer(m, "floor")["objects"][0]["height"] = 9000; },
         "object 1 (Room): field height: must lie"},
        {[](json& m) { Layer(m, "floor")["objects"][0]["rotation"] = 1e308; },
         "object 1 (Room): field rotation: must lie within -360 and 360 degrees"},
        {[](json& m) { m["width"] = 1e308; }, "map: field width: must lie within -256 and 256 tiles"},
        {[&](json& m) { guard(m)["properties"].push_back(Prop("facing", "float", 1e39)); },
         "object 3 (Guard): field facing: must lie within -1000000 and 1000000, is 1e+39"},
        {[&](json& m) { guard(m)["properties"].push_back(Prop("health", "int", 1000000000000LL)); },
         "object 3 (Guard): field health: must lie within -2147483648 and 2147483647"},
        {[&](json& m) { guard(m)["properties"].push_back(Prop("health", "int", 18446744073709551615ULL)); },
         "object 3 (Guard): field health: must lie within"},
        {[&](json& m) { guard(m)["id"] = 1099511627776LL; },
         "layer \"enemies\": field id: every object needs a positive integer id (at most 2147483647)"},
        {[&](json& m) { guard(m)["properties"][0] = Prop("firstAction", "object", 1099511627776LL); },
         "object 3 (Guard): field firstAction: links to 1099511627776, which is no object id"},
        {[&](json& m) { guard(m)["properties"].push_back(Prop("coneResolution", "float", 1000000)); },
         "object 3 (Guard): field coneResolution: draws 7e+07 rays (angle x resolution); at most 120"},
    };
    for (const auto& [edit, expected] : cases) {
        json map = Minimal();
        edit(map);
        LevelMapParseResult result;
        // Stops the test on a throw, because the result would then be the empty one and the checks
        // below would mislead.
        ASSERT_NO_THROW(result = LevelMapParser::Parse(map.dump(), "m.tmj")) << expected;
        EXPECT_FALSE(result.Ok()) << expected;
        EXPECT_TRUE(HasError(result, std::string("m.tmj: ") + expected))
            << "expected \"" << expected << "\", got:\n"
            << result.ErrorText();
    }
}

// The value of a property is copied, compared and printed in errors, each recursively: nesting
// it 100,000 deep overflowed the stack while the loader printed it.
TEST(LevelMapParser, DeeplyNestedValuesAreRefusedBeforeAnythingRecurses) {
    json map = Minimal();
    // A marker to be swapped in the dumped text: building the nested value as JSON would make
    // dump() itself recurse 100,000 levels deep.
    Layer(map, "enemies")["objects"][0]["properties"].push_back(Prop("facing", "float", "DEEP"));
    std::string text = map.dump();
    // The 6 characters are the four letters and their two quotes, so the brackets take the place
    // of the whole string value.
    text.replace(text.find("\"DEEP\""), 6, std::string(100000, '[') + std::string(100000, ']'));
    const LevelMapParseResult result = LevelMapParser::Parse(text, "m.tmj");
    EXPECT_FALSE(result.Ok());
    EXPECT_TRUE(HasError(result, "m.tmj: map: field (json): nested deeper than 64 levels at line 1"))
        << result.ErrorText();
}

// Content checks of the game's own levels: each one loads, and the level is fair to start: no
// enemy can see the hero's spawn from anywhere its chain takes it (walls aside, so this errs on
// the safe side).
float DistanceToSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
    const glm::vec3 ab = b - a;
    // t is how far along the segment the nearest point lies, clamped to its ends. For a at 0, b at
    // 4 and p at 6 on one axis, 24 / 16 = 1.5 becomes 1 and the distance is 2. A segment of zero
    // length, as for an enemy standing still, would divide by zero, so t is 0 there.
    const float t =
        glm::dot(ab, ab) > 0.0f ? glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

TEST(LevelMapParser, EveryListedLevelLoadsAndStartsOutOfSight) {
    LevelsPreset preset;
    const std::filesystem::path list = LevelsPreset::DefaultPath(DUSKVEIL_CONTENT_DIR);
    ASSERT_TRUE(preset.LoadFile(list).Ok());
    // Counted over all levels to show at the end that the shipped content still uses these
    // features.
    int armed = 0, tasks = 0, secondCones = 0;
    for (const Biom& biom : preset.bioms) {
        for (const std::string& file : biom.levelsScenes) {
            // Map names in the list are relative to the folder holding the list.
            const LevelMapParseResult result = LevelMapParser::LoadFile(list.parent_path() / file);
            ASSERT_TRUE(result.Ok()) << result.ErrorText();
            const LevelMap& map = *result.map;
            for (const EnemySpec& enemy : map.enemies) {
                armed += enemy.usesWeapon;
                secondCones += enemy.secondCone.has_value();
                // The longer of the two cones counts, in whatever direction it points, as enemies
                // may turn.
                float reach = enemy.cone.viewRadius;
                if (enemy.secondCone) {
                    reach = std::max(reach, enemy.secondCone->viewRadius);
                }
                glm::vec3 from = enemy.position;
                for (const ActionSpec* action : map.ChainOf(enemy)) {
                    tasks += action->type == ActionType::DO_QUEST;
                    // Only a MOVE changes where the enemy is; for other actions the segment
                    // shrinks to the point where it stands.
                    const glm::vec3 to = action->type == ActionType::MOVE ? action->position : from;
                    // Half a unit of margin is kept beyond the view radius.
                    EXPECT_GT(DistanceToSegment(map.heroSpawn.position, from, to), reach + 0.5f)
                        << file << ": " << enemy.name << " near action " << action->id;
                    // The next leg starts where this one ended, so the chain must be walked in
                    // order.
                    from = to;
                }
            }
        }
    }
    EXPECT_GT(armed, 0);
    EXPECT_GT(tasks, 0);
    EXPECT_GT(secondCones, 0);
}

TEST(LevelMapParser, TheFirstLevelIsOneUnarmedGuardWithHisBackToTheHero) {
    LevelsPreset preset;
    const std::filesystem::path list = LevelsPreset::DefaultPath(DUSKVEIL_CONTENT_DIR);
    ASSERT_TRUE(preset.LoadFile(list).Ok());
    const LevelMapParseResult result =
        LevelMapParser::LoadFile(list.parent_path() / *preset.MapOf(preset.GetLevelInfo(0)->levelName));
    ASSERT_TRUE(result.Ok()) << result.ErrorText();
    const LevelMap& map = *result.map;
    ASSERT_EQ(map.enemies.size(), 1u);
    const EnemySpec& guard = map.enemies[0];
    EXPECT_FALSE(guard.usesWeapon);
    const auto chain = map.ChainOf(guard);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0]->type, ActionType::STAND);
    // Yaw is in degrees, with 0 facing +z and 90 facing +x.
    const glm::vec3 facing(std::sin(glm::radians(guard.yaw)), 0.0f, std::cos(glm::radians(guard.yaw)));
    const glm::vec3 toHero = glm::normalize(map.heroSpawn.position - guard.position);
    // Both vectors have length 1, so the dot product is the cosine of the angle between them.
    // Below -0.9 means more than about 154 degrees apart: the guard looks almost straight away
    // from the hero.
    EXPECT_LT(glm::dot(facing, toHero), -0.9f);
}

}  // namespace
}  // namespace duskveil
