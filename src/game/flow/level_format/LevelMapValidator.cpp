/*
 * Checks a fully read map as a whole and adds what it finds to the caller's error list, carrying
 * on after a problem so that one pass can report many. An index of objects by id is built first,
 * and link checks look their targets up in it. Chains are then walked enemy by enemy, which writes
 * the owner into each action reached. The check for unreached actions reads that owner, so it must
 * come after all the chains. Placement checks work on the floor plane with one shared rectangle
 * test.
 */
#include "game/flow/level_format/LevelMapValidator.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>

namespace duskveil {
namespace {

// What a link may point at: any object of the map, by id.
struct ObjectRef {
    std::string name;
    // Compared with the kind LinkProblem is asked for and also printed in its messages, so the
    // words given in IndexObjects serve both purposes.
    std::string kind;
};

// The lists hold different types, so the generic lambda needs only an id and a name from each
// item. If an id came twice, the entry added last would stand.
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
    add(map.lasers, "laser");
    add(map.spikes, "spikes");
    add(map.killVolumes, "kill_volume");
    add(map.keys, "key");
    add(map.chests, "chest");
    add(map.cages, "cage");
    add(map.hostages, "hostage");
    // Id 0 means the map has no hero spawn. Indexing it would make a link to 0 look as if it
    // resolved.
    if (map.heroSpawn.id != 0) {
        index[map.heroSpawn.id] = {"", "hero_spawn"};
    }
    return index;
}

// Is `point` inside the rectangle, grown by `margin` on every side?
template <class Rect>
bool Inside(const Rect& rect, const glm::vec3& point, float margin) {
    // Turns the offset from the centre into the rectangle's own axes, so that the sides can be
    // compared with half sizes. With yaw 90, an offset of dx 0, dz -2 gives alongRight 2 and
    // alongForward 0: size.x now runs along world z.
    const float yaw = glm::radians(rect.yaw);
    const float dx = point.x - rect.center.x;
    const float dz = point.z - rect.center.z;
    const float alongRight = dx * std::cos(yaw) - dz * std::sin(yaw);
    const float alongForward = dx * std::sin(yaw) + dz * std::cos(yaw);
    // A point exactly on the edge counts as inside. The margin moves the sides outwards and keeps
    // the corners square, so with 0.3 a point 0.29 off both sides of a corner is still inside,
    // though about 0.41 from the corner itself.
    return std::abs(alongRight) <= rect.size.x * 0.5f + margin &&
           std::abs(alongForward) <= rect.size.y * 0.5f + margin;
}

std::string Units(float value) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(2) << value;
    return out.str();
}

// Lives for one Validate call and holds references to the caller's map and error list. The index
// copies names and kinds, and Run changes nothing in the map but ActionSpec::enemy, so the index
// stays correct throughout.
class Validator {
  public:
    Validator(LevelMap& map, LevelErrorList& errors)
        : _map(map), _errors(errors), _index(IndexObjects(map)) {}

