#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace duskveil {

// The animation of a task's object (a terminal, a shelf), held still until an enemy does the task.
class QuestAnimController : public engine::Component {
  public:
    engine::Event<> OnCompleteAnimation;

    void Play();
    // The clip's last event.
    void OnPlayed() { OnCompleteAnimation.Raise(); }
    bool OnMessage(std::string_view name) override;

  protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }

  private:
    engine::Ref<engine::Animator> _animator;
};

}  // namespace duskveil
