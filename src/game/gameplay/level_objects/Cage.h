#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/ContactListener.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
}  // namespace engine

namespace duskveil {

class HostageController;
class HostagesHandler;

// A hostage's cage. The hero walking into its zone during play opens it with a key; with no
// key it asks for the free-hostage offer instead and stays closed (and asks again each time the
// hero comes back). While the hero stands in the zone the hide-in-box ability keeps off.
class Cage : public engine::Component, public engine::ContactListener {
  public:
    static constexpr std::string_view kOpened = "opened";

    // Raised each time the cage asks for the offer.
    engine::Event<Cage*> OnOfferAsked;

    engine::Ref<engine::GameObject> keyBubble;
    engine::Ref<HostageController> hostageInCage;
    engine::Ref<engine::Animator> animator;
    engine::Ref<HostagesHandler> hostagesHandler;
    // The bars that keep the hero out while the cage is closed.
    engine::Ref<engine::Collider> bars;

    bool opened() const { return _opened; }

    // Opens the cage and frees its hostage; nothing when already open. Called from the zone
    // with a key in hand, and after a successful video of the offer.
    void FreeHostage();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }

  private:
    bool _opened = false;
};

}  // namespace duskveil
