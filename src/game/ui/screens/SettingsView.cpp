/*
 * Slides the settings panel up from below the screen and back down, and passes taps on as the
 * view's own events. Show and Hide move the panel between two heights worked out from the view's
 * current height, and UpdateVisual puts it in place again when the layout is updated while it
 * rests. The view decides nothing about the settings: it hands the tapped toggle on to whoever
 * listens.
 */
#include "game/ui/screens/SettingsView.h"

#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/ui/screens/SettingsToggle.h"
#include "game/ui/toolkit/UIButtonTrigger.h"
#include "game/ui/toolkit/UIWidgetExtension.h"

namespace duskveil {

namespace {

// Keeps x and z, so the slide changes the panel's height on screen and nothing else.
glm::vec3 AtY(const engine::ui::Widget& w, float y) {
    glm::vec3 p = w.transform().localPosition();
    p.y = y;
    return p;
}

}  // namespace

std::string SettingsView::VersionText() const {
    return "Ver " + BuildState::ApplicationVersion() + " (build " + buildState.buildVersion + ")";
}

// At rest the panel stands on the bottom edge, above the home indicator; hidden, a whole panel
// height below it.
float SettingsView::PanelShownY() {
    const engine::ui::Widget* panel = bottomRef.Get();
    const float h = panel != nullptr ? panel->height() : 0.0f;
    // The result is the panel's centre. With a view 1792 high, a bottom inset of 34 and a panel of
    // 600 it is -896 + 34 + 300 = -562, which puts the lower edge at -862, 34 above the view's
    // bottom.
    return -Height() / 2 + SafeInsets().bottom + h / 2;
}

float SettingsView::PanelHiddenY() {
    const engine::ui::Widget* panel = bottomRef.Get();
    const float h = panel != nullptr ? panel->height() : 0.0f;
    // With the same numbers the centre is at -1496 and the top edge at -1196, 300 below the view's
    // bottom, so no part of the panel shows.
    return -Height() / 2 - h;
}

void SettingsView::Show() {
    ModalView::Show();
    if (engine::ui::Label* version = lblVersion.Get()) {
        version->SetText(VersionText());
    }
    _tweenBottom.Kill();
    if (engine::ui::Widget* panel = bottomRef.Get()) {
        _tweenBottom =
            UIWidgetExtension::DoPosition(*panel, AtY(*panel, PanelHiddenY()), AtY(*panel, PanelShownY()), kDuration)
                .SetEase(engine::Ease::OutSine);
    }
}

void SettingsView::Hide() {
    ModalView::Hide();
    _tweenBottom.Kill();
    if (engine::ui::Widget* panel = bottomRef.Get()) {
        _tweenBottom = UIWidgetExtension::DoPosition(*panel, AtY(*panel, PanelHiddenY()), kDuration)
                           .SetEase(engine::Ease::InSine);
    }
}

void SettingsView::UpdateVisual(glm::vec2 aScreenSize, float aScale) {
    ScreenView::UpdateVisual(aScreenSize, aScale);
    engine::ui::Widget* panel = bottomRef.Get();
    // A hidden panel must not be put in its shown place, and a running slide would overwrite a
    // position set here, so only a resting, visible panel is moved.
    if (panel != nullptr && Active() && !_tweenBottom.IsActive()) {
        panel->transform().SetLocalPosition(AtY(*panel, PanelShownY()));
    }
}

void SettingsView::AddHandlers() {
    engine::Ref<SettingsView> self(this);
    if (UIButtonTrigger* close = btnClose.Get()) {
        _closeClick = close->EventClick.Subscribe([self] {
            if (SettingsView* view = self.Get()) {
                view->EventClose.Raise();
            }
        });
    }
    if (UIButtonTrigger* privacy = btnPrivacyPolicy.Get()) {
        _privacyClick = privacy->EventClick.Subscribe([self] {
            if (SettingsView* view = self.Get()) {
                view->EventPrivacyPolicy.Raise();
            }
        });
    }
    if (SettingsToggle* sounds = tglSounds.Get()) {
        // The toggle is passed along by reference, so the controller sets the very switch that was
        // tapped without looking it up.
        _soundsChange = sounds->EventChange.Subscribe([self](SettingsToggle& toggle) {
            if (SettingsView* view = self.Get()) {
                view->EventSounds.Raise(toggle);
            }
        });
    }
    if (SettingsToggle* vibro = tglVibro.Get()) {
        _vibroChange = vibro->EventChange.Subscribe([self](SettingsToggle& toggle) {
            if (SettingsView* view = self.Get()) {
                view->EventVibro.Raise(toggle);
            }
        });
    }
}

void SettingsView::RemoveHandlers() {
    // Mirrors AddHandlers source by source: a control subscribed there needs its own stored id and
    // its own block here.
    if (UIButtonTrigger* close = btnClose.Get()) {
        close->EventClick.Unsubscribe(_closeClick);
    }
    if (UIButtonTrigger* privacy = btnPrivacyPolicy.Get()) {
        privacy->EventClick.Unsubscribe(_privacyClick);
    }
    if (SettingsToggle* sounds = tglSounds.Get()) {
        sounds->EventChange.Unsubscribe(_soundsChange);
    }
    if (SettingsToggle* vibro = tglVibro.Get()) {
        vibro->EventChange.Unsubscribe(_vibroChange);
    }
}

}  // namespace duskveil
