#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/data/AbilitySlotKind.h"
#include "game/ui/toolkit/UIElement.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class Sprite;
class Widget;
}  // namespace ui
}  // namespace engine

namespace duskveil {

class TextLoader;
class UIButtonTrigger;

// One kind on a reel's symbol strip.
struct SlotItem {
    AbilitySlotKind kind = AbilitySlotKind::Coins;
    std::string spriteName;
    std::string backgroundName;
    std::string textKey;  // the reel's title once it has stopped on this kind
};

// One symbol sprite of a reel's pool, shown while it is used.
struct SpriteItem {
    AbilitySlotKind kind = AbilitySlotKind::Coins;
    engine::Ref<engine::ui::Sprite> sprite;
    int index = -1;  // the strip position it shows

    bool IsUsed() const { return _isUsed; }
    void SetIsUsed(bool used);

  private:
    bool _isUsed = false;
};

// One reel of the ability roulette: a window onto a strip of every kind's symbol, repeated
// `pages` times, that spins and stops on the kind chosen beforehand (the outcome is fixed before
// the spin; the reel only shows it). Stopped, it shows its title and can be tapped; a tap takes
// its kind. A taken reel shows a frame, a tick and a glow; an untaken one can show the video
// icon that says a further pick costs a video.
class HorizontalSlotView : public UIElement {
  public:
    static constexpr float kTitleDuration = 0.25f;
    static constexpr float kTitleRise = 24.0f;
    static constexpr float kSelectDuration = 0.25f;
    static constexpr float kBindDuration = 0.25f;
    static constexpr float kSpinMin = 1.0f;
    static constexpr float kSpinMax = 2.0f;

    engine::Event<HorizontalSlotView&> EventAnimationComplete;
    engine::Event<HorizontalSlotView&> EventSelect;

    // Set in the template.
    engine::Ref<UIButtonTrigger> triggerRef;
    engine::Ref<engine::ui::Sprite> background;
    engine::Ref<engine::ui::Label> lblTitle;
    engine::Ref<engine::ui::Sprite> adIcon;
    // The touch area; it takes touches only while the title shows.
    engine::Ref<engine::ui::Widget> btnCollider;
    std::string spritePrefab;  // resource path of one symbol sprite
    engine::Ref<engine::GameObject> container;
    float interval = 220.0f;  // symbol spacing
    int pages = 4;            // how many times the strip repeats
    int poolCount = 4;        // symbol sprites; at least as many as can show at once
    float scrollOffset = 0.0f;
    float scrollY = 0.0f;
    float windowHeight = 300.0f;  // the reel's visible height
    float titleRestY = 0.0f;
    engine::Ease easing = engine::Ease::OutQuart;
    std::vector<SlotItem> slots;
    engine::Ref<engine::ui::Sprite> selection;
    engine::Ref<engine::ui::Sprite> selectionMark;
    engine::Ref<engine::ui::Widget> selectionGlow;
    engine::Ref<engine::ui::Sprite> selectEffect;

    // Shows the kind at rest (a short scroll to it) with its background and title text.
    void BindData(AbilitySlotKind kind);
    // Spins to the kind it holds.
    void Spin();
    // Spins one to three full turns and stops on `target`.
    void Spin(AbilitySlotKind target);
    bool IsSpinning() const { return _tweenScroll.IsActive(); }
    void ShowAd(bool visible);
    bool IsAdShown() const;
    void ShowTitle(bool visible);
    bool IsTitleShown() const { return _isTitleShown; }
    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool selected);
    AbilitySlotKind Kind() const { return _kind; }

    // The symbols drawn now, for tests and tools: which kind sits where in the window.
    const std::vector<SpriteItem>& Symbols() const { return _sprites; }

  protected:
    void Awake() override;
    void Update() override;
    bool WantsUpdates() const override { return true; }
    void OnDestroy() override;

  private:
    int IndexOf(AbilitySlotKind kind) const;
    void WarnMissing(AbilitySlotKind kind) const;
    // RandomRangeInt: both ends included, each at half the weight of the inner values.
    int RandomRangeInt(int lo, int hi);
    void DrawStrip();
    SpriteItem* TakeSprite();
    void FadeSelectionPart(engine::ui::Widget& part, bool visible, engine::TweenHandle& slot);

    AbilitySlotKind _kind = AbilitySlotKind::Coins;
    bool _isSelected = false;
    bool _isTitleShown = false;
    std::vector<SpriteItem> _sprites;
    engine::Ref<TextLoader> _texts;
    engine::SubscriptionId _click = 0;
    engine::TweenHandle _tweenScroll;
    engine::TweenHandle _tweenTitleY;
    engine::TweenHandle _tweenTitleAlpha;
    engine::TweenHandle _tweenSelection;
    engine::TweenHandle _tweenMark;
    engine::TweenHandle _tweenGlow;
    engine::TweenHandle _tweenEffect;
    engine::TweenHandle _tweenAd;
};

}  // namespace duskveil
