/*
 * Turns the JSON text of a Tiled map into a LevelMap, gathering problems in one shared error list
 * instead of stopping at the first. The text is parsed strictly, then MapReader checks the header
 * and walks the layers; each object becomes a TiledObject, must pass the checks on id, visibility,
 * type, layer and shape, and is then turned by ObjectReader into a spec in the map.
 * LevelMapValidator comes last and needs an error list that is still empty. The map is handed out
 * only if the list is empty at the end.
 */
#include "game/flow/level_format/LevelMapParser.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/StrictJson.h"
#include "engine/core/TextFile.h"
#include "game/flow/level_format/LevelErrorList.h"
#include "game/flow/level_format/LevelMapValidator.h"
#include "game/flow/level_format/LevelObjectTypes.h"
#include "game/flow/level_format/LevelUnits.h"
#include "game/flow/level_format/PropertyReader.h"
#include "game/flow/level_format/TiledObject.h"

namespace duskveil {
namespace {

using nlohmann::json;

// Stream formatting keeps messages short: 0.5 prints as 0.5, where std::to_string would print
// 0.500000.
std::string Format(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// A missing key and a value that is not a number both read as 0. A rectangle without a width
// therefore gets this far and is refused later, by ExpectShape.
float Number(const json& node, const char* key) {
    const auto it = node.find(key);
    if (it == node.end() || !it->is_number()) {
        return 0.0f;
    }
    // Beyond float range the conversion is undefined; such a value is reported by OutOfExtent.
    const double value = it->get<double>();
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0.0f;
}

// A number the map may hold in `key`, or the reason it may not: beyond the level's extent it would
// reach physics and the navigation bake as an infinite or vast value, which neither survives.
std::optional<std::string> OutOfExtent(const json& node, const char* key, double limit, const char* unit) {
    // An absent or non-numeric value is no problem of extent; Number reads it as 0.
    const auto it = node.find(key);
    if (it == node.end() || !it->is_number()) {
        return std::nullopt;
    }
    const double value = it->get<double>();
    if (std::isfinite(value) && std::abs(value) <= limit) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << "must lie within -" << limit << " and " << limit << " " << unit << ", is " << value;
    return text.str();
}

// Missing and wrongly typed strings both come back empty, so the caller's own check of the value
// has to report them.
std::string Text(const json& node, const char* key) {
    const auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

bool Flag(const json& node, const char* key) {
    const auto it = node.find(key);
    return it != node.end() && it->is_boolean() && it->get<bool>();
}

// Tiled marks each shape except the rectangle, so a rectangle is what remains when no marker is
// found. "point" and "ellipse" must be true to count, while for the other markers the key alone is
// enough.
TiledShape ShapeOf(const json& node) {
    if (Flag(node, "point")) {
        return TiledShape::Point;
    }
    if (Flag(node, "ellipse")) {
        return TiledShape::Ellipse;
    }
    if (node.contains("polygon")) {
        return TiledShape::Polygon;
    }
    if (node.contains("polyline")) {
        return TiledShape::Polyline;
    }
    if (node.contains("text")) {
        return TiledShape::Text;
    }
    if (node.contains("gid")) {
        return TiledShape::Tile;
    }
    return TiledShape::Rectangle;
}

// Copies the properties as they stand, without comparing names or types to the object's schema;
// that is left to the PropertyReader made later. A malformed entry is reported and skipped, and
// the entries after it are still read.
void ReadProperties(const json& node, TiledObject& object, LevelErrorList& errors) {
    const auto it = node.find("properties");
    if (it == node.end()) {
        return;
    }
    if (!it->is_array()) {
        errors.OnObject(object, "properties", "must be a list");
        return;
    }
    for (const json& entry : *it) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            !entry.contains("value")) {
            errors.OnObject(object, "properties", "every property needs a name and a value");
            continue;
        }
        TiledProperty property;
        property.name = entry["name"].get<std::string>();
        property.type =
            entry.contains("type") ? Text(entry, "type") : "string";  // Tiled omits the default type
        property.value = entry["value"];
        object.properties.push_back(std::move(property));
    }
}

// Returns nothing only when the id is unusable, since messages and links name an object by its id.
// Other problems are reported and the object is returned all the same, so that one run can also
// show what is wrong with its type, shape or properties.
std::optional<TiledObject> ReadTiledObject(const json& node, const std::string& layer,
                                           LevelErrorList& errors) {
    // The order of these tests matters: the key must exist before it is indexed in a const node,
    // and the value must be an integer before it is read as one. The bounds are tested on a long
    // long, before the conversion to ObjectId. 0 is refused because it stands for "no object" in
    // errors and in the hero spawn.
    if (!node.is_object() || !node.contains("id") || !node["id"].is_number_integer() ||
        node["id"].get<long long>() <= 0 || node["id"].get<long long>() > kMaxObjectId) {
        errors.OnLayer(
            layer, "id",
            "every object needs a positive integer id (at most " + std::to_string(kMaxObjectId) + ")");
        return std::nullopt;
    }
    TiledObject object;
    object.id = node["id"].get<ObjectId>();
    object.name = Text(node, "name");
    // Tiled has written an object's type under either key, depending on its version. When both are
    // present "type" wins.
    object.type = node.contains("type") ? Text(node, "type") : Text(node, "class");
    object.layer = layer;
    object.x = Number(node, "x");
    object.y = Number(node, "y");
    object.width = Number(node, "width");
    object.height = Number(node, "height");
    object.rotation = Number(node, "rotation");
    object.shape = ShapeOf(node);
    // Tests the JSON values again rather than the floats read above: Number has already turned a
    // value beyond float range into 0, which would pass as an ordinary coordinate.
    for (const char* field : {"x", "y", "width", "height"}) {
        if (std::optional<std::string> problem =
                OutOfExtent(node, field, LevelUnits::kMaxMapPixels, "pixels")) {
            errors.OnObject(object, field, *problem);
        }
    }
    if (std::optional<std::string> problem = OutOfExtent(node, "rotation", 360.0, "degrees")) {
        errors.OnObject(object, "rotation", *problem);
    }
    // An instance of a template stores only what differs from the template's own file, so its
    // type, size or properties may be absent from the map.
    if (node.contains("template")) {
        errors.OnObject(object, "template",
                        "object templates are not supported; detach the template in Tiled");
    }
    ReadProperties(node, object, errors);
    return object;
}

// Centre, size and yaw of a rectangle, which Tiled rotates clockwise about its top-left corner.
struct Footprint {
    glm::vec3 center;
    glm::vec2 size;
    float yaw;
};

// Goes from the top-left corner to the centre by turning the half-size vector; with y pointing
// down, a positive angle turns clockwise. A 64 x 32 object at (64, 32) has its centre at (96, 48)
// unrotated. Rotated by 90 degrees it has it at (64 - 16, 32 + 32) = (48, 64). The size stays that
// of the unrotated rectangle, and the yaw carries the turn.
Footprint FootprintOf(const TiledObject& object) {
    const float radians = glm::radians(object.rotation);
    const float halfW = object.width * 0.5f;
    const float halfH = object.height * 0.5f;
    const float cx = object.x + halfW * std::cos(radians) - halfH * std::sin(radians);
    const float cy = object.y + halfW * std::sin(radians) + halfH * std::cos(radians);
    return {LevelUnits::ToWorld(cx, cy),
            {LevelUnits::ToUnits(object.width), LevelUnits::ToUnits(object.height)},
            object.rotation};
}

// Reports at most one problem. On false Dispatch does not read the object at all, so mistakes in
// its properties show up only once the shape is right.
bool ExpectShape(const TiledObject& object, TiledShape shape, LevelErrorList& errors) {
    if (object.shape != shape) {
        errors.OnObject(object, "shape",
                        "a \"" + object.type + "\" must be a " + TiledShapeName(shape) + ", is a " +
                            TiledShapeName(object.shape));
        return false;
    }
    if (shape == TiledShape::Rectangle && (object.width <= 0.0f || object.height <= 0.0f)) {
        errors.OnObject(object, "width", "a rectangle needs a positive width and height");
        return false;
    }
    // Readers of point objects take just x and y from the shape, so a rotation set in the editor
    // would have no effect in the game.
    if (shape == TiledShape::Point && object.rotation != 0.0f) {
        errors.OnObject(object, "rotation", "points are not rotated; set the \"facing\" property instead");
        return false;
    }
    return true;
}

// Maps the schema's shape to the one Tiled must have drawn: whatever is not a point has to be a
// rectangle.
bool ExpectShape(const TiledObject& object, const ObjectTypeSchema& type, LevelErrorList& errors) {
    return ExpectShape(object, type.shape == ObjectShapes::Point ? TiledShape::Point : TiledShape::Rectangle,
                       errors);
}

// Like the other Require helpers, this only reports. The reader goes on and stores the value, and
// Parse withholds the map because the error list is no longer empty.
void RequirePositive(const TiledObject& object, std::string_view field, float value, LevelErrorList& errors) {
    // Negating the comparison also refuses NaN, which a plain value <= 0 would let through.
    if (!(value > 0.0f)) {
        errors.OnObject(object, field, "must be above 0, is " + Format(value));
    }
}

// Directions are degrees clockwise from the top of the map; one turn either way is plenty, and a
// value beyond it is most likely a slip of the keyboard (900 for 90).
void RequireHeading(const TiledObject& object, std::string_view field, float value, LevelErrorList& errors) {
    // Both ends are allowed, and equal directions may be written either way: -90 and 270 both
    // pass.
    if (!(value >= -360.0f && value <= 360.0f)) {
        errors.OnObject(object, field,
                        "a direction in degrees from -360 to 360 (0 = up the map, 90 = right), is " +
                            Format(value));
    }
}

void RequireNotNegative(const TiledObject& object, std::string_view field, float value,
                        LevelErrorList& errors) {
    if (value < 0.0f) {
        errors.OnObject(object, field, "must not be negative, is " + Format(value));
    }
}

// The name and id travel with the footprint, so later messages can still point to the object in
// Tiled.
AreaSpec AreaOf(const TiledObject& object) {
    const Footprint f = FootprintOf(object);
    return {object.id, object.name, f.center, f.size, f.yaw};
}

// Reads one object into the map; each reader owns one object type (or a few alike).
class ObjectReader {
  public:
    ObjectReader(LevelMap& map, LevelErrorList& errors) : _map(map), _errors(errors) {}

