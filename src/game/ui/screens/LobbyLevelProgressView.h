#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/ui/screens/InGameProgress.h"

namespace engine::ui {
class Sprite;
}

namespace duskveil {

// The level-start screen's strip: one dot per level of the world, the levels done, the level
// about to be played and the ones to come, centred on its offset, with the current world's
// picture on the left and the next world's on the right. Value is the level's index in its
// world plus 1, Total the world's level count.
class LobbyLevelProgressView : public InGameProgress {
  public:
    // Set in the template.
    engine::Ref<engine::ui::Sprite> leftIcon;
    engine::Ref<engine::ui::Sprite> rightIcon;
    // The widest the dots may spread (centre of the first to centre of the last); a world with
    // more levels than fit at `interval` packs its dots closer. 0: no limit.
    float maxSpan = 0.0f;

    LobbyLevelProgressView();

    LobbyLevelProgressView& Show();
    LobbyLevelProgressView& Hide();
    // The sprite names of the current and the next world's pictures.
    LobbyLevelProgressView& SetCurrentWorld(const std::string& iconName);
    LobbyLevelProgressView& SetNextWorld(const std::string& iconName);

  protected:
    glm::vec3 FirstDotPosition() const override;
    float DotInterval() const override;
};

}  // namespace duskveil
