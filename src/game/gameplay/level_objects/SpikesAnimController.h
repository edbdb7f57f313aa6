#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace duskveil {

class Spikes;

// Sits on the object that carries the spike animation when that is not the Spikes object
// itself, and forwards the animation's end event to its Spikes.
class SpikesAnimController : public engine::Component {
  public:
    static constexpr std::string_view kAnimEndedEvent = "OnAnimEnded";

    engine::Ref<duskveil::Spikes> Spikes;

    void OnAnimEnded();
    bool OnMessage(std::string_view name) override;

  protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace duskveil
