#pragma once

#include <vector>

#include "game/data/AbilityModel.h"
#include "game/data/DataLoadSave.h"
#include "game/data/IOpenableItem.h"
#include "game/data/WeaponModel.h"

namespace duskveil {

// The catalogue of unlockable items, loaded from content/data/weapons.json and abilities.json.
class OpenableItems {
  public:
    OpenableItems() = default;
    // A copy gets its own item list: the cached one points into the original's arrays.
    OpenableItems(const OpenableItems& other) : weapons(other.weapons), abilities(other.abilities) {}
    OpenableItems& operator=(const OpenableItems& other);
    OpenableItems(OpenableItems&& other) noexcept;
    OpenableItems& operator=(OpenableItems&& other) noexcept;

    // The stored CurrentWeaponId is an index into this list.
    std::vector<WeaponModel> weapons;
    std::vector<AbilityModel> abilities;

    // Every ability in catalogue order, then every weapon in catalogue order; built on first use
    // and kept (the unlock screen walks it to find the next item to progress).
    const std::vector<IOpenableItem*>& Items();

    // The weapon at a stored index. An index outside the catalogue (an old install, a shrunk
    // catalogue, a hand-edited store) gives weapon 0 with an error rather than reading past the
    // list; null only when the catalogue has no weapon at all.
    WeaponModel* WeaponAt(int index);

    void AttachStore(DataLoadSave* store);

  private:
    std::vector<IOpenableItem*> _items;
    bool _itemsBuilt = false;
};

}  // namespace duskveil
