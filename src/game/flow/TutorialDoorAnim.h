#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace duskveil {

// The tutorial level's door: stands still until the hero's first kill, then opens (its
// animator is enabled and plays the opening).
class TutorialDoorAnim : public engine::Component {
  public:
    engine::Ref<engine::Animator> animator;

  protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

  private:
    void OnMakeKill();
    void Unsubscribe();

    engine::Ref<engine::Component> _hero;
    engine::SubscriptionId _subscription = 0;
};

}  // namespace duskveil