    // Expects an object that Dispatch has already matched to its type, layer and shape; the
    // branches do not check these again. The PropertyReader lives for this one object, and Finish
    // has to stay last, after the branch has asked for its properties.
    void Read(const TiledObject& object, const ObjectTypeSchema& type) {
        PropertyReader p(object, type, _errors);
        const std::string_view name = type.name;
        if (name == "floor") {
            Floor(object);
        } else if (name == "wall") {
            Block(object, p, _map.walls);
        } else if (name == "obstacle") {
            Block(object, p, _map.obstacles);
        } else if (name == "hero_spawn") {
            HeroSpawn(object, p);
        } else if (name == "enemy") {
            Enemy(object, p);
        } else if (name == "MOVE" || name == "STAND" || name == "DO_QUEST") {
            Action(object, p);
        } else if (name == "laser") {
            Laser(object, p);
        } else if (name == "spikes") {
            Spikes(object, p);
        } else if (name == "kill_volume") {
            _map.killVolumes.push_back(AreaOf(object));
        } else if (name == "key") {
            _map.keys.push_back(
                {object.id, object.name, LevelUnits::ToWorld(object.x, object.y), p.Object("carrier")});
        } else if (name == "chest") {
            _map.chests.push_back(
                {object.id, object.name, LevelUnits::ToWorld(object.x, object.y), Facing(object, p)});
        } else if (name == "cage") {
            Cage(object, p);
        } else if (name == "hostage") {
            _map.hostages.push_back({object.id, object.name, LevelUnits::ToWorld(object.x, object.y)});
        }
        p.Finish();
    }

