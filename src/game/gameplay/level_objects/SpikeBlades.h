#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
}

namespace duskveil {

// The blades of a spike trap and their kill volume. The floor is simulated flat, so blades
// that rise out of it cannot meet a character by height: the stroke's events switch the
// volume's trigger on while the blades stand out of the floor ("OnBladesUp") and off when they
// have sunk back ("OnBladesDown"). A character standing on the plate when the blades come up is
// hit, since a trigger that appears over a collider reports the entry.
class SpikeBlades : public engine::Component {
  public:
    static constexpr std::string_view kUpEvent = "OnBladesUp";
    static constexpr std::string_view kDownEvent = "OnBladesDown";

    engine::Ref<engine::Collider> Volume;

    bool AreUp() const { return _up; }
    bool OnMessage(std::string_view name) override;

  protected:
    void Awake() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

  private:
    void SetUp(bool up);

    bool _up = false;
};

}  // namespace duskveil
