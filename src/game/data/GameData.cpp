/*
 * Ties the player's data to the item catalogue and keeps a single live instance in a file-level
 * pointer. Construction registers the instance, then gives the catalogue its store; destruction
 * withdraws it.
 */
#include "game/data/GameData.h"

#include "engine/core/Log.h"
#include "game/data/GameSettings.h"

namespace duskveil {
namespace {

GameData* g_current = nullptr;

}  // namespace

GameData::GameData(DataLoadSave& store)
    : UserGameProgressData(store),
      BattleSessionData(*this),
      _store(store),
      _settings(GameSettings::Current()) {
    // A duplicate returns before touching the catalogue, so the items keep the store the first
    // instance attached.
    if (g_current != nullptr) {
        engine::log::Error("GameData: duplicate instance");
        return;
    }
    g_current = this;
    if (GameSettings* settings = _settings.Get()) {
        settings->OpenableItems.AttachStore(&store);
    } else {
        engine::log::Error("GameData: created before GameSettings; there is no item catalogue");
    }
}

GameData::~GameData() {
    // Destroying a rejected duplicate must leave the first instance registered.
    if (g_current == this) {
        g_current = nullptr;
    }
}

GameData* GameData::Current() {
    if (g_current == nullptr) {
        engine::log::Error("GameData: not created yet");
    }
    return g_current;
}

bool GameData::IsCreated() {
    return g_current != nullptr;
}

void GameData::InitOnAwake() {
    UserGameProgressData.ShopAndItems.InitOnAwake();
}

OpenableItems* GameData::openableItems() const {
    // Looked up on each call, since the settings component can go away first.
    GameSettings* settings = _settings.Get();
    return settings != nullptr ? &settings->OpenableItems : nullptr;
}

}  // namespace duskveil