  private:
    // Reads the heading and checks its range. A value out of range is reported but still returned,
    // so the rest of the object is read too.
    float Facing(const TiledObject& object, PropertyReader& p) {
        const float facing = p.Float("facing");
        RequireHeading(object, "facing", facing, _errors);
        return facing;
    }

    void Floor(const TiledObject& object) { _map.floors.push_back(AreaOf(object)); }

    void Block(const TiledObject& object, PropertyReader& p, std::vector<BlockSpec>& into) {
        // This is the "height" property, stored without conversion. It is not object.height, which
        // is the extent of the footprint on the map in pixels and goes through FootprintOf.
        const float height = p.Float("height");
        RequirePositive(object, "height", height, _errors);
        const Footprint f = FootprintOf(object);
        into.push_back({object.id, object.name, f.center, f.size, f.yaw, height});
    }

    void HeroSpawn(const TiledObject& object, PropertyReader& p) {
        // Read before the check for a second spawn, so the heading of a surplus spawn is checked
        // as well.
        const float facing = Facing(object, p);
        // Ids start at 1, so 0 means that no spawn has been read yet. The first spawn in file
        // order is kept, and each later one is an error.
        if (_map.heroSpawn.id != 0) {
            _errors.OnObject(object, "type",
                             "a level has one hero spawn; object " + std::to_string(_map.heroSpawn.id) +
                                 " is one already");
            return;
        }
        _map.heroSpawn = {object.id, LevelUnits::ToWorld(object.x, object.y), facing};
    }

