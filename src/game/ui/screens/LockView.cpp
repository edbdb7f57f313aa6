/*
 * Slides a panel up from below its parent's bottom edge while the whole element fades in, and
 * reverses both to hide. _shown changes as soon as Show or Hide is called, while the object stays
 * active until the fade-out ends, so the two can differ for that time.
 */
#include "game/ui/screens/LockView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/ui/toolkit/UIWidgetExtension.h"

namespace duskveil {

namespace {

glm::vec3 WithY(const engine::ui::Widget& w, float y) {
    glm::vec3 p = w.transform().localPosition();
    p.y = y;
    return p;
}

}  // namespace

float LockView::ParentHeight() {
    const engine::ui::Widget* p = parent.Get();
    return p != nullptr ? p->height() : Height();
}

// Without a panel the height is 0, and Show and Hide skip the slide.
float LockView::PanelHeight() {
    const engine::ui::Widget* b = bottom.Get();
    return b != nullptr ? b->height() : 0.0f;
}

void LockView::Show() {
    _shown = true;
    SetActive(true);
    const float p = ParentHeight();
    const float h = PanelHeight();
    _tweenBottom.Kill();
    if (engine::ui::Widget* b = bottom.Get()) {
        // y counts from the parent's centre. With a parent 1000 high and a panel of 300 it goes
        // from -650, just out of sight, to -370, where its lower edge hangs 20 below the parent's.
        _tweenBottom = UIWidgetExtension::DoPosition(*b, WithY(*b, -p / 2 - h / 2),
                                                     WithY(*b, -p / 2 + h / 2 + kRestLift), kDuration)
                           .SetEase(engine::Ease::OutCubic);
    }
    _tweenAlpha.Kill();
    if (engine::ui::Widget* w = Widget()) {
        _tweenAlpha = UIWidgetExtension::DoAlpha(*w, 0.0f, 1.0f, kDuration).SetEase(engine::Ease::OutSine);
    }
}

void LockView::Hide() {
    // Asks for both, so a panel that is active but was never shown can still be hidden.
    if (!_shown && !Active()) {
        return;
    }
    _shown = false;
    const float p = ParentHeight();
    const float h = PanelHeight();
    _tweenBottom.Kill();
    if (engine::ui::Widget* b = bottom.Get()) {
        _tweenBottom =
            UIWidgetExtension::DoPosition(*b, WithY(*b, -p / 2 - h / 2), kDuration).SetEase(engine::Ease::OutCubic);
    }
    _tweenAlpha.Kill();
    // A reference rather than this, as the view may be destroyed before the fade ends.
    engine::Ref<LockView> self(this);
    if (engine::ui::Widget* w = Widget()) {
        _tweenAlpha = UIWidgetExtension::DoAlpha(*w, 0.0f, kDuration)
                          .SetEase(engine::Ease::OutCubic)
                          .OnComplete([self] {
                              // If Show was called meanwhile, the view must stay on.
                              if (LockView* view = self.Get(); view != nullptr && !view->_shown) {
                                  view->SetActive(false);
                              }
                          });
    } else {
        // With no widget there is no fade to wait for.
        SetActive(false);
    }
}

void LockView::SetDescription(std::string text) {
    if (engine::ui::Label* label = lblDescription.Get()) {
        label->SetText(std::move(text));
    }
}

}  // namespace duskveil
