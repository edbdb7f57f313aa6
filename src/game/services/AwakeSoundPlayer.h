#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

namespace duskveil {

// Starts its audio source each time it becomes enabled, when the sound setting is on (a sound
// that belongs to an object appearing: a door, an effect).
class AwakeSoundPlayer : public engine::Component {
  public:
    engine::Ref<engine::AudioSource> Audio;

  protected:
    void OnEnable() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace duskveil
