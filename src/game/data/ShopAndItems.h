#pragma once

#include "game/data/DataLoadSave.h"

namespace duskveil {

// The player's skins. Loading ("CurrentSkin", "BuyedSkins", "Rarity*BuyedN") arrives with the
// skin shop; until then InitOnAwake reads nothing and nothing else touches those keys.
class ShopAndItems {
  public:
    explicit ShopAndItems(DataLoadSave& store) : _store(store) {}

    void InitOnAwake() {}

    DataLoadSave& Store() const { return _store; }

  private:
    DataLoadSave& _store;
};

}  // namespace duskveil
