/*
 * Records the local pose of the physics bodies under the object at Awake and puts them back on
 * request. Both public calls go through Restore and differ only in the kinematic flag, so each use
 * starts from the same pose.
 */
#include "game/gameplay/enemies/DeadBodyPiece.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace duskveil {

void DeadBodyPiece::Awake() {
    // The root's own body is among them (self first).
    for (engine::Rigidbody* body : gameObject().GetComponentsInChildren<engine::Rigidbody>(true)) {
        body->SetKinematic(true);
        const engine::Transform& t = body->transform();
        // Local poses are relative to the parent, so child bodies return correctly wherever the
        // root has been placed.
        _bodies.push_back({body, {t.localPosition(), t.localRotation()}});
    }
}

void DeadBodyPiece::OnRenderFromCache() {
    Restore(false);
}

void DeadBodyPiece::OnResetToCache() {
    Restore(true);
}

void DeadBodyPiece::Restore(bool kinematic) {
    for (const BodyPose& pose : _bodies) {
        engine::Rigidbody* body = pose.body.Get();
        if (body == nullptr) {
            continue;
        }
        body->SetKinematic(kinematic);
        body->transform().SetLocalPosition(pose.start.Position);
        body->transform().SetLocalRotation(pose.start.Rotation);
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
}

}  // namespace duskveil
