#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace duskveil {

// Older authoring of the level markers: the same two markers as BaseLevel, hidden the same way
// when the component is created. Nothing reads them; kept so that levels carrying it load.
class HeroSpawnPoint : public engine::Component {
  public:
    engine::Ref<engine::GameObject> HeroSpawnTransform;
    engine::Ref<engine::GameObject> StartLevelCameraTransform;

  protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace duskveil
