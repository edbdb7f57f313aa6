/*
 * Owns the weapon and ability models and offers both as one list of pointers, built on first
 * request. Since that list points into the two arrays, assigning or moving a catalogue drops it
 * and the next Items call builds it anew.
 */
#include "game/data/OpenableItems.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace duskveil {

// The other catalogue's list is not copied, as its pointers lead to that catalogue's models.
OpenableItems& OpenableItems::operator=(const OpenableItems& other) {
    if (this != &other) {
        weapons = other.weapons;
        abilities = other.abilities;
        _items.clear();
        _itemsBuilt = false;
    }
    return *this;
}

OpenableItems::OpenableItems(OpenableItems&& other) noexcept
    : weapons(std::move(other.weapons)), abilities(std::move(other.abilities)) {
    // The models now belong to this catalogue, so the source must forget its pointers to them.
    other._items.clear();
    other._itemsBuilt = false;
}

OpenableItems& OpenableItems::operator=(OpenableItems&& other) noexcept {
    if (this != &other) {
        weapons = std::move(other.weapons);
        abilities = std::move(other.abilities);
        _items.clear();
        _itemsBuilt = false;
        other._items.clear();
        other._itemsBuilt = false;
    }
    return *this;
}

const std::vector<IOpenableItem*>& OpenableItems::Items() {
    // Rebuilt if the arrays were replaced after first use, so the list never points at freed models.
    if (_itemsBuilt && _items.size() == abilities.size() + weapons.size()) {
        return _items;
    }
    _items.clear();
    // Abilities come before weapons: with 2 abilities and 3 weapons, the first weapon is at index
    // 2 here but at 0 for WeaponAt.
    for (AbilityModel& ability : abilities) {
        _items.push_back(&ability);
    }
    for (WeaponModel& weapon : weapons) {
        _items.push_back(&weapon);
    }
    _itemsBuilt = true;
    return _items;
}

WeaponModel* OpenableItems::WeaponAt(int index) {
    if (weapons.empty()) {
        engine::log::Error("The weapon catalogue is empty; there is no weapon to use");
        return nullptr;
    }
    // With 5 weapons, both -1 and 5 fall back to weapon 0, so null is returned only for an empty
    // catalogue.
    if (index < 0 || static_cast<std::size_t>(index) >= weapons.size()) {
        engine::log::Error("Stored weapon index " + std::to_string(index) + " is outside the catalogue of " +
                           std::to_string(weapons.size()) + " weapons; using weapon 0");
        return &weapons.front();
    }
    return &weapons[static_cast<std::size_t>(index)];
}

// Reaches the models present at the time of the call; ones added later are not visited.
void OpenableItems::AttachStore(DataLoadSave* store) {
    for (WeaponModel& weapon : weapons) {
        weapon.AttachStore(store);
    }
    for (AbilityModel& ability : abilities) {
        ability.AttachStore(store);
    }
}

}  // namespace duskveil