    void Enemy(const TiledObject& object, PropertyReader& p) {
        EnemySpec enemy;
        enemy.id = object.id;
        enemy.name = object.name;
        enemy.position = LevelUnits::ToWorld(object.x, object.y);
        enemy.yaw = Facing(object, p);
        enemy.usesWeapon = p.Bool("armed");
        enemy.currentWeaponType = p.Enum<EnemyWeapons>("weapon", kEnemyWeaponsNames);
        enemy.modelId = p.Enum<EnemyModelID>("build", kEnemyModelIDNames);
        enemy.colorId = p.Enum<HeroColorId>("colour", kHeroColorIdNames);
        enemy.skinId = p.Enum<EnemySkinId>("skin", kEnemySkinIdNames);
        // Must come after usesWeapon is set, because that decides whether timeoutAfterView is
        // required.
        ReadTimeouts(object, p, enemy);
        enemy.maxHealth = p.Int("health");
        if (enemy.maxHealth < 1) {
            _errors.OnObject(object, "health", "must be at least 1");
        }
        enemy.cone = ReadCone(object, p, "cone");
        enemy.redZoneActiveColor = p.Colour("alertColour");
        // The name of the flag doubles as the prefix of the cone's own properties, such as
        // secondConeRadius. These are asked for only when the flag is on.
        if (p.Bool("secondCone")) {
            ConeSpec second = ReadCone(object, p, "secondCone");
            second.drawn = p.Bool("secondConeDrawn");
            enemy.secondCone = second;
        }
        enemy.label = p.String("label");
        // 0 matches no object, as ids are positive, so a missing link cannot point to some other
        // action by accident.
        enemy.firstAction = p.RequiredObject("firstAction").value_or(0);
        _map.enemies.push_back(std::move(enemy));
    }

