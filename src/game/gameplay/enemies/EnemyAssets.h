#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Subsystem.h"

namespace engine {
struct AnimatorController;
}

namespace duskveil {

// What every enemy shares and only the content folder knows: the enemies' animator controller
// (content/anim/enemy.json). A world service with no frame work, added by
// EnemyFactory::RegisterEnemyTemplate.
class EnemyAssets : public engine::Subsystem {
  public:
    static constexpr const char* kAnimControllerFile = "anim/enemy.json";

    explicit EnemyAssets(std::shared_ptr<const engine::AnimatorController> controller)
        : _controller(std::move(controller)) {}

    // Reads the controller from the content folder; a failure is logged and leaves enemies
    // without animation (they then never attack).
    static std::shared_ptr<const engine::AnimatorController> LoadController(
        const std::filesystem::path& contentDir);

    const std::shared_ptr<const engine::AnimatorController>& AnimController() const { return _controller; }

  private:
    std::shared_ptr<const engine::AnimatorController> _controller;
};

}  // namespace duskveil
