#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/flow/WorldPalette.h"

namespace duskveil {

// On the root of a level: when the level comes in, it gives the scene's light and the main
// camera's background the colours of the level's world. The light and the camera belong to
// the start scene and stay; the next level sets its own colours.
class LevelAmbience : public engine::Component {
  public:
    explicit LevelAmbience(const WorldPalette& palette)
        : _background(palette.background), _light(palette.light) {}

  protected:
    void OnEnable() override;
    bool WantsUpdates() const override { return false; }

  private:
    glm::vec4 _background;
    WorldPalette::Light _light;
};

}  // namespace duskveil
