/*
 * Keeps sensors out of the solver and records how fast two bodies meet as their contact begins.
 */
#include "engine/physics/SimulationCallbacks.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

namespace engine {

bool SimulationCallbacks::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (a->IsSensor() || b->IsSensor()) {
        return false;
    }
    return b2ContactFilter::ShouldCollide(a, b);
}

void SimulationCallbacks::BeginContact(b2Contact* contact) {
    const b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocity();
    const b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocity();
    _begins.push_back({contact, va - vb});
}

const b2Vec2* SimulationCallbacks::RelativeVelocityAtBegin(const b2Contact* contact) const {
    for (const Begin& b : _begins) {
        if (b.contact == contact) {
            // Points into _begins, so it is valid only until the next BeginContact or Clear.
            return &b.relativeVelocity;
        }
    }
    return nullptr;
}

}  // namespace engine
