#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UIEventReceiver.h"
#include "game/ui/screens/ShopItemData.h"
#include "game/ui/toolkit/UIElement.h"

namespace engine::ui {
class Sprite;
}

namespace duskveil {

// One cell of the shop's pager. Its touches go to the pager (which tells a tap from a swipe); it
// shows its item locked (the locked cell, nothing else), owned (the picture) or in use (the picture
// with the frame and the tick), and plays its unlock and its tap.
class ShopScrollListItem : public UIElement, public engine::ui::UIEventReceiver {
  public:
    static constexpr float kAnimDuration = 0.25f;

    engine::Event<ShopScrollListItem*> EventDown;
    engine::Event<ShopScrollListItem*> EventUp;
    // Screen pixels the finger moved while down on this item.
    engine::Event<glm::vec2> EventDrag;

    // Set in the template.
    std::string defaultBackgroundName;
    std::string lockedBackgroundName;
    engine::Ref<engine::ui::Sprite> background;
    engine::Ref<engine::ui::Sprite> icon;
    engine::Ref<engine::ui::Sprite> selection;
    engine::Ref<engine::ui::Sprite> mark;
    engine::Ref<engine::ui::Sprite> lockIcon;
    // A flash of light that plays when the item is gained.
    engine::Ref<engine::ui::Sprite> unlockEffectRef;

    void Bind(const ShopItemData& data);
    int ItemIndex() const { return _itemIndex; }
    bool IsLocked() const { return _isLocked; }
    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool selected);
    // From locked to owned, with a pop and the flash; nothing for an item not locked.
    void PlayUnlock();
    void PlayTouch();

    void OnPress(bool pressed) override;
    void OnDrag(glm::vec2 deltaPixels) override;

  private:
    void ShowState();

    int _itemIndex = 0;
    bool _isLocked = true;
    bool _isSelected = false;
    engine::TweenHandle _tweenScale;
    engine::TweenHandle _tweenMark;
    engine::TweenHandle _tweenFlash;
};

}  // namespace duskveil
