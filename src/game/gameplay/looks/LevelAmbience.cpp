/*
 * On enabling, gives the world's directional light and main camera the colours stored from the
 * palette; whichever is not found is skipped, and nothing here restores the old colours.
 */
#include "game/gameplay/looks/LevelAmbience.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"

namespace duskveil {

void LevelAmbience::OnEnable() {
    engine::World& world = gameObject().world();
    if (auto* light = world.FindObjectOfType<engine::DirectionalLight>()) {
        light->SetColor(_light.colour);
        light->SetAmbient(_light.ambient);
    }
    if (engine::Camera* camera = engine::Camera::FindMain(world)) {
        camera->SetClearColor(_background);
    }
}

}  // namespace duskveil
