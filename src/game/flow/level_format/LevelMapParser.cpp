#include "game/flow/level_format/LevelMapParser.h"

#include <cmath>
#include <functional>
#include <glm/trigonometric.hpp>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/StrictJson.h"
#include "engine/core/TextFile.h"
#include "game/flow/level_format/LevelErrorList.h"
#include "game/flow/level_format/LevelMapValidator.h"
#include "game/flow/level_format/LevelUnits.h"
#include "game/flow/level_format/PropertyReader.h"
#include "game/flow/level_format/TiledObject.h"

namespace duskveil {
namespace {

using nlohmann::json;

// Default looks of an enemy's cones when the map leaves them out.
constexpr glm::vec4 kConeColour{1.0f, 1.0f, 1.0f, 0.35f};
constexpr glm::vec4 kAlertColour{1.0f, 0.2f, 0.2f, 0.5f};
constexpr float kMaxConeResolution = 10.0f;

std::string Format(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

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

std::string Text(const json& node, const char* key) {
    const auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

bool Flag(const json& node, const char* key) {
    const auto it = node.find(key);
    return it != node.end() && it->is_boolean() && it->get<bool>();
}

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

std::optional<TiledObject> ReadTiledObject(const json& node, const std::string& layer,
                                           LevelErrorList& errors) {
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
    object.type = node.contains("type") ? Text(node, "type") : Text(node, "class");
    object.layer = layer;
    object.x = Number(node, "x");
    object.y = Number(node, "y");
    object.width = Number(node, "width");
    object.height = Number(node, "height");
    object.rotation = Number(node, "rotation");
    object.shape = ShapeOf(node);
    for (const char* field : {"x", "y", "width", "height"}) {
        if (std::optional<std::string> problem =
                OutOfExtent(node, field, LevelUnits::kMaxMapPixels, "pixels")) {
            errors.OnObject(object, field, *problem);
        }
    }
    if (std::optional<std::string> problem = OutOfExtent(node, "rotation", 360.0, "degrees")) {
        errors.OnObject(object, "rotation", *problem);
    }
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
    if (shape == TiledShape::Point && object.rotation != 0.0f) {
        errors.OnObject(object, "rotation", "points are not rotated; set the \"facing\" property instead");
        return false;
    }
    return true;
}

void RequirePositive(const TiledObject& object, std::string_view field, float value, LevelErrorList& errors) {
    if (!(value > 0.0f)) {
        errors.OnObject(object, field, "must be above 0, is " + Format(value));
    }
}

void RequireNotNegative(const TiledObject& object, std::string_view field, float value,
                        LevelErrorList& errors) {
    if (value < 0.0f) {
        errors.OnObject(object, field, "must not be negative, is " + Format(value));
    }
}

// Reads one object into the map; each reader owns the object types of its layer.
class ObjectReader {
  public:
    ObjectReader(LevelMap& map, LevelErrorList& errors) : _map(map), _errors(errors) {}

    void Floor(const TiledObject& object) {
        PropertyReader(object, _errors).Finish();
        if (ExpectShape(object, TiledShape::Rectangle, _errors)) {
            const Footprint f = FootprintOf(object);
            _map.floors.push_back({object.id, object.name, f.center, f.size, f.yaw});
        }
    }

    void Block(const TiledObject& object, std::vector<BlockSpec>& into, float defaultHeight) {
        PropertyReader properties(object, _errors);
        const float height = properties.Float("height", defaultHeight);
        properties.Finish();
        RequirePositive(object, "height", height, _errors);
        if (ExpectShape(object, TiledShape::Rectangle, _errors)) {
            const Footprint f = FootprintOf(object);
            into.push_back({object.id, object.name, f.center, f.size, f.yaw, height});
        }
    }

    void HeroSpawn(const TiledObject& object) {
        PropertyReader properties(object, _errors);
        const float facing = properties.Float("facing", 0.0f);
        properties.Finish();
        if (_map.heroSpawn.id != 0) {
            _errors.OnObject(object, "type",
                             "a level has one hero spawn; object " + std::to_string(_map.heroSpawn.id) +
                                 " is one already");
            return;
        }
        if (ExpectShape(object, TiledShape::Point, _errors)) {
            _map.heroSpawn = {object.id, LevelUnits::ToWorld(object.x, object.y), facing};
        }
    }

    void CameraStart(const TiledObject& object) {
        PropertyReader properties(object, _errors);
        const float facing = properties.Float("facing", 0.0f);
        const float height = properties.Float("height", 9.0f);
        const float pitch = properties.Float("pitch", 50.0f);
        properties.Finish();
        RequirePositive(object, "height", height, _errors);
        if (_map.cameraStart) {
            _errors.OnObject(object, "type", "a level has at most one camera start");
            return;
        }
        if (ExpectShape(object, TiledShape::Point, _errors)) {
            glm::vec3 position = LevelUnits::ToWorld(object.x, object.y);
            position.y = height;
            _map.cameraStart = CameraStartSpec{object.id, position, {pitch, facing, 0.0f}};
        }
    }

    void Enemy(const TiledObject& object) {
        PropertyReader p(object, _errors);
        EnemySpec enemy;
        enemy.id = object.id;
        enemy.name = object.name;
        enemy.position = LevelUnits::ToWorld(object.x, object.y);
        enemy.yaw = p.Float("facing", 0.0f);
        enemy.usesWeapon = p.Bool("armed", false);
        enemy.currentWeaponType = p.Enum("weapon", enemy.currentWeaponType, kEnemyWeaponsNames);
        enemy.modelId = p.Enum("build", enemy.modelId, kEnemyModelIDNames);
        enemy.colorId = p.Enum("colour", enemy.colorId, kHeroColorIdNames);
        enemy.skinId = p.Enum("skin", enemy.skinId, kEnemySkinIdNames);
        ReadTimeouts(object, p, enemy);
        enemy.maxHealth = p.Int("health", enemy.maxHealth);
        if (enemy.maxHealth < 1) {
            _errors.OnObject(object, "health", "must be at least 1");
        }
        enemy.cone = ReadCone(object, p, "cone", {5.0f, 70.0f, 0.5f, kConeColour, true});
        enemy.redZoneActiveColor = p.Colour("alertColour", kAlertColour);
        if (p.Bool("secondCone", false)) {
            ConeSpec second = ReadCone(object, p, "secondCone", {2.0f, 300.0f, 0.25f, kConeColour, false});
            second.drawn = p.Bool("secondConeDrawn", false);
            enemy.secondCone = second;
        }
        enemy.firstAction = p.RequiredObject("firstAction").value_or(0);
        p.Finish();
        if (ExpectShape(object, TiledShape::Point, _errors)) {
            _map.enemies.push_back(std::move(enemy));
        }
    }

    void Action(const TiledObject& object, ActionType type) {
        PropertyReader p(object, _errors);
        ActionSpec action;
        action.id = object.id;
        action.name = object.name;
        action.type = type;
        action.position = LevelUnits::ToWorld(object.x, object.y);
        if (type != ActionType::MOVE) {
            if (const std::optional<float> duration = p.RequiredFloat("duration")) {
                action.duration = *duration;
                RequirePositive(object, "duration", action.duration, _errors);
            }
        }
        if (type == ActionType::DO_QUEST) {
            action.faceTarget = p.Object("faceTarget");
        }
        action.next = p.Object("next");
        p.Finish();
        if (ExpectShape(object, TiledShape::Point, _errors)) {
            _map.actions.push_back(std::move(action));
        }
    }

    void Reserved(const TiledObject& object, std::vector<ReservedObjectSpec>& into) {
        if (object.shape != TiledShape::Point) {
            ExpectShape(object, TiledShape::Rectangle, _errors);
        }
        ReservedObjectSpec spec;
        spec.id = object.id;
        spec.name = object.name;
        spec.type = object.type;
        spec.isPoint = object.shape == TiledShape::Point;
        if (spec.isPoint) {
            spec.position = LevelUnits::ToWorld(object.x, object.y);
        } else {
            const Footprint f = FootprintOf(object);
            spec.position = f.center;
            spec.size = f.size;
            spec.yaw = f.yaw;
        }
        spec.properties = object.properties;
        into.push_back(std::move(spec));
    }

  private:
    void ReadTimeouts(const TiledObject& object, PropertyReader& p, EnemySpec& enemy) {
        enemy.attackCooldown = p.Float("attackCooldown", enemy.attackCooldown);
        if (enemy.usesWeapon) {
            enemy.timeoutAfterView = p.Float("timeoutAfterView", enemy.timeoutAfterView);
        } else {
            enemy.timeoutAfterView = p.RequiredFloat("timeoutAfterView").value_or(0.0f);
        }
        enemy.timeoutAfterAttack = p.Float("timeoutAfterAttack", enemy.timeoutAfterAttack);
        enemy.timeSpectateDeadBody = p.Float("timeSpectateDeadBody", enemy.timeSpectateDeadBody);
        enemy.fearCooldown = p.Float("fearCooldown", enemy.fearCooldown);
        RequirePositive(object, "attackCooldown", enemy.attackCooldown, _errors);
        RequireNotNegative(object, "timeoutAfterView", enemy.timeoutAfterView, _errors);
        RequireNotNegative(object, "timeoutAfterAttack", enemy.timeoutAfterAttack, _errors);
        RequireNotNegative(object, "timeSpectateDeadBody", enemy.timeSpectateDeadBody, _errors);
        RequireNotNegative(object, "fearCooldown", enemy.fearCooldown, _errors);
    }

    ConeSpec ReadCone(const TiledObject& object, PropertyReader& p, const std::string& prefix,
                      ConeSpec cone) {
        cone.viewRadius = p.Float(prefix + "Radius", cone.viewRadius);
        cone.viewAngle = p.Float(prefix + "Angle", cone.viewAngle);
        cone.meshResolution = p.Float(prefix + "Resolution", cone.meshResolution);
        cone.colour = p.Colour(prefix + "Colour", cone.colour);
        RequirePositive(object, prefix + "Radius", cone.viewRadius, _errors);
        RequirePositive(object, prefix + "Resolution", cone.meshResolution, _errors);
        if (cone.meshResolution > kMaxConeResolution) {
            // Rays per degree, cast every frame: a few thousand per cone is already a slow frame.
            _errors.OnObject(object, prefix + "Resolution",
                             "must be at most " + Format(kMaxConeResolution) + " rays per degree, is " +
                                 Format(cone.meshResolution));
        }
        if (!(cone.viewAngle > 0.0f && cone.viewAngle <= 360.0f)) {
            _errors.OnObject(object, prefix + "Angle", "must be above 0 and at most 360 degrees");
        }
        return cone;
    }

    LevelMap& _map;
    LevelErrorList& _errors;
};

using Handler = std::function<void(ObjectReader&, LevelMap&, const TiledObject&)>;

// The layers a level may have and the object types each one holds. Anything else is refused:
// a layer or type the game does not know would otherwise be dropped without a word.
const std::map<std::string, std::map<std::string, Handler>, std::less<>>& LayerTable() {
    static const std::map<std::string, std::map<std::string, Handler>, std::less<>> table = {
        {"floor", {{"floor", [](ObjectReader& r, LevelMap&, const TiledObject& o) { r.Floor(o); }}}},
        {"walls",
         {{"wall", [](ObjectReader& r, LevelMap& m, const TiledObject& o) { r.Block(o, m.walls, 2.5f); }},
          {"obstacle",
           [](ObjectReader& r, LevelMap& m, const TiledObject& o) { r.Block(o, m.obstacles, 1.0f); }}}},
        {"markers",
         {{"hero_spawn", [](ObjectReader& r, LevelMap&, const TiledObject& o) { r.HeroSpawn(o); }},
          {"camera_start", [](ObjectReader& r, LevelMap&, const TiledObject& o) { r.CameraStart(o); }}}},
        {"enemies", {{"enemy", [](ObjectReader& r, LevelMap&, const TiledObject& o) { r.Enemy(o); }}}},
        {"actions",
         {{"MOVE", [](ObjectReader& r, LevelMap&, const TiledObject& o) { r.Action(o, ActionType::MOVE); }},
          {"STAND", [](ObjectReader& r, LevelMap&, const TiledObject& o) { r.Action(o, ActionType::STAND); }},
          {"DO_QUEST",
           [](ObjectReader& r, LevelMap&, const TiledObject& o) { r.Action(o, ActionType::DO_QUEST); }}}},
        {"lasers",
         {{"laser", [](ObjectReader& r, LevelMap& m, const TiledObject& o) { r.Reserved(o, m.lasers); }}}},
        {"spikes",
         {{"spikes", [](ObjectReader& r, LevelMap& m, const TiledObject& o) { r.Reserved(o, m.spikes); }}}},
        {"kill_volumes",
         {{"kill_volume",
           [](ObjectReader& r, LevelMap& m, const TiledObject& o) { r.Reserved(o, m.killVolumes); }}}},
        {"keys",
         {{"key", [](ObjectReader& r, LevelMap& m, const TiledObject& o) { r.Reserved(o, m.keys); }}}},
        {"chests",
         {{"chest", [](ObjectReader& r, LevelMap& m, const TiledObject& o) { r.Reserved(o, m.chests); }}}},
        {"cages",
         {{"cage", [](ObjectReader& r, LevelMap& m, const TiledObject& o) { r.Reserved(o, m.cages); }}}},
    };
    return table;
}

std::string KnownNames(const std::map<std::string, Handler>& types) {
    std::string text;
    for (const auto& [name, handler] : types) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

std::string KnownLayers() {
    std::string text;
    for (const auto& [name, types] : LayerTable()) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

class MapReader {
  public:
    MapReader(LevelMap& map, LevelErrorList& errors) : _map(map), _errors(errors), _objects(map, errors) {}

    void Read(const json& root) {
        if (!ReadHeader(root)) {
            return;
        }
        for (const json& layer : root["layers"]) {
            ReadLayer(layer);
        }
    }

  private:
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
        const double maxTiles = LevelUnits::kMaxMapPixels / LevelUnits::kPixelsPerUnit;
        for (const char* field : {"width", "height"}) {
            if (std::optional<std::string> problem = OutOfExtent(root, field, maxTiles, "tiles")) {
                _errors.OnMap(field, *problem);
                return false;
            }
        }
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

    void ReadLayer(const json& layer) {
        const std::string name = layer.is_object() ? Text(layer, "name") : std::string{};
        const auto known = LayerTable().find(name);
        if (known == LayerTable().end()) {
            _errors.OnLayer(name, "name",
                            "unknown layer \"" + name + "\"; a level has the layers " + KnownLayers());
            return;
        }
        if (Text(layer, "type") != "objectgroup" || !layer.contains("objects") ||
            !layer["objects"].is_array()) {
            _errors.OnLayer(name, "type", "must be an object layer");
            return;
        }
        for (const json& node : layer["objects"]) {
            std::optional<TiledObject> object = ReadTiledObject(node, name, _errors);
            if (object && Unique(*object)) {
                Dispatch(*object, known->second);
            }
        }
    }

    bool Unique(const TiledObject& object) {
        if (!_seenIds.insert(object.id).second) {
            _errors.OnObject(object, "id", "another object has the same id");
            return false;
        }
        return true;
    }

    void Dispatch(const TiledObject& object, const std::map<std::string, Handler>& types) {
        const auto handler = types.find(object.type);
        if (handler == types.end()) {
            _errors.OnObject(object, "type",
                             "unknown object type \"" + object.type + "\" on layer \"" + object.layer +
                                 "\"; it holds " + KnownNames(types));
            return;
        }
        handler->second(_objects, _map, object);
    }

    LevelMap& _map;
    LevelErrorList& _errors;
    ObjectReader _objects;
    std::set<ObjectId> _seenIds;
};

}  // namespace

LevelMapParseResult LevelMapParser::Parse(std::string_view jsonText, std::string_view fileName) {
    LevelErrorList errors{std::string(fileName)};
    LevelMap map;
    map.fileName = std::string(fileName);
    try {
        engine::StrictJsonResult<json> parsed = engine::ParseStrictJson<json>(jsonText);
        if (!parsed.value) {
            errors.OnMap("(json)", parsed.error);
            return {std::nullopt, errors.Take()};
        }
        const json& root = *parsed.value;
        MapReader(map, errors).Read(root);
        if (errors.Empty()) {
            LevelMapValidator::Validate(map, errors);
        }
    } catch (const json::exception& e) {
        // Malformed JSON, and any value whose JSON type the checks above let through by mistake.
        errors.OnMap("(json)", e.what());
    }
    LevelMapParseResult result;
    if (errors.Empty()) {
        result.map = std::move(map);
    }
    result.errors = errors.Take();
    return result;
}

LevelMapParseResult LevelMapParser::LoadFile(const std::filesystem::path& path) {
    const engine::TextFileResult file = engine::ReadTextFile(path);
    if (!file.Ok()) {
        LevelErrorList errors{path.string()};
        errors.OnMap("(file)", "cannot be opened (" + file.error + ")");
        return {std::nullopt, errors.Take()};
    }
    return Parse(file.text, path.string());
}

}  // namespace duskveil
