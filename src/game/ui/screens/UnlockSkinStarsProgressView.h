#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Object.h"
#include "game/ui/toolkit/UIElement.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace duskveil {

// One star per hostage saved in the level, under a caption. The stars not earned stay in their
// places, dim, so the row reads as "two of three".
class UnlockSkinStarsProgressView : public UIElement {
  public:
    // Set in the template.
    engine::Ref<engine::ui::Label> hostagesText;
    std::vector<engine::Ref<engine::ui::Sprite>> starsSprites;
    glm::vec4 litColor{1.0f};
    glm::vec4 dimColor{1.0f, 1.0f, 1.0f, 0.3f};

    // Lights the first `count` stars; a count beyond the row lights the whole row and no more.
    void SetStarsCount(int count);
    void DisableAllStars();
    int LitStars() const { return _lit; }
    void SetCaption(std::string text);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

  private:
    int _lit = 0;
};

}  // namespace duskveil
