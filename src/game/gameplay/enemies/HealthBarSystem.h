#pragma once

#include <unordered_map>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ecs/NodeList.h"
#include "engine/ecs/System.h"
#include "game/gameplay/enemies/HealthBarNode.h"

namespace engine {
class Camera;
namespace ui {
class UIRoot;
}
}  // namespace engine

namespace duskveil {

class Game;
class HealthBarController;

// Gives every character with a Health and HealthBarParameters a bar of the health-bar layer
// while its entity is in the engine, and every frame moves the bar over the character and sets
// its fill to the health left. The game flow pauses the layer (hides it) outside play; the bars
// keep moving meanwhile.
class HealthBarSystem : public engine::ecs::System {
  public:
    void AddedToEngine(engine::ecs::Engine& engine) override;
    void RemovedFromEngine(engine::ecs::Engine& engine) override;
    void Initialize() override;
    void Execute() override;

    // Hides (true) or shows (false) the whole layer.
    void Pause(bool isPaused);
    // A world point as a position relative to the UI root's centre, in UI units.
    glm::vec3 ConvertToUICoordinates(const glm::vec3& aWorldPosition) const;

    // The bar bound to a character's entity, -1 when none.
    int BarOf(const engine::GameObject& entity) const;

  private:
    HealthBarController* FindController();
    void OnNodeAdded(HealthBarNode& node);
    void OnNodeRemoved(HealthBarNode& node);

    engine::Ref<duskveil::Game> Game;
    engine::ecs::Engine* _engine = nullptr;
    engine::ecs::NodeList<HealthBarNode>* _healthBarNodes = nullptr;
    engine::Ref<engine::ui::UIRoot> _uiRoot;
    engine::Ref<engine::Camera> _worldCamera;
    HealthBarController* _healthBarController = nullptr;
    std::unordered_map<HealthBarNode*, int> _bidnings;
    engine::SubscriptionId _added = 0;
    engine::SubscriptionId _removed = 0;
};

}  // namespace duskveil
