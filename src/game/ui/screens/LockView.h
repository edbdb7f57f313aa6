#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/toolkit/UIElement.h"

namespace engine::ui {
class Label;
class Widget;
}  // namespace engine::ui

namespace duskveil {

// The panel over a shop page that is not open yet ("Unlocks at level 31"): it slides up from
// below its parent's bottom edge and fades in, and back.
class LockView : public UIElement {
  public:
    static constexpr float kDuration = 0.5f;
    static constexpr float kRestLift = -20.0f;

    // Set in the template.
    engine::Ref<engine::ui::Widget> parent;
    engine::Ref<engine::ui::Widget> bottom;
    engine::Ref<engine::ui::Label> lblDescription;

    void Show();
    void Hide();
    void SetDescription(std::string text);
    bool IsShown() const { return _shown; }

  private:
    float ParentHeight();
    float PanelHeight();

    bool _shown = false;
    engine::TweenHandle _tweenBottom;
    engine::TweenHandle _tweenAlpha;
};

}  // namespace duskveil
