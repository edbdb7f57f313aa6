#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

namespace engine {
class Animator;
}

namespace duskveil {

// Times a spike trap: a wait of DelayInSeconds, then one play of the spike animation, whose end
// event starts the next wait. The spikes deal no damage themselves: the kill volume rides on
// the blades the animation moves (SpikeBlades).
class Spikes : public engine::Component {
  public:
    static constexpr std::string_view kPlaySpikes = "PlaySpikes";
    static constexpr std::string_view kEmptyState = "Empty";
    static constexpr std::string_view kAnimEndEvent = "OnAnimEnd";

    float DelayInSeconds = 2.0f;
    engine::Ref<engine::Animator> Animator;

    // One wait, then one stroke; the handle replaces the running one.
    void SpikesDelayPlay();
    // The stroke's end event, sent to the Spikes object itself (or forwarded by its
    // SpikesAnimController when the animation sits on another object).
    void OnAnimEnd();
    bool OnMessage(std::string_view name) override;

  protected:
    void Awake() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

  private:
    void Strike();

    engine::TaskHandle _delay;
};

}  // namespace duskveil
