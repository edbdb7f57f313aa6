#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Object.h"
#include "game/ui/toolkit/UIElement.h"

namespace engine::ui {
class Sprite;
}

namespace duskveil {

// One dot of a progress strip (the HUD's kill counter, the level strip of the level-start
// screen). Its kind picks its colour from the template's table.
class InGameProgressDot : public UIElement {
  public:
    enum class DotKind : int {
        Active = 0,    // kill done
        Current = 1,   // the latest kill
        Inactive = 2,  // still to do
    };
    struct KindColor {
        DotKind kind = DotKind::Active;
        glm::vec4 color{1.0f};
    };

    // Filled in the template; a kind without an entry keeps the colour it has.
    std::vector<KindColor> colors;

    DotKind Kind() const { return _kind; }
    void SetKind(DotKind kind);

    engine::ui::Sprite* DotSprite();

  protected:
    void Awake() override;

  private:
    DotKind _kind = DotKind::Inactive;
    engine::Ref<engine::ui::Sprite> _sprite;
};

}  // namespace duskveil