    void Action(const TiledObject& object, PropertyReader& p) {
        ActionSpec action;
        action.id = object.id;
        action.name = object.name;
        // Read calls this for three type names only, so what is neither MOVE nor STAND is
        // DO_QUEST.
        action.type = object.type == "MOVE"    ? ActionType::MOVE
                      : object.type == "STAND" ? ActionType::STAND
                                               : ActionType::DO_QUEST;
        action.position = LevelUnits::ToWorld(object.x, object.y);
        if (action.type != ActionType::MOVE) {
            // The range is checked only for a value that was found; otherwise a missing duration
            // would also be reported as one that is not above 0.
            if (const std::optional<float> duration = p.RequiredFloat("duration")) {
                action.duration = *duration;
                RequirePositive(object, "duration", action.duration, _errors);
            }
        }
        if (action.type == ActionType::DO_QUEST) {
            action.faceTarget = p.Object("faceTarget");
        }
        if (action.type == ActionType::STAND) {
            // Left empty when not set, which keeps "no facing given" apart from a facing of 0, up
            // the map.
            action.facing = p.OptionalFloat("facing");
            if (action.facing) {
                RequireHeading(object, "facing", *action.facing, _errors);
            }
        }
        // Links are kept as ids here: the next action may stand later in the file, so it can be
        // looked up only after the layers have been read.
        action.next = p.Object("next");
        _map.actions.push_back(std::move(action));
    }

    // A cycle that never comes round (no beam time, negative waits) would stall the trap's
    // timing loop; the checks name the field to fix.
    void Laser(const TiledObject& object, PropertyReader& p) {
        LaserSpec laser;
        // Fills the AreaSpec base in place; the assignment leaves the laser's own fields alone,
        // and they are set below.
        static_cast<AreaSpec&>(laser) = AreaOf(object);
        laser.delay = p.Float("delay");
        laser.prewarm = p.Float("prewarm");
        laser.working = p.Float("working");
        RequireNotNegative(object, "delay", laser.delay, _errors);
        RequireNotNegative(object, "prewarm", laser.prewarm, _errors);
        // Delay and prewarm may both be 0, so the working time alone has to keep the cycle longer
        // than nothing: 0 + 0 + 0.5 still moves the clock on, 0 + 0 + 0 would not.
        if (!(laser.working > 0.0f)) {
            _errors.OnObject(object, "working",
                             "the beam's time in each cycle must be above 0, is " + Format(laser.working));
        }
        _map.lasers.push_back(std::move(laser));
    }

    void Spikes(const TiledObject& object, PropertyReader& p) {
        SpikesSpec spikes;
        static_cast<AreaSpec&>(spikes) = AreaOf(object);
        spikes.delay = p.Float("delay");
        RequireNotNegative(object, "delay", spikes.delay, _errors);
        _map.spikes.push_back(std::move(spikes));
    }

    void Cage(const TiledObject& object, PropertyReader& p) {
        CageSpec cage;
        cage.id = object.id;
        cage.name = object.name;
        cage.position = LevelUnits::ToWorld(object.x, object.y);
        cage.yaw = Facing(object, p);
        cage.hostage = p.RequiredObject("hostage").value_or(0);
        _map.cages.push_back(std::move(cage));
    }

    void ReadTimeouts(const TiledObject& object, PropertyReader& p, EnemySpec& enemy) {
        enemy.attackCooldown = p.Float("attackCooldown");
        // An enemy without a weapon has to state this time itself. If it is missing, the 0 put in
        // its place passes the check for negative values below, so that check adds no second
        // message.
        if (enemy.usesWeapon) {
            enemy.timeoutAfterView = p.Float("timeoutAfterView");
        } else {
            enemy.timeoutAfterView = p.RequiredFloat("timeoutAfterView").value_or(0.0f);
        }
        enemy.timeoutAfterAttack = p.Float("timeoutAfterAttack");
        enemy.timeSpectateDeadBody = p.Float("timeSpectateDeadBody");
        enemy.fearCooldown = p.Float("fearCooldown");
        // The cooldown alone must be above 0; the other times may be 0.
        RequirePositive(object, "attackCooldown", enemy.attackCooldown, _errors);
        RequireNotNegative(object, "timeoutAfterView", enemy.timeoutAfterView, _errors);
        RequireNotNegative(object, "timeoutAfterAttack", enemy.timeoutAfterAttack, _errors);
        RequireNotNegative(object, "timeSpectateDeadBody", enemy.timeSpectateDeadBody, _errors);
        RequireNotNegative(object, "fearCooldown", enemy.fearCooldown, _errors);
    }

