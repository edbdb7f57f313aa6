#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/gameplay/enemies/DetectableObjectType.h"

namespace duskveil {

class EyeDetector;

// Marks an object as something vision cones can see, and says what it is. A cone only
// recognises the marker on the very object that owns the collider it found.
class EyeDetectableObject : public engine::Component {
  public:
    EyeDetectableObject() = default;
    explicit EyeDetectableObject(DetectableObjectType type) : Type(type) {}

    DetectableObjectType Type = DetectableObjectType::ENEMY;
    // Cones that see this thing now (kept by the cones themselves).
    std::vector<engine::Ref<EyeDetector>> observers;

    bool IsObservedBy(const EyeDetector& cone) const;

  protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace duskveil
