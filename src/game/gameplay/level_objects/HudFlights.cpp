#include "game/gameplay/level_objects/HudFlights.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"
#include "game/frame/MenuControllers.h"
#include "game/ui/screens/FlyingCoinsController.h"
#include "game/ui/screens/FlyingKeysController.h"
#include "game/ui/screens/InGameController.h"
#include "game/ui/toolkit/WorldToUI.h"

namespace duskveil {

namespace {

// The flying panels fill the UI root, centred on it: the level object's place on screen, as the
// main camera shows it, is where the items start in the panel.
glm::vec3 OnScreen(InGameController& hud, const glm::vec3& worldFrom) {
    InGameView* view = hud.View();
    if (view == nullptr) {
        return glm::vec3(0.0f);
    }
    engine::World& world = view->gameObject().world();
    engine::GameObject* rootObject = world.Find("UI Root");
    const auto* root = rootObject != nullptr ? rootObject->GetComponent<engine::ui::UIRoot>() : nullptr;
    const engine::Camera* camera = engine::Camera::FindMain(world);
    return root != nullptr && camera != nullptr ? WorldToUIPoint(*camera, *root, worldFrom) : glm::vec3(0.0f);
}

}  // namespace

void HudFlights::FlyKey(const glm::vec3& worldFrom) {
    InGameController* hud = FindMenuController<InGameController>();
    FlyingKeysController* keys = FindMenuController<FlyingKeysController>();
    if (hud != nullptr && keys != nullptr) {
        keys->SpawnKeys(1, OnScreen(*hud, worldFrom), hud->GetKeyBarPosition());
    }
}

void HudFlights::FlyCoins(int amount, const glm::vec3& worldFrom) {
    InGameController* hud = FindMenuController<InGameController>();
    FlyingCoinsController* coins = FindMenuController<FlyingCoinsController>();
    if (hud != nullptr && coins != nullptr && amount > 0) {
        coins->SpawnCoins(amount, OnScreen(*hud, worldFrom), hud->GetCashBarPosition());
    }
}

}  // namespace duskveil
