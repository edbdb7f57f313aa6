/*
 * Copies the main camera's rotation onto its own object in LateUpdate; with no main camera the
 * last rotation stays.
 */
#include "game/gameplay/looks/FaceCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace duskveil {

void FaceCamera::LateUpdate() {
    if (const engine::Camera* camera = engine::Camera::FindMain(world())) {
        transform().SetRotation(camera->gameObject().transform().rotation());
    }
}

}  // namespace duskveil
