#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/frame/BuildState.h"
#include "game/ui/toolkit/ModalView.h"

namespace engine::ui {
class Label;
class Widget;
}  // namespace engine::ui

namespace duskveil {

class SettingsToggle;
class UIButtonTrigger;

// The settings over the lobby: a panel that slides up from below the screen over a dimmed
// background, with the sound and vibration switches, the privacy policy, the version and a
// close button. Its buttons play no tap sound.
class SettingsView : public ModalView {
  public:
    engine::Event<> EventClose;
    engine::Event<> EventPrivacyPolicy;
    engine::Event<SettingsToggle&> EventSounds;
    engine::Event<SettingsToggle&> EventVibro;

    // Set in the template (backgroundRef comes from ModalView).
    engine::Ref<engine::ui::Widget> bottomRef;
    BuildState buildState = BuildState::Current();
    engine::Ref<UIButtonTrigger> btnClose;
    engine::Ref<UIButtonTrigger> btnPrivacyPolicy;
    engine::Ref<SettingsToggle> tglSounds;
    engine::Ref<SettingsToggle> tglVibro;
    engine::Ref<engine::ui::Label> lblVersion;

    void Show() override;
    void Hide() override;
    void UpdateVisual(glm::vec2 aScreenSize, float aScale) override;

    // "Ver <application version> (build <build number>)".
    std::string VersionText() const;
    // The panel's resting and off-screen y for the view's present height.
    float PanelShownY();
    float PanelHiddenY();

  protected:
    void AddHandlers() override;
    void RemoveHandlers() override;

  private:
    engine::TweenHandle _tweenBottom;
    engine::SubscriptionId _closeClick = 0;
    engine::SubscriptionId _privacyClick = 0;
    engine::SubscriptionId _soundsChange = 0;
    engine::SubscriptionId _vibroChange = 0;
};

}  // namespace duskveil
