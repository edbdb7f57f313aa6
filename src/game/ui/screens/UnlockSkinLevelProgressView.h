#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/ui/toolkit/UIElement.h"

namespace engine::ui {
class Sprite;
}

namespace duskveil {

// The skin screen's two world pictures: the world just finished and the one that comes next.
class UnlockSkinLevelProgressView : public UIElement {
  public:
    // Set in the template.
    engine::Ref<engine::ui::Sprite> leftIcon;
    engine::Ref<engine::ui::Sprite> rightIcon;

    UnlockSkinLevelProgressView& SetCurrentWorld(const std::string& icon);
    UnlockSkinLevelProgressView& SetNextWorld(const std::string& icon);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
};

}  // namespace duskveil