    // A cone is scanned five times a second and drawn every frame, one ray per step of its
    // resolution: its reach and its ray count decide what a level costs to play, so both are
    // kept within what the game was tuned for.
    ConeSpec ReadCone(const TiledObject& object, PropertyReader& p, const std::string& prefix) {
        ConeSpec cone;
        cone.viewRadius = p.Float(prefix + "Radius");
        cone.viewAngle = p.Float(prefix + "Angle");
        cone.meshResolution = p.Float(prefix + "Resolution");
        cone.colour = p.Colour(prefix + "Colour");
        if (!(cone.viewRadius > 0.0f && cone.viewRadius <= LevelMapParser::kMaxConeRadius)) {
            _errors.OnObject(object, prefix + "Radius",
                             "must be above 0 and at most " + Format(LevelMapParser::kMaxConeRadius) +
                                 " units, is " + Format(cone.viewRadius));
        }
        if (!(cone.viewAngle > 0.0f && cone.viewAngle <= 360.0f)) {
            _errors.OnObject(object, prefix + "Angle", "must be above 0 and at most 360 degrees");
        }
        // Resolution counts rays per degree: an angle of 90 at 0.5 makes 45 rays, and at 2 it
        // makes 180.
        const float rays = cone.meshResolution * cone.viewAngle;
        // The ray count is looked at only if the resolution itself is valid, so one bad resolution
        // gives one message. The comparison uses the exact count; rounding is for the text alone.
        if (!(cone.meshResolution > 0.0f)) {
            _errors.OnObject(object, prefix + "Resolution",
                             "must be above 0, is " + Format(cone.meshResolution));
        } else if (rays > LevelMapParser::kMaxConeRays) {
            _errors.OnObject(object, prefix + "Resolution",
                             "draws " + Format(std::round(rays)) + " rays (angle x resolution); at most " +
                                 Format(LevelMapParser::kMaxConeRays) + " keep play smooth");
        }
        return cone;
    }

    LevelMap& _map;
    LevelErrorList& _errors;
};

// Lists the types a layer may hold, for the error message; for a layer the schemas do not mention
// the text is empty.
std::string KnownTypes(std::string_view layer) {
    std::string text;
    for (const ObjectTypeSchema& type : LevelObjectTypes::All()) {
        if (type.layer == layer) {
            text += (text.empty() ? "" : ", ") + std::string(type.name);
        }
    }
    return text;
}

std::string KnownLayers() {
    // Sorts a copy, so the order in the message does not depend on the order of the schemas. The
    // two calls must view the same storage, as one gives the start of the range and the other its
    // end.
    std::vector<std::string_view> layers(LevelObjectTypes::Layers().begin(),
                                         LevelObjectTypes::Layers().end());
    std::sort(layers.begin(), layers.end());
    std::string text;
    for (std::string_view name : layers) {
        text += (text.empty() ? "" : ", ") + std::string(name);
    }
    return text;
}

bool IsKnownLayer(std::string_view name) {
    const auto layers = LevelObjectTypes::Layers();
    return std::find(layers.begin(), layers.end(), name) != layers.end();
}

// Walks one map document from header to objects. It is made anew for each Parse, because the ids
// it collects are unique only within one file.
class MapReader {
  public:
    MapReader(LevelMap& map, LevelErrorList& errors) : _map(map), _errors(errors), _objects(map, errors) {}

