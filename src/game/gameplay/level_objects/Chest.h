#pragma once

#include <functional>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/ContactListener.h"

namespace engine {
class Animator;
}

namespace duskveil {

// A chest. The hero walking into it during play opens it, once: the lid opens, the reveal
// sound plays, 1.3 s later the coins fly to the HUD's coin bar, and 0.8 s after that the
// chest's CoinsChest coins are in the stored balance (not in the level's earnings: the
// debriefing does not multiply them and a failed level keeps them). While the lid opens the
// hero cannot hide in a box.
class Chest : public engine::Component, public engine::ContactListener {
  public:
    static constexpr float kRevealToFlight = 1.3f;
    static constexpr std::string_view kAnimPlayedEvent = "Anim_OnChestAnimPlayed";

    engine::Ref<engine::Animator> Animator;

    bool played() const { return _played; }

    void PlayCoinsAdding();
    static void PlayUICoins(const glm::vec3& from);
    static void AddCoinsToBalance();
    void Anim_OnChestAnimPlayed();

    void OnTriggerEnter(engine::Collider& other) override;
    bool OnMessage(std::string_view name) override;

  protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }

  private:
    static int CoinsChest();
    static void After(float seconds, std::function<void()> step);

    bool _played = false;
};

}  // namespace duskveil
