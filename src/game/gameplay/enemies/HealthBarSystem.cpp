/*
 * Binds health-bar nodes to bar numbers handed out by the menu's HealthBarController, and keeps
 * those bars up to date. Node events fill and empty the _bidnings map, and Execute walks it,
 * turning each character's world position into UI units and passing that on with the health share.
 * AddedToEngine must come first, as it sets the engine pointer through which FindController looks
 * for the controller.
 */
#include "game/gameplay/enemies/HealthBarSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ecs/Engine.h"
#include "engine/ecs/Injector.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"
#include "game/frame/Game.h"
#include "game/frame/Menu.h"
#include "game/ui/screens/HealthBarController.h"

namespace duskveil {

void HealthBarSystem::AddedToEngine(engine::ecs::Engine& engine) {
    if (engine::ecs::Injector* injector = engine::ecs::Injector::Global()) {
        Game = injector->Resolve<duskveil::Game>();
    }
    _engine = &engine;
    _bidnings.clear();
    _healthBarNodes = &engine.GetNodeList<HealthBarNode>();
    // Subscribed before the walk over existing nodes below; the check for an already bound node in
    // OnNodeAdded keeps a node met twice from taking two bars.
    _added = _healthBarNodes->OnNodeAdded().Subscribe([this](HealthBarNode& node) { OnNodeAdded(node); });
    _removed =
        _healthBarNodes->OnNodeRemoved().Subscribe([this](HealthBarNode& node) { OnNodeRemoved(node); });
    if (duskveil::Game* game = Game.Get()) {
        engine::GameObject* root = game->UIRoot();
        _uiRoot = root != nullptr ? root->GetComponent<engine::ui::UIRoot>() : nullptr;
        _worldCamera = engine::Camera::FindMain(game->world());
    }
    // Characters already in the engine get their bars now.
    for (HealthBarNode& node : *_healthBarNodes) {
        OnNodeAdded(node);
    }
}

void HealthBarSystem::RemovedFromEngine(engine::ecs::Engine& engine) {
    (void)engine;
    // The handlers capture this system, so they must be gone before it lets go of the node list.
    // The check covers a removal with no list held.
    if (_healthBarNodes != nullptr) {
        _healthBarNodes->OnNodeAdded().Unsubscribe(_added);
        _healthBarNodes->OnNodeRemoved().Unsubscribe(_removed);
    }
    _healthBarNodes = nullptr;
    _engine = nullptr;
    _healthBarController = nullptr;
    _bidnings.clear();
}

void HealthBarSystem::Initialize() {
    FindController();
}

// Looks the controller up on demand and caches it, so a controller that joins the menu later is
// found by a later call. Once the system has left the engine, _engine is null and so is the
// result.
HealthBarController* HealthBarSystem::FindController() {
    if (_healthBarController == nullptr && _engine != nullptr) {
        Menu* menu = _engine->Get<Menu>();
        if (menu != nullptr && menu->ContainsController<HealthBarController>()) {
            _healthBarController = menu->GetController<HealthBarController>();
        }
    }
    return _healthBarController;
}

void HealthBarSystem::Pause(bool isPaused) {
    if (HealthBarController* controller = FindController()) {
        isPaused ? controller->HideView() : controller->ShowView();
    }
}

void HealthBarSystem::OnNodeAdded(HealthBarNode& node) {
    HealthBarController* controller = FindController();
    const HealthBarParameters* parameters = node.Get<HealthBarParameters>();
    // Asking for a second bar for a bound node would overwrite the first number, and that bar
    // could then no longer be released.
    if (controller == nullptr || parameters == nullptr || _bidnings.count(&node) != 0) {
        return;
    }
    _bidnings[&node] = controller->GetBar(parameters->kind);
}

void HealthBarSystem::OnNodeRemoved(HealthBarNode& node) {
    const auto it = _bidnings.find(&node);
    if (it == _bidnings.end()) {
        return;
    }
    if (HealthBarController* controller = FindController()) {
        controller->ReleaseBar(it->second);
    }
    // The binding goes even when no controller is there to take the bar back, because the node
    // pointer must not stay as a key after removal.
    _bidnings.erase(it);
}

// The map is keyed by node, not by entity, so this is a linear search.
int HealthBarSystem::BarOf(const engine::GameObject& entity) const {
    for (const auto& [node, bar] : _bidnings) {
        if (node->entity() == &entity) {
            return bar;
        }
    }
    return -1;
}

void HealthBarSystem::Execute() {
    HealthBarController* controller = FindController();
    if (controller == nullptr) {
        return;
    }
    for (const auto& [node, bar] : _bidnings) {
        engine::GameObject* entity = node->entity();
        const Health* health = node->Get<Health>();
        const HealthBarParameters* parameters = node->Get<HealthBarParameters>();
        if (entity == nullptr || health == nullptr || parameters == nullptr) {
            continue;
        }
        const glm::vec3 world = entity->transform().position() + parameters->offset;
        // The share is passed on unclamped: 3 of 4 gives 0.75, and health below zero gives a
        // negative value. A zero maximum gives 0 instead of a division by zero.
        const float value = health->maxHealth != 0 ? static_cast<float>(health->CurrentHealth()) /
                                                         static_cast<float>(health->maxHealth)
                                                   : 0.0f;
        controller->UpdateBar(bar, value, ConvertToUICoordinates(world));
    }
}

// The screen in UI units is as tall as the root's active height and as wide as the aspect
// gives, the same size the resize handler reports; the result is relative to its centre.
glm::vec3 HealthBarSystem::ConvertToUICoordinates(const glm::vec3& aWorldPosition) const {
    const engine::ui::UIRoot* root = _uiRoot.Get();
    const engine::Camera* camera = _worldCamera.Get();
    if (root == nullptr || camera == nullptr) {
        return glm::vec3(0.0f);
    }
    const glm::ivec2 pixels = root->screenSize();
    // A screen without width or height would make the divisions below meaningless, so the point
    // falls back to the centre.
    if (pixels.x <= 0 || pixels.y <= 0) {
        return glm::vec3(0.0f);
    }
    const float w = static_cast<float>(pixels.x);
    const float h = static_cast<float>(pixels.y);
    const glm::vec3 viewport = camera->WorldToViewportPoint(aWorldPosition, w / h);
    const float a = root->activeHeight();
    // Scales pixels to UI units, rounding up. A 1600 by 800 screen with active height 400 becomes
    // 800 by 400 units. A viewport point of (0.75, 0.5) then lands at 600 - 400 = 200 across and
    // 200 - 200 = 0 up.
    const float width = std::ceil(a / h * w);
    const float height = std::ceil(a / h * h);
    return {viewport.x * width - width / 2.0f, viewport.y * height - height / 2.0f, 0.0f};
}

}  // namespace duskveil