    void Read(const json& root) {
        if (!ReadHeader(root)) {
            return;
        }
        // Relies on ReadHeader having returned true: indexing a const JSON object needs the key to
        // exist, and "layers" is known to be a list by then.
        for (const json& layer : root["layers"]) {
            ReadLayer(layer);
        }
    }

  private:
    // Returns false only when reading on makes no sense: no JSON object, a size out of range or no
    // list of layers. A wrong orientation or grid is reported and reading continues, so problems
    // in the layers appear in the same run.
    bool ReadHeader(const json& root) {
        if (!root.is_object()) {
            _errors.OnMap("(json)", "a map must be a JSON object");
            return false;
        }
        if (Text(root, "orientation") != "orthogonal") {
            _errors.OnMap("orientation", "must be \"orthogonal\", is \"" + Text(root, "orientation") + "\"");
        }
        if (Number(root, "tilewidth") != LevelUnits::kPixelsPerUnit ||
            Number(root, "tileheight") != LevelUnits::kPixelsPerUnit) {
            _errors.OnMap("tilewidth", "the grid must be 32 x 32 pixels (one cell is one world unit)");
        }
        // The limit that holds for object coordinates in pixels, turned into grid cells.
        const double maxTiles = LevelUnits::kMaxMapPixels / LevelUnits::kPixelsPerUnit;
        for (const char* field : {"width", "height"}) {
            if (std::optional<std::string> problem = OutOfExtent(root, field, maxTiles, "tiles")) {
                _errors.OnMap(field, *problem);
                return false;
            }
        }
        // Has to follow the range check, since converting a float too large for int is undefined.
        // The conversion drops a fraction, and a missing size becomes 0.
        _map.width = static_cast<int>(Number(root, "width"));
        _map.height = static_cast<int>(Number(root, "height"));
        if (root.contains("properties") && root["properties"].is_array()) {
            for (const json& property : root["properties"]) {
                _errors.OnMap(Text(property, "name"), "maps have no custom properties");
            }
        }
        if (!root.contains("layers") || !root["layers"].is_array()) {
            _errors.OnMap("layers", "a map needs a list of layers");
            return false;
        }
        return true;
    }

    // What the editor shows differently from the game is refused, not ignored: a hidden layer
    // or object would be played though the designer no longer sees it, and a layer offset
    // moves its objects in the editor only.
    bool ShownAsPlayed(const json& layer, const std::string& name) {
        // Gathers the result instead of returning early, so a layer that is both hidden and offset
        // gets a message for each.
        bool ok = true;
        if (layer.contains("visible") && layer["visible"].is_boolean() && !layer["visible"].get<bool>()) {
            _errors.OnLayer(name, "visible",
                            "the layer is hidden in the editor but would still be played; show it or "
                            "delete its objects");
            ok = false;
        }
        for (const char* axis : {"offsetx", "offsety"}) {
            if (Number(layer, axis) != 0.0f) {
                _errors.OnLayer(name, axis,
                                "layer offsets move objects in the editor only; set the offset to 0 and "
                                "move the objects instead");
                ok = false;
            }
        }
        return ok;
    }

    // Each early return leaves out the whole layer: its objects are neither checked nor entered in
    // the set of seen ids.
    void ReadLayer(const json& layer) {
        const std::string name = layer.is_object() ? Text(layer, "name") : std::string{};
        if (!IsKnownLayer(name)) {
            _errors.OnLayer(name, "name",
                            "unknown layer \"" + name + "\"; a level has the layers " + KnownLayers());
            return;
        }
        if (Text(layer, "type") != "objectgroup" || !layer.contains("objects") ||
            !layer["objects"].is_array()) {
            _errors.OnLayer(name, "type", "must be an object layer");
            return;
        }
        if (!ShownAsPlayed(layer, name)) {
            return;
        }
        for (const json& node : layer["objects"]) {
            std::optional<TiledObject> object = ReadTiledObject(node, name, _errors);
            // Unique comes before Visible so that the id of a hidden object is recorded too, and a
            // second object with that id is still reported.
            if (object && Unique(*object) && Visible(node, *object)) {
                Dispatch(*object);
            }
        }
    }

