/*
 * Looks up a map's records by object id with a linear scan, and follows an enemy's action links
 * with the same lookup. The pointers returned point into the map's own vectors, so changing those
 * vectors can leave them dangling.
 */
#include "game/flow/level_format/LevelMap.h"

#include <algorithm>

namespace duskveil {
namespace {

template <class T>
const T* FindById(const std::vector<T>& items, ObjectId id) {
    const auto it = std::find_if(items.begin(), items.end(), [id](const T& item) { return item.id == id; });
    return it == items.end() ? nullptr : &*it;
}

}  // namespace

const ActionSpec* LevelMap::FindAction(ObjectId id) const {
    return FindById(actions, id);
}

const EnemySpec* LevelMap::FindEnemy(ObjectId id) const {
    return FindById(enemies, id);
}

const HostageSpec* LevelMap::FindHostage(ObjectId id) const {
    return FindById(hostages, id);
}

std::vector<const ActionSpec*> LevelMap::ChainOf(const EnemySpec& enemy) const {
    std::vector<const ActionSpec*> chain;
    const ActionSpec* action = FindAction(enemy.firstAction);
    // An action already listed ends the walk: links 5, 7, 5 give the chain 5, 7.
    while (action != nullptr && std::find(chain.begin(), chain.end(), action) == chain.end()) {
        chain.push_back(action);
        action = action->next ? FindAction(*action->next) : nullptr;
    }
    return chain;
}

}  // namespace duskveil
