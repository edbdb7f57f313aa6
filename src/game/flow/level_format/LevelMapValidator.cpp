#include "game/flow/level_format/LevelMapValidator.h"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <map>
#include <string>

namespace duskveil {
namespace {

// What a link may point at: any object of the map, by id.
struct ObjectRef {
    std::string name;
    std::string kind;
};

std::map<ObjectId, ObjectRef> IndexObjects(const LevelMap& map) {
    std::map<ObjectId, ObjectRef> index;
    const auto add = [&index](const auto& items, const char* kind) {
        for (const auto& item : items) {
            index[item.id] = {item.name, kind};
        }
    };
    add(map.floors, "floor");
    add(map.walls, "wall");
    add(map.obstacles, "obstacle");
    add(map.enemies, "enemy");
    add(map.actions, "action");
    for (const auto* reserved :
         {&map.lasers, &map.spikes, &map.killVolumes, &map.keys, &map.chests, &map.cages}) {
        for (const ReservedObjectSpec& item : *reserved) {
            index[item.id] = {item.name, item.type};
        }
    }
    if (map.heroSpawn.id != 0) {
        index[map.heroSpawn.id] = {"", "hero_spawn"};
    }
    if (map.cameraStart) {
        index[map.cameraStart->id] = {"", "camera_start"};
    }
    return index;
}

// Is `point` inside the rectangle, grown by `margin` on every side?
template <class Rect>
bool Inside(const Rect& rect, const glm::vec3& point, float margin) {
    const float yaw = glm::radians(rect.yaw);
    const float dx = point.x - rect.center.x;
    const float dz = point.z - rect.center.z;
    const float alongRight = dx * std::cos(yaw) - dz * std::sin(yaw);
    const float alongForward = dx * std::sin(yaw) + dz * std::cos(yaw);
    return std::abs(alongRight) <= rect.size.x * 0.5f + margin &&
           std::abs(alongForward) <= rect.size.y * 0.5f + margin;
}

class Validator {
  public:
    Validator(LevelMap& map, LevelErrorList& errors)
        : _map(map), _errors(errors), _index(IndexObjects(map)) {}

    void Run() {
        CheckContents();
        for (const EnemySpec& enemy : _map.enemies) {
            CheckChain(enemy);
        }
        for (const ActionSpec& action : _map.actions) {
            CheckActionLinks(action);
        }
        for (const auto* reserved :
             {&_map.lasers, &_map.spikes, &_map.killVolumes, &_map.keys, &_map.chests, &_map.cages}) {
            for (const ReservedObjectSpec& object : *reserved) {
                CheckReservedLinks(object);
            }
        }
        CheckPlacement();
    }

  private:
    void CheckContents() {
        if (_map.floors.empty()) {
            _errors.OnLayer("floor", "objects", "a level needs at least one floor rectangle");
        }
        if (_map.heroSpawn.id == 0) {
            _errors.OnLayer("markers", "objects", "a level needs a hero_spawn point");
        }
        if (_map.enemies.empty()) {
            _errors.OnLayer("enemies", "objects",
                            "a level needs at least one enemy (it is won when all are dead)");
        }
    }

    // Empty when `id` names an object of `kind` (any kind when `kind` is empty), else the reason.
    std::string LinkProblem(ObjectId id, std::string_view kind) const {
        const auto it = _index.find(id);
        if (it == _index.end()) {
            return "links to object " + std::to_string(id) + ", which does not exist";
        }
        if (!kind.empty() && it->second.kind != kind) {
            return "links to object " + std::to_string(id) + " (" + it->second.name + "), a " +
                   it->second.kind + ", not an " + std::string(kind);
        }
        return {};
    }

    void CheckChain(const EnemySpec& enemy) {
        if (const std::string problem = LinkProblem(enemy.firstAction, "action"); !problem.empty()) {
            _errors.OnObject(enemy.id, enemy.name, "firstAction", problem);
            return;
        }
        for (const ActionSpec* link : _map.ChainOf(enemy)) {
            ActionSpec& action = _map.actions[static_cast<std::size_t>(link - _map.actions.data())];
            if (action.enemy != 0 && action.enemy != enemy.id) {
                _errors.OnObject(action.id, action.name, "next",
                                 "is in the chains of enemies " + std::to_string(action.enemy) + " and " +
                                     std::to_string(enemy.id) + "; each enemy needs its own actions");
                continue;
            }
            action.enemy = enemy.id;
        }
    }

    void CheckActionLinks(const ActionSpec& action) {
        if (action.next) {
            if (const std::string problem = LinkProblem(*action.next, "action"); !problem.empty()) {
                _errors.OnObject(action.id, action.name, "next", problem);
            }
        }
        if (action.faceTarget) {
            std::string problem = LinkProblem(*action.faceTarget, "");
            if (problem.empty() && *action.faceTarget == action.id) {
                problem = "a task cannot face itself";
            }
            if (!problem.empty()) {
                _errors.OnObject(action.id, action.name, "faceTarget", problem);
            }
        }
        if (action.enemy == 0) {
            _errors.OnObject(action.id, action.name, "chain",
                             "no enemy's firstAction or next link reaches this action");
        }
    }

    void CheckReservedLinks(const ReservedObjectSpec& object) {
        for (const TiledProperty& property : object.properties) {
            if (property.type != "object" || !property.value.is_number_integer() ||
                property.value.get<long long>() == 0) {
                continue;
            }
            // A key is carried by an enemy; other links may point anywhere.
            const std::string_view kind = object.type == "key" && property.name == "carrier" ? "enemy" : "";
            const std::string problem = LinkProblem(property.value.get<ObjectId>(), kind);
            if (!problem.empty()) {
                _errors.OnObject(object.id, object.name, property.name, problem);
            }
        }
    }

    void CheckStandsClear(ObjectId id, const std::string& name, const glm::vec3& point,
                          std::string_view what) {
        bool onFloor = false;
        for (const FloorSpec& floor : _map.floors) {
            onFloor = onFloor || Inside(floor, point, 0.0f);
        }
        if (!onFloor) {
            _errors.OnObject(id, name, "x", std::string(what) + " lies outside every floor rectangle");
        }
        for (const auto* blocks : {&_map.walls, &_map.obstacles}) {
            for (const BlockSpec& block : *blocks) {
                if (Inside(block, point, LevelMapValidator::kClearance)) {
                    _errors.OnObject(id, name, "x",
                                     std::string(what) + " is inside or too close to object " +
                                         std::to_string(block.id) + " (" + block.name + ")");
                }
            }
        }
    }

    void CheckPlacement() {
        if (_map.heroSpawn.id != 0) {
            CheckStandsClear(_map.heroSpawn.id, "", _map.heroSpawn.position, "the hero spawn");
        }
        for (const EnemySpec& enemy : _map.enemies) {
            CheckStandsClear(enemy.id, enemy.name, enemy.position, "the enemy");
        }
        for (const ActionSpec& action : _map.actions) {
            if (action.type == ActionType::MOVE) {
                CheckStandsClear(action.id, action.name, action.position, "the walk target");
            }
        }
    }

    LevelMap& _map;
    LevelErrorList& _errors;
    std::map<ObjectId, ObjectRef> _index;
};

}  // namespace

void LevelMapValidator::Validate(LevelMap& map, LevelErrorList& errors) {
    Validator(map, errors).Run();
}

}  // namespace duskveil
