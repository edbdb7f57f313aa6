/*
 * Draws one reel as a window onto an endless strip and animates it by changing a single number,
 * scrollY. BindData and Spin start a tween that writes scrollY, and Update lays out the pooled
 * sprites from it, so neither has to touch the symbols itself. When a spin tween ends, the reel
 * raises EventAnimationComplete; its owner answers with ShowTitle(true), which also opens the
 * touch area, and a tap then raises EventSelect. Title, video icon and selection parts run on
 * their own tween handles, and each handle is killed before a new tween takes it over.
 */
#include "game/ui/screens/HorizontalSlotView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ecs/Injector.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/frame/A.h"
#include "game/frame/ObjectFactory.h"
#include "game/services/TextLoader.h"
#include "game/ui/toolkit/UIButtonTrigger.h"
#include "game/ui/toolkit/UILabelExtension.h"
#include "game/ui/toolkit/UIWidgetExtension.h"

namespace duskveil {

// Switches the sprite's object along with the flag, so a pool entry that is free is also
// invisible.
void SpriteItem::SetIsUsed(bool used) {
    _isUsed = used;
    if (engine::ui::Sprite* s = sprite.Get()) {
        s->gameObject().SetActive(used);
    }
}

// ---- creation -------------------------------------------------------------------------------

void HorizontalSlotView::Awake() {
    UIElement::Awake();
    if (engine::ecs::Injector* injector = engine::ecs::Injector::Global()) {
        _texts = injector->Resolve<TextLoader>();
    }
    engine::Ref<HorizontalSlotView> self(this);
    if (UIButtonTrigger* trigger = triggerRef.Get()) {
        _click = trigger->EventClick.Subscribe([self] {
            if (HorizontalSlotView* reel = self.Get()) {
                reel->EventSelect.Raise(*reel);
            }
        });
    }
    engine::GameObject* parent = container.Get();
    for (int i = 0; i < poolCount && parent != nullptr; ++i) {
        auto* symbol = ObjectFactory::Create<engine::ui::Sprite>(world(), spritePrefab, parent);
        if (symbol == nullptr) {
            break;  // the factory has named the missing template
        }
        SpriteItem item;
        item.sprite = symbol;
        // A new symbol starts out free and hidden; DrawStrip switches on the ones it needs.
        item.SetIsUsed(false);
        _sprites.push_back(item);
    }
    if (engine::ui::Widget* touch = btnCollider.Get()) {
        // Taps stay off until ShowTitle(true), so a reel can't be taken before its result shows.
        touch->SetTouchable(false);
    }
    // Strip index 0 starts at the rest position.
    scrollY = scrollOffset;
}

void HorizontalSlotView::OnDestroy() {
    if (UIButtonTrigger* trigger = triggerRef.Get()) {
        trigger->EventClick.Unsubscribe(_click);
    }
}

// ---- binding and spinning -------------------------------------------------------------------

int HorizontalSlotView::IndexOf(AbilitySlotKind kind) const {
    // Gives the first match, or -1 for a kind that is not on this strip; both callers check for
    // that before indexing slots.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].kind == kind) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void HorizontalSlotView::WarnMissing(AbilitySlotKind kind) const {
    A::Warning("[HorizontalScrollView] Slot `{0}` not found!", std::string(ToName(kind)));
}

// An unknown kind leaves the reel as it was, with only a warning. This scroll has no completion
// handler, so binding never raises EventAnimationComplete and is not mistaken for a spin that
// ended.
void HorizontalSlotView::BindData(AbilitySlotKind kind) {
    const int a = IndexOf(kind);
    if (a < 0) {
        WarnMissing(kind);
        return;
    }
    _kind = kind;
    const SlotItem& item = slots[static_cast<std::size_t>(a)];
    if (engine::ui::Sprite* back = background.Get()) {
        back->SetSpriteName(item.backgroundName);
    }
    if (engine::ui::Label* title = lblTitle.Get()) {
        const TextLoader* texts = _texts.Get();
        // Without a text loader the raw key is shown as the title.
        title->SetText(texts != nullptr ? texts->Get(item.textKey) : item.textKey);
    }
    // Two live tweens would both write scrollY, so the earlier scroll or spin has to go first.
    // Symbol a rests when scrollY is scrollOffset - interval * a: with offset 0, interval 220 and
    // a = 2 that is -440.
    _tweenScroll.Kill();
    _tweenScroll = engine::TweenManager::Of(world())
                       .To<float>([this] { return scrollY; }, [this](float y) { scrollY = y; },
                                  scrollOffset - interval * static_cast<float>(a), kBindDuration)
                       .SetTarget(*this);
}

void HorizontalSlotView::Spin() {
    Spin(_kind);
}

int HorizontalSlotView::RandomRangeInt(int lo, int hi) {
    const float u = world().random().Value();
    // Rounding to nearest gives the ends half a step each. For lo 1 and hi 3, u below 0.25 gives
    // 1, from 0.25 up to 0.75 gives 2, and from 0.75 gives 3.
    return lo + static_cast<int>(std::lround(u * static_cast<float>(hi - lo)));
}

void HorizontalSlotView::Spin(AbilitySlotKind target) {
    const int a = IndexOf(target);
    const int n = static_cast<int>(slots.size());
    float end = scrollOffset;
    if (a >= 0) {
        // With 4 pages this is 1 to 3 full turns. Adding n * turns changes the distance but not
        // the symbol: for n = 5, a = 2 and 3 turns the reel stops at index 17, and 17 % 5 is 2
        // again. At interval 220 and offset 0 the end is -3740.
        const int turns = RandomRangeInt(1, pages - 1);
        end = scrollOffset - interval * static_cast<float>(a + n * turns);
    } else {
        WarnMissing(target);
        // A kind missing from the strip still gets a spin of at least one turn, ending on a random
        // symbol, so the completion event is raised and a roulette counting stops is not left
        // waiting.
        end = scrollOffset - interval * static_cast<float>(RandomRangeInt(n, n * (pages - 1)));
    }
    // Each spin starts from index 0, so the distance depends only on the target and the turns, and
    // scrollY does not keep growing from spin to spin.
    scrollY = scrollOffset;
    _kind = target;
    // Drawn per reel, so the reels of one row usually stop at different moments.
    const float duration = world().random().Range(kSpinMin, kSpinMax);
    engine::Ref<HorizontalSlotView> self(this);
    _tweenScroll.Kill();
    _tweenScroll = engine::TweenManager::Of(world())
                       .To<float>([this] { return scrollY; }, [this](float y) { scrollY = y; }, end, duration)
                       .SetEase(easing)
                       .SetTarget(*this)
                       .OnComplete([self] {
                           if (HorizontalSlotView* reel = self.Get()) {
                               reel->EventAnimationComplete.Raise(*reel);
                           }
                       });
}

// ---- drawing --------------------------------------------------------------------------------

void HorizontalSlotView::Update() {
    // Redrawn on every update from the current scrollY, whether or not a tween is running.
    DrawStrip();
}

SpriteItem* HorizontalSlotView::TakeSprite() {
    // Hands out the first free entry without marking it; the caller must call SetIsUsed(true)
    // before asking for the next, or it gets the same one.
    for (SpriteItem& item : _sprites) {
        if (!item.IsUsed()) {
            return &item;
        }
    }
    return nullptr;
}

// The strip is `slots` repeated; symbol i sits at y = interval * i + scrollY, so the symbol the
// reel stops on rests at scrollOffset. Symbols whose cell overlaps the window are drawn (the
// clipping window hides the overhang); the strip repeats both ways, so a reel at rest on the
// first kind still shows a neighbour below it.
void HorizontalSlotView::DrawStrip() {
    // The whole pool is released first and handed out afresh, so a symbol that has left the window
    // gives its sprite back.
    for (SpriteItem& item : _sprites) {
        item.SetIsUsed(false);
    }
    const int n = static_cast<int>(slots.size());
    // An empty strip would make the modulo below divide by zero, and the index range needs a
    // positive interval.
    if (n == 0 || interval <= 0.0f) {
        return;
    }
    // A symbol is visible while its centre is within half a window plus half a cell of the middle.
    // With height 300 and interval 220 the reach is 260: at scrollY 0 indices -1 to 1 are drawn,
    // at -440 indices 1 to 3.
    const float reach = windowHeight / 2 + interval / 2;
    const int first = static_cast<int>(std::ceil((-reach - scrollY) / interval));
    const int last = static_cast<int>(std::floor((reach - scrollY) / interval));
    for (int i = first; i <= last; ++i) {
        SpriteItem* item = TakeSprite();
        if (item == nullptr) {
            return;  // the pool is smaller than the window needs
        }
        // In C++ the remainder of a negative index is negative or zero, so n is added and the
        // remainder taken again: with n = 5, index -1 gives 4, the last slot.
        const SlotItem& slot = slots[static_cast<std::size_t>(((i % n) + n) % n)];
        item->kind = slot.kind;
        item->index = i;
        item->SetIsUsed(true);
        engine::ui::Sprite& sprite = *item->sprite;
        // The name is set only when it differs, so a reel at rest does not set it again on every
        // update.
        if (sprite.spriteName() != slot.spriteName) {
            sprite.SetSpriteName(slot.spriteName);
        }
        sprite.transform().SetLocalPosition({0.0f, interval * static_cast<float>(i) + scrollY, 0.0f});
    }
}

// ---- title, video icon, selection -----------------------------------------------------------

void HorizontalSlotView::ShowTitle(bool visible) {
    // The flag and the touch area change even when the reel has no label, so such a reel can still
    // be tapped.
    _isTitleShown = visible;
    if (engine::ui::Widget* touch = btnCollider.Get()) {
        touch->SetTouchable(visible);
    }
    engine::ui::Label* title = lblTitle.Get();
    if (title == nullptr) {
        return;
    }
    _tweenTitleY.Kill();
    _tweenTitleAlpha.Kill();
    if (visible) {
        // The title rises into place: with titleRestY 0 it moves from y = -24 to 0 and keeps its
        // x. Hiding only fades it, since the next showing sets the start position again.
        const glm::vec3 rest{title->transform().localPosition().x, titleRestY, 0.0f};
        _tweenTitleY = UILabelExtension::DoPosition(*title, rest - glm::vec3(0.0f, kTitleRise, 0.0f), rest,
                                                    kTitleDuration)
                           .SetEase(engine::Ease::OutBack);
        _tweenTitleAlpha =
            UILabelExtension::DoAlpha(*title, 0.0f, 1.0f, kTitleDuration).SetEase(engine::Ease::OutSine);
    } else {
        _tweenTitleAlpha = UILabelExtension::DoAlpha(*title, 0.0f, kTitleDuration).SetEase(engine::Ease::InSine);
    }
}

void HorizontalSlotView::ShowAd(bool visible) {
    engine::ui::Sprite* icon = adIcon.Get();
    if (icon == nullptr) {
        return;
    }
    _tweenAd.Kill();
    // A taken reel refuses the icon whatever the caller asks for.
    if (visible && !_isSelected) {
        icon->gameObject().SetActive(true);
        _tweenAd = UIWidgetExtension::DoScale(*icon, glm::vec3(0.0f), glm::vec3(1.0f), kSelectDuration)
                       .SetEase(engine::Ease::OutBack);
    } else {
        icon->gameObject().SetActive(false);
    }
}

bool HorizontalSlotView::IsAdShown() const {
    const engine::ui::Sprite* icon = adIcon.Get();
    return icon != nullptr && icon->gameObject().activeSelf();
}

// Each part fades (or shrinks) away and is switched off when its tween ends.
void HorizontalSlotView::FadeSelectionPart(engine::ui::Widget& part, bool visible, engine::TweenHandle& slot) {
    // Killing first matters when a part is selected again during its fade-out: the old tween's end
    // would otherwise switch it off. For a visible part this only activates the object;
    // SetSelected then starts the appearing tween in the same handle.
    slot.Kill();
    if (visible) {
        part.gameObject().SetActive(true);
        return;
    }
    engine::Ref<engine::GameObject> object(&part.gameObject());
    slot = UIWidgetExtension::DoAlpha(part, 0.0f, kSelectDuration).SetEase(engine::Ease::InSine).OnComplete([object] {
        if (engine::GameObject* o = object.Get()) {
            o->SetActive(false);
        }
    });
}

void HorizontalSlotView::SetSelected(bool selected) {
    // The previous state is kept so that selecting a reel already taken does not play the burst
    // again.
    const bool was = _isSelected;
    _isSelected = selected;
    if (selected) {
        ShowAd(false);
    }
    if (engine::ui::Sprite* frame = selection.Get()) {
        FadeSelectionPart(*frame, selected, _tweenSelection);
        if (selected) {
            _tweenSelection =
                UIWidgetExtension::DoAlpha(*frame, 0.0f, 1.0f, kSelectDuration).SetEase(engine::Ease::InSine);
        }
    }
    if (engine::ui::Sprite* mark = selectionMark.Get()) {
        FadeSelectionPart(*mark, selected, _tweenMark);
        if (selected) {
            // The last deselection faded the mark to alpha 0, and it now appears by scale alone,
            // so its alpha has to be restored or it would grow unseen.
            mark->SetAlpha(1.0f);
            _tweenMark = UIWidgetExtension::DoScale(*mark, glm::vec3(0.0f), glm::vec3(1.0f), kSelectDuration)
                             .SetEase(engine::Ease::OutBack);
        }
    }
    if (engine::ui::Widget* glow = selectionGlow.Get()) {
        _tweenGlow.Kill();
        if (selected) {
            glow->gameObject().SetActive(true);
            _tweenGlow = UIWidgetExtension::DoScale(*glow, glm::vec3(0.0f), glm::vec3(1.0f), kSelectDuration)
                             .SetEase(engine::Ease::OutBack);
        } else if (glow->gameObject().activeSelf()) {
            // The glow leaves by shrinking, not fading, so it doesn't go through
            // FadeSelectionPart. The Ref lets the end handler cope with an object destroyed
            // meanwhile.
            engine::Ref<engine::GameObject> object(&glow->gameObject());
            _tweenGlow = UIWidgetExtension::DoScale(*glow, glm::vec3(0.0f), kSelectDuration)
                             .SetEase(engine::Ease::InSine)
                             .OnComplete([object] {
                                 if (engine::GameObject* o = object.Get()) {
                                     o->SetActive(false);
                                 }
                             });
        }
    }
    // The burst of rays that marks the moment of taking.
    if (engine::ui::Sprite* burst = selectEffect.Get(); burst != nullptr && selected && !was) {
        _tweenEffect.Kill();
        burst->gameObject().SetActive(true);
        // Growth and fade both last 2 * 0.25 = 0.5, so the end of the fade can switch the burst
        // off for both.
        UIWidgetExtension::DoScale(*burst, glm::vec3(0.3f), glm::vec3(1.4f), 2 * kSelectDuration)
            .SetEase(engine::Ease::OutCubic);
        engine::Ref<engine::GameObject> object(&burst->gameObject());
        _tweenEffect = UIWidgetExtension::DoAlpha(*burst, 1.0f, 0.0f, 2 * kSelectDuration)
                           .SetEase(engine::Ease::InSine)
                           .OnComplete([object] {
                               if (engine::GameObject* o = object.Get()) {
                                   o->SetActive(false);
                               }
                           });
    }
}

}  // namespace duskveil