    bool Visible(const json& node, const TiledObject& object) {
        if (node.contains("visible") && node["visible"].is_boolean() && !node["visible"].get<bool>()) {
            _errors.OnObject(object, "visible",
                             "the object is hidden in the editor but would still be played; show it or "
                             "delete it");
            return false;
        }
        return true;
    }

    bool Unique(const TiledObject& object) {
        // insert gives false in second when the id is already there. The set spans all layers,
        // because links name an object by id alone, without its layer. The first holder of the id
        // keeps its place in the map.
        if (!_seenIds.insert(object.id).second) {
            _errors.OnObject(object, "id", "another object has the same id");
            return false;
        }
        return true;
    }

    // Last gate before an object reaches the map. The type must exist, belong to the layer the
    // object is on and have the shape its schema asks for.
    void Dispatch(const TiledObject& object) {
        const ObjectTypeSchema* type = LevelObjectTypes::Find(object.type);
        // The message for a retired name is used only if no current type has that name, so a
        // current type takes precedence.
        if (const auto retired = LevelObjectTypes::Retired(object.type); type == nullptr && retired) {
            _errors.OnObject(object, "type", std::string(*retired));
            return;
        }
        if (type == nullptr || type->layer != object.layer) {
            _errors.OnObject(object, "type",
                             "unknown object type \"" + object.type + "\" on layer \"" + object.layer +
                                 "\"; it holds " + KnownTypes(object.layer));
            return;
        }
        if (ExpectShape(object, *type, _errors)) {
            _objects.Read(object, *type);
        }
    }

    LevelMap& _map;
    LevelErrorList& _errors;
    // Holds the same map and error list by reference, so both readers add to one result.
    ObjectReader _objects;
    std::set<ObjectId> _seenIds;
};

}  // namespace

// Problems in the text come back in the result: JSON exceptions are caught here and turned into
// map errors.
LevelMapParseResult LevelMapParser::Parse(std::string_view jsonText, std::string_view fileName) {
    LevelErrorList errors{std::string(fileName)};
    LevelMap map;
    map.fileName = std::string(fileName);
    try {
        engine::StrictJsonResult<json> parsed = engine::ParseStrictJson<json>(jsonText);
        if (!parsed.value) {
            errors.OnMap("(json)", parsed.error);
            return {std::nullopt, errors.Take(), {}};
        }
        const json& root = *parsed.value;
        MapReader(map, errors).Read(root);
        // Objects refused while reading are absent from the map, so links to them could not be
        // resolved; validating such a map would add errors that merely follow from the first ones.
        if (errors.Empty()) {
            LevelMapValidator::Validate(map, errors);
        }
    } catch (const json::exception& e) {
        // Malformed JSON, and any value whose JSON type the checks above let through by mistake.
        errors.OnMap("(json)", e.what());
    }
    LevelMapParseResult result;
    // One error from reading, validation or the catch above is enough to drop the map, even if the
    // rest was read. Warnings are passed on beside it.
    if (errors.Empty()) {
        result.map = std::move(map);
    }
    result.errors = errors.Take();
    result.warnings = errors.TakeWarnings();
    return result;
}

// A file that cannot be read gives an ordinary map error, so callers handle it like a faulty map.
// The path is also the file name that messages from Parse carry.
LevelMapParseResult LevelMapParser::LoadFile(const std::filesystem::path& path) {
    const engine::TextFileResult file = engine::ReadTextFile(path);
    if (!file.Ok()) {
        LevelErrorList errors{path.string()};
        errors.OnMap("(file)", "cannot be opened (" + file.error + ")");
        return {std::nullopt, errors.Take(), {}};
    }
    return Parse(file.text, path.string());
}

}  // namespace duskveil
