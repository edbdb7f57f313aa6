#pragma once

#include <vector>

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

namespace engine {

// What the physics world hooks into the solver. Nothing here calls game
// code: contacts are only recorded during the step and delivered after it,
// so that handlers never see half-updated bodies and may destroy anything.
class SimulationCallbacks : public b2ContactFilter, public b2ContactListener {
  public:
    struct Begin {
        b2Contact* contact;
        b2Vec2 relativeVelocity;  // body A's velocity minus body B's, before the solver acts
    };

    // Triggers are found by the world's own overlap pass (so kinematic and
    // static pairs report too); the solver never makes contacts for them.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;

    void Clear() { _begins.clear(); }
    // The velocity recorded when the contact began during the last step, or nullptr.
    const b2Vec2* RelativeVelocityAtBegin(const b2Contact* contact) const;

  private:
    std::vector<Begin> _begins;
};

}  // namespace engine