    void Run() {
        CheckContents();
        // Every chain must be walked before the loop over actions below, which takes an owner of 0
        // to mean that no enemy reaches the action.
        for (const EnemySpec& enemy : _map.enemies) {
            CheckChain(enemy);
        }
        for (const ActionSpec& action : _map.actions) {
            CheckActionLinks(action);
        }
        for (const KeySpec& key : _map.keys) {
            if (key.carrier) {
                if (const std::string problem = LinkProblem(*key.carrier, "enemy"); !problem.empty()) {
                    _errors.OnObject(key.id, key.name, "carrier", problem);
                }
            }
        }
        CheckCagesAndHostages();
        CheckPlacement();
        CheckKeysForCages();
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
        // A first link that does not resolve leaves no chain to walk. Its actions stay without an
        // owner unless another enemy reaches them, and CheckActionLinks then reports them too.
        if (const std::string problem = LinkProblem(enemy.firstAction, "action"); !problem.empty()) {
            _errors.OnObject(enemy.id, enemy.name, "firstAction", problem);
            return;
        }
        for (const ActionSpec* link : _map.ChainOf(enemy)) {
            // ChainOf hands out const pointers. The distance from the start of the list gives the
            // index of the same action in the writable map, which is only valid because the
            // pointers point into _map.actions itself.
            ActionSpec& action = _map.actions[static_cast<std::size_t>(link - _map.actions.data())];
            // The first enemy to reach an action keeps it. If enemies 3 and 5 both lead to action
            // 9, the owner stays 3 and the error names 3 and 5. This relies on the owner being 0
            // before validation starts.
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
        // Any kind of object may be faced, hence the empty kind. The action is in the index as
        // well, so a link to itself resolves and needs its own test.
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

    void CheckCagesAndHostages() {
        std::map<ObjectId, ObjectId> cageOfHostage;
        for (const CageSpec& cage : _map.cages) {
            if (cage.hostage == 0) {
                continue;  // the reader has already asked for the link
            }
            if (const std::string problem = LinkProblem(cage.hostage, "hostage"); !problem.empty()) {
                _errors.OnObject(cage.id, cage.name, "hostage", problem);
                continue;
            }
            // emplace leaves an existing entry alone, so `it` points at the cage that claimed the
            // hostage first, and the message can name it.
            const auto [it, first] = cageOfHostage.emplace(cage.hostage, cage.id);
            if (!first) {
                _errors.OnObject(cage.id, cage.name, "hostage",
                                 "hostage " + std::to_string(cage.hostage) + " is already in cage " +
                                     std::to_string(it->second) + "; each cage holds its own hostage");
                continue;
            }
            // The link check above has shown that the id belongs to a hostage, which is what
            // allows the result to be dereferenced here.
            const HostageSpec& hostage = *_map.FindHostage(cage.hostage);
            // Distance on the floor plane, with height ignored. Offsets of 0.4 in x and 0.4 in z
            // make about 0.57, which is over the 0.5 limit.
            const float apart = glm::length(
                glm::vec2(hostage.position.x - cage.position.x, hostage.position.z - cage.position.z));
            if (apart > LevelMapValidator::kHostageInCage) {
                _errors.OnObject(hostage.id, hostage.name, "x",
                                 "the hostage stands " + Units(apart) + " units from its cage " +
                                     std::to_string(cage.id) + "; put it inside (within " +
                                     Units(LevelMapValidator::kHostageInCage) + ")");
            }
        }
        for (const HostageSpec& hostage : _map.hostages) {
            // A hostage counts as caged once a cage has claimed it, even if it stands too far
            // away, so that mistake is not reported a second time here.
            if (cageOfHostage.find(hostage.id) == cageOfHostage.end()) {
                _errors.OnObject(hostage.id, hostage.name, "cage",
                                 "no cage's hostage link names this hostage; every hostage stands in a cage");
            }
        }
    }

    // Keys carry over between the levels of a biome, and a cage without a key can still be
    // opened for a video, so this is only a warning: the level plays, but some cage needs a key
    // from an earlier level or a video.
    void CheckKeysForCages() {
        const std::size_t keys = _map.keys.size();
        // With 1 key and 3 cages, the second and third cages in map order get the warning. With at
        // least as many keys as cages the loop does not run.
        for (std::size_t i = keys; i < _map.cages.size(); ++i) {
            const CageSpec& cage = _map.cages[i];
            _errors.WarnOnObject(cage.id, cage.name, "hostage",
                                 std::to_string(_map.cages.size()) + " cages but " + std::to_string(keys) +
                                     " key(s) in the level: this cage opens only with a key carried in "
                                     "from an earlier level, or for a video");
        }
    }

    // One rectangle holding the point is enough, and only the point is tested, not the size of the
    // object. A map without floors fails here for each object tested, besides the error from
    // CheckContents.
    bool CheckOnFloor(ObjectId id, const std::string& name, const glm::vec3& point, std::string_view what) {
        for (const FloorSpec& floor : _map.floors) {
            if (Inside(floor, point, 0.0f)) {
                return true;
            }
        }
        _errors.OnObject(id, name, "x", std::string(what) + " lies outside every floor rectangle");
        return false;
    }

    void CheckStandsClear(ObjectId id, const std::string& name, const glm::vec3& point,
                          std::string_view what) {
        CheckOnFloor(id, name, point, what);
        // Each block that is too close gives its own error. For a wall 1 unit thick, a point 0.7
        // from its centre line is refused (0.5 + 0.3) and one at 0.9 passes.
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

    // Only the trap's rectangle counts, not its timing: a laser that would be off at the start
    // still may not cover the spawn.
    void CheckSpawnOutsideTraps() {
        const auto check = [this](const AreaSpec& area, const char* kind) {
            if (Inside(area, _map.heroSpawn.position, LevelMapValidator::kClearance)) {
                _errors.OnObject(_map.heroSpawn.id, "", "x",
                                 "the hero spawn is inside or too close to " + std::string(kind) + " " +
                                     std::to_string(area.id) + " (" + area.name + ")");
            }
        };
        for (const LaserSpec& laser : _map.lasers) {
            check(laser, "laser");
        }
        for (const SpikesSpec& spikes : _map.spikes) {
            check(spikes, "spikes");
        }
        for (const AreaSpec& volume : _map.killVolumes) {
            check(volume, "kill volume");
        }
    }

    void CheckPlacement() {
        if (_map.heroSpawn.id != 0) {
            CheckStandsClear(_map.heroSpawn.id, "", _map.heroSpawn.position, "the hero spawn");
            CheckSpawnOutsideTraps();
        }
        for (const KeySpec& key : _map.keys) {
            // A carried key has no place of its own on the floor, so its position is not checked.
            if (!key.carrier) {
                CheckStandsClear(key.id, key.name, key.position, "the key");
            }
        }
        // Chests and cages are tested against the floor alone, so they may stand right against a
        // wall.
        for (const ChestSpec& chest : _map.chests) {
            CheckOnFloor(chest.id, chest.name, chest.position, "the chest");
        }
        for (const CageSpec& cage : _map.cages) {
            CheckOnFloor(cage.id, cage.name, cage.position, "the cage");
        }
        for (const EnemySpec& enemy : _map.enemies) {
            CheckStandsClear(enemy.id, enemy.name, enemy.position, "the enemy");
        }
        for (const ActionSpec& action : _map.actions) {
            // Only MOVE has its position checked as a place to walk to; the points of other
            // actions may lie anywhere.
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
