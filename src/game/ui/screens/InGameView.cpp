/*
 * Runs the moving parts of the HUD: the counters, the attack cooldown, the ring that marks a
 * possible attack, and the bars that slide in and out. Update advances the counters, the cooldown
 * and the ring's pulse, while slides and fades are left to tweens, whose old handle is killed
 * before a new movement takes its slot. Button clicks are subscribed when a button is shown,
 * dropped when it is hidden, and leave the view as events. Callbacks hold a Ref and check it,
 * because they can run after their target is gone.
 */
#include "game/ui/screens/InGameView.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ecs/Injector.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/services/TextLoader.h"
#include "game/ui/screens/InGameProgress.h"
#include "game/ui/toolkit/NumberText.h"
#include "game/ui/toolkit/UIButtonTrigger.h"
#include "game/ui/toolkit/UISpriteExtension.h"
#include "game/ui/toolkit/UIWidgetExtension.h"
#include "game/ui/toolkit/ViewPosition.h"

namespace duskveil {

namespace {

constexpr float kBarTargetShift = 64.0f;

// Whole numbers with thousands separators and at least two digits ("05", "1,250").
void SetLabel(const engine::Ref<engine::ui::Label>& label, std::string text) {
    if (engine::ui::Label* l = label.Get()) {
        l->SetText(std::move(text));
    }
}

// Like its neighbours, skips an empty Ref, so a template that lacks a part and a callback whose
// object is gone need no checks of their own.
void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) {
        o->SetActive(active);
    }
}

template <class T>
void SetWidgetActive(const engine::Ref<T>& widget, bool active) {
    if (T* w = widget.Get()) {
        w->gameObject().SetActive(active);
    }
}

glm::vec3 WithX(const engine::Transform& t, float x) {
    glm::vec3 p = t.localPosition();
    p.x = x;
    return p;
}

glm::vec3 WithY(const engine::Transform& t, float y) {
    glm::vec3 p = t.localPosition();
    p.y = y;
    return p;
}

// A local position of (x, 0) that keeps the object's draw layer.
glm::vec3 AtX(const engine::Transform& t, float x) {
    return {x, 0.0f, t.localPosition().z};
}

}  // namespace

// ---- creation -----------------------------------------------------------------------------

void InGameView::Inject(engine::ecs::Injector& injector) {
    ScreenView::Inject(injector);
    _textLoader = injector.Resolve<TextLoader>();
}

void InGameView::Awake() {
    ScreenView::Awake();
    topRestOffset = kTopRestOffset;
    bottomRestOffset = kBottomRestOffset;
    engine::Ref<InGameView> self(this);
    // The label follows the number the counter reports while it runs, so it can trail behind the
    // target that Cash returns.
    _coins.OnChangeDisplay([self](int value) {
        if (InGameView* view = self.Get()) {
            SetLabel(view->lblCashbar,
                     NumberText::Grouped(value, 2, NumberText::Separator(view->_textLoader.Get())));
        }
    });
    _keys.OnChangeDisplay([self](int value) {
        if (InGameView* view = self.Get()) {
            SetLabel(view->lblKeybar, std::to_string(value));
        }
    });
    // The parts start hidden; each Show method switches on its own.
    SetWidgetActive(cashbarContainer, false);
    SetWidgetActive(keybarContainer, false);
    SetWidgetActive(restartContainer, false);
    SetWidgetActive(progress, false);
    // One slot per button, matched by index; an empty slot means that the button's click is not
    // subscribed.
    _attackClicks.assign(attackButtons.size(), std::nullopt);
    for (const AttackButtonItem& item : attackButtons) {
        SetObjectActive(item.rootTransform, false);
        SetWidgetActive(item.sprBorder, false);
        SetWidgetActive(item.sprWave, false);
    }
}

void InGameView::OnDestroy() {
    ScreenView::OnDestroy();
    _coins.Release();
    _keys.Release();
}

void InGameView::EnsureVisible() {
    // Only switches on. Hiding one part leaves the view object active, since other parts may still
    // be up.
    if (!gameObject().activeSelf()) {
        SetActive(true);
    }
}

// ---- counters -------------------------------------------------------------------------------

int InGameView::Cash() const {
    // Rounded, not truncated: a float just below a whole number would otherwise read one too low.
    return static_cast<int>(std::lround(_coins.Value()));
}

void InGameView::SetCash(int value) {
    _coins.Value(static_cast<float>(value));
}

int InGameView::Keys() const {
    return static_cast<int>(std::lround(_keys.Value()));
}

void InGameView::SetKeys(int value) {
    _keys.Value(static_cast<float>(value));
}

// ---- every frame ------------------------------------------------------------------------------

void InGameView::Update() {
    const float dt = world().time().deltaTime;
    _coins.Execute(dt);
    _keys.Execute(dt);
    RunCooldown(dt);
    RunPulse(dt);
}

// A cooldown of zero or less shows a full button at once, but still runs through the next Update,
// so EventColdownEnd is raised for it as well.
void InGameView::SetCooldown(float aValue) {
    _couldown = aValue;
    _couldownTotal = aValue;
    _animateCouldown = true;
    SetFill(aValue > 0.0f ? 0.0f : 1.0f);
}

void InGameView::RunCooldown(float dt) {
    if (!_animateCouldown) {
        return;
    }
    _couldown -= dt;
    const bool over = _couldown <= 0.0f;
    // With a total of 2 seconds and 0.5 left, the fill is 1 - 0.5 / 2 = 0.75. The end is set to
    // exactly 1, because the time left may have dropped below zero by then.
    SetFill(over || _couldownTotal <= 0.0f ? 1.0f : 1.0f - _couldown / _couldownTotal);
    if (over) {
        // Cleared before the event is raised; the other way round, a cooldown started by a
        // listener would be switched off again here.
        _animateCouldown = false;
        EventColdownEnd.Raise();
    }
}

void InGameView::SetFill(float amount) {
    for (const AttackButtonItem& item : attackButtons) {
        const engine::GameObject* root = item.rootTransform.Get();
        // Goes by the active root and not by a place, so the fill reaches whichever button is on
        // screen and leaves hidden ones alone.
        if (root == nullptr || !root->activeSelf()) {
            continue;
        }
        if (engine::ui::Sprite* fill = item.sprFill.Get()) {
            fill->SetFillAmount(amount);
        }
    }
}

void InGameView::OnAttackPressed() {
    // The time left stays at zero or below after a cooldown has run out, and ShowAttackButton
    // resets it to zero, so this one test covers both an ended cooldown and one that was never
    // started.
    if (_couldown <= 0.0f) {
        EventAttack.Raise();
    }
}

// ---- the "attack possible" ring ---------------------------------------------------------------

void InGameView::SetAttackActivity(bool aValue, AttackButtonPlace aPlace) {
    if (aValue == _attackActivity) {
        return;
    }
    _attackActivity = aValue;
    const AttackButtonItem item = GetAttackButton(aPlace);
    // Kept in members because RunPulse and SendWave need them on later frames; GetAttackButton
    // returns a copy, whose references are empty when no button has that place.
    _currentBorder = item.sprBorder;
    _currentWave = item.sprWave;
    engine::ui::Sprite* ring = _currentBorder.Get();
    _tweenBorder.Kill();
    _tweenBorderAlpha.Kill();
    // Without a ring there is no tween whose end could switch the pulse, so the flag is set
    // directly. RunPulse can still send waves then.
    if (ring == nullptr) {
        _animateBorder = aValue;
        return;
    }
    engine::Ref<InGameView> self(this);
    if (aValue) {
        ring->gameObject().SetActive(true);
        // An earlier fade-out may have left the ring transparent.
        ring->SetAlpha(1.0f);
        // StartPulse waits for the end of this pop-in, because RunPulse writes the same scale that
        // the tween animates.
        _tweenBorder = UISpriteExtension::DoScale(*ring, glm::vec3(0.0f), glm::vec3(1.0f), kRingDuration)
                           .SetEase(engine::Ease::OutBack)
                           .OnComplete([self] {
                               if (InGameView* view = self.Get()) {
                                   view->StartPulse();
                               }
                           });
        return;
    }
    _tweenBorderAlpha = UISpriteExtension::DoAlpha(*ring, 0.0f, kRingDuration).SetEase(engine::Ease::OutSine);
    _tweenBorder = UISpriteExtension::DoScale(*ring, glm::vec3(0.0f), kRingDuration)
                       .SetEase(engine::Ease::OutSine)
                       .OnComplete([self] {
                           if (InGameView* view = self.Get()) {
                               view->StopPulse();
                               SetWidgetActive(view->_currentBorder, false);
                           }
                       });
}

void InGameView::StartPulse() {
    _animateBorder = true;
}

void InGameView::StopPulse() {
    _animateBorder = false;
}

void InGameView::RunPulse(float dt) {
    if (!_animateBorder) {
        return;
    }
    if (engine::ui::Sprite* ring = _currentBorder.Get()) {
        engine::Transform& t = ring->transform();
        glm::vec3 euler = t.localEulerAngles();
        euler.z += kRingTurnDegreesPerSecond * dt;
        t.SetLocalEulerAngles(euler);
        // The swing runs on the physics step, as the wobble of the toolkit does.
        _timeBorder += world().time().fixedDeltaTime;
        // With the default offset 1 and amplitude 0.25 the scale swings between 0.75 and 1.25. The
        // time is not reset between pulses, so the swing resumes at the phase where it stopped.
        t.SetLocalScale(glm::vec3(borderOffset + std::cos(_timeBorder * borderSpeed) * borderAmplitude));
    }
    // _waveInterval is the time left until the next wave, waveInterval the pause set in the
    // template. The countdown starts at zero, so the very first pulse sends a wave at once.
    _waveInterval -= dt;
    if (_waveInterval <= 0.0f) {
        SendWave();
        _waveInterval = waveInterval;
    }
}

void InGameView::SendWave() {
    engine::ui::Sprite* wave = _currentWave.Get();
    if (wave == nullptr) {
        return;
    }
    wave->gameObject().SetActive(true);
    // With a pause shorter than the 0.5 seconds a wave takes, the previous wave is still running
    // here and has to give up the sprite first.
    _tweenWave.Kill();
    _tweenWaveAlpha.Kill();
    _tweenWave = UISpriteExtension::DoScale(*wave, glm::vec3(1.0f), glm::vec3(kWaveScale), kWaveDuration)
                     .SetEase(engine::Ease::OutSine);
    // The callback keeps this sprite and does not read _currentWave, which may belong to another
    // button by the time the fade ends.
    engine::Ref<engine::ui::Sprite> target(wave);
    _tweenWaveAlpha = UISpriteExtension::DoAlpha(*wave, 1.0f, 0.0f, kWaveDuration)
                          .SetEase(engine::Ease::InSine)
                          .OnComplete([target] { SetWidgetActive(target, false); });
}

// ---- showing and hiding the parts ---------------------------------------------------------------

void InGameView::SubscribeAttack(AttackButtonItem& item) {
    // The index comes from the item's address, so the item must be an element of attackButtons
    // itself; a copy, such as GetAttackButton returns, would give a meaningless index.
    const std::size_t index = static_cast<std::size_t>(&item - attackButtons.data());
    UIButtonTrigger* trigger = item.trigger.Get();
    // A filled slot means the click is already wired. A second subscription would call
    // OnAttackPressed twice for each press.
    if (trigger == nullptr || _attackClicks[index].has_value()) {
        return;
    }
    engine::Ref<InGameView> self(this);
    _attackClicks[index] = trigger->EventClick.Subscribe([self] {
        if (InGameView* view = self.Get()) {
            view->OnAttackPressed();
        }
    });
}

void InGameView::UnsubscribeAttack(AttackButtonItem& item) {
    const std::size_t index = static_cast<std::size_t>(&item - attackButtons.data());
    if (!_attackClicks[index].has_value()) {
        return;
    }
    if (UIButtonTrigger* trigger = item.trigger.Get()) {
        trigger->EventClick.Unsubscribe(*_attackClicks[index]);
    }
    // Emptied even when the trigger is gone, so that the next show can subscribe again.
    _attackClicks[index].reset();
}

void InGameView::ShowAttackButton(bool aVisible, AttackButtonKind aKind, AttackButtonPlace aPlace) {
    // Searched here and not through GetAttackButton, because the subscription methods need the
    // element and not a copy.
    AttackButtonItem* item = nullptr;
    for (AttackButtonItem& candidate : attackButtons) {
        if (candidate.place == aPlace) {
            item = &candidate;
            break;
        }
    }
    if (item == nullptr || item->IsEmpty()) {
        return;
    }
    // Keeps one slot per button if the list has changed in size since Awake; slots that remain
    // keep their subscriptions.
    _attackClicks.resize(attackButtons.size());
    const float w = Width();
    const float h = Height();
    // The bar that carries the button at this place. Without one, a button being shown simply
    // appears, with no slide.
    engine::ui::Widget* bar = aPlace == AttackButtonPlace::Bottom  ? bottom.Get()
                              : aPlace == AttackButtonPlace::Right ? right.Get()
                                                                   : nullptr;
    engine::Ref<engine::GameObject> root = item->rootTransform;
    if (aVisible) {
        EnsureVisible();
        // A button that is shown is ready at once: a cooldown still running is dropped, and
        // EventColdownEnd is not raised for it.
        _couldown = 0.0f;
        _animateCouldown = false;
        const AttackButtonState state = GetAttackButtonState(aKind);
        for (engine::ui::Sprite* face : {item->sprFill.Get(), item->sprBackgound.Get()}) {
            // A kind without an entry in attackStates gives an empty name, and the button then
            // keeps the sprites it has.
            if (face != nullptr && !state.spriteName.empty()) {
                face->SetSpriteName(state.spriteName);
            }
        }
        if (engine::ui::Sprite* fill = item->sprFill.Get()) {
            fill->SetFillAmount(1.0f);
        }
        SubscribeAttack(*item);
        root->SetActive(true);
        _tweenAttackButton.Kill();
        if (bar == nullptr) {
            return;
        }
        engine::Transform& t = bar->transform();
        if (aPlace == AttackButtonPlace::Bottom) {
            // Positions count from the view's centre, so the bar starts just below the lower edge:
            // with a view 1280 high and a bar of 200, at -640 - 100 = -740.
            _tweenAttackButton = UIWidgetExtension::DoPosition(*bar, WithY(t, -h / 2 - bar->height() / 2),
                                                               WithY(t, BottomShownY()), kAttackSlideDuration)
                                     .SetEase(engine::Ease::OutCubic);
        } else {
            _tweenAttackButton = UIWidgetExtension::DoPosition(*bar, WithX(t, w / 2 + bar->width() / 2),
                                                               WithX(t, RightShownX()), kAttackSlideDuration)
                                     .SetEase(engine::Ease::OutCubic);
        }
        return;
    }
    // Unsubscribed before the slide, so a press on the departing button no longer attacks.
    UnsubscribeAttack(*item);
    _tweenAttackButton.Kill();
    if (bar == nullptr) {
        return;
    }
    engine::Transform& t = bar->transform();
    const glm::vec3 away = aPlace == AttackButtonPlace::Bottom
                               ? WithY(t, -h / 2 - bar->height() / 2)
                               : WithX(t, w / 2 + bar->width() / 2 + kRightRestOffset);
    // Gives no start position, unlike the slide in: the bar leaves from where it is, so hiding it
    // halfway through its arrival causes no jump. The root stays active until the end, or the
    // button would vanish before it has moved.
    _tweenAttackButton = UIWidgetExtension::DoPosition(*bar, away, kAttackSlideDuration)
                             .SetEase(engine::Ease::InCubic)
                             .OnComplete([root] { SetObjectActive(root, false); });
}

void InGameView::SlideContainer(const engine::Ref<engine::ui::Widget>& container, engine::TweenHandle& slot,
                                bool visible) {
    engine::ui::Widget* c = container.Get();
    if (c == nullptr) {
        return;
    }
    engine::Transform& t = c->transform();
    slot.Kill();
    if (visible) {
        // Comes before the container is switched on: Awake hides the containers, so it would undo
        // that if it first ran afterwards.
        EnsureVisible();
        c->gameObject().SetActive(true);
        // The slide runs from one container width to the right back to x = 0, for example from 200
        // to 0. A container already in view starts over from the right as well.
        t.SetLocalPosition(AtX(t, c->width()));
        slot =
            UIWidgetExtension::DoPosition(*c, AtX(t, 0.0f), kBarSlideDuration).SetEase(engine::Ease::OutSine);
        return;
    }
    slot = UIWidgetExtension::DoPosition(*c, AtX(t, c->width()), kBarSlideDuration)
               .SetEase(engine::Ease::InSine)
               .OnComplete([container] { SetWidgetActive(container, false); });
}

void InGameView::ShowCashbar(bool aVisible) {
    SlideContainer(cashbarContainer, _tweenCashbar, aVisible);
}

void InGameView::ShowKeybar(bool aVisible) {
    SlideContainer(keybarContainer, _tweenKeybar, aVisible);
}

void InGameView::ShowRestartButton(bool aVisible) {
    SlideContainer(restartContainer, _tweenRestart, aVisible);
    SubscribeRestart(aVisible);
}

void InGameView::SubscribeRestart(bool on) {
    UIButtonTrigger* button = btnRestart.Get();
    // Compares the wanted state with the present one, so repeated shows wire the click once and
    // repeated hides remove it once.
    if (button == nullptr || on == _restartClick.has_value()) {
        return;
    }
    if (!on) {
        button->EventClick.Unsubscribe(*_restartClick);
        _restartClick.reset();
        return;
    }
    engine::Ref<InGameView> self(this);
    _restartClick = button->EventClick.Subscribe([self] {
        if (InGameView* view = self.Get()) {
            view->EventRestart.Raise();
        }
    });
}

void InGameView::ShowProgress(bool aVisible) {
    InGameProgress* dots = progress.Get();
    if (dots == nullptr) {
        return;
    }
    engine::Transform& t = dots->transform();
    const float width = dots->Width();
    _tweenProgress.Kill();
    engine::ui::Widget* widget = dots->Widget();
    if (widget == nullptr) {
        return;
    }
    if (aVisible) {
        EnsureVisible();
        dots->gameObject().SetActive(true);
        // The dots come from the left, opposite to the bars: from minus their own width to x = 0.
        _tweenProgress =
            UIWidgetExtension::DoPosition(*widget, AtX(t, -width), AtX(t, 0.0f), kAttackSlideDuration)
                .SetEase(engine::Ease::OutCubic);
        return;
    }
    engine::Ref<InGameProgress> target(dots);
    _tweenProgress = UIWidgetExtension::DoPosition(*widget, AtX(t, -width), kAttackSlideDuration)
                         .SetEase(engine::Ease::InCubic)
                         .OnComplete([target] { SetWidgetActive(target, false); });
}

// ---- layout -----------------------------------------------------------------------------------

void InGameView::UpdateVisual(glm::vec2 aScreenSize, float aScale) {
    (void)aScreenSize;
    (void)aScale;
    // The view follows the root through its anchor; the bars follow the edges of the safe area.
    // A bar that a slide is moving is left to the slide, which ends at the same place.
    FitBarsToSafeArea();
    if (engine::ui::Widget* w = top.Get()) {
        w->transform().SetLocalPosition(WithY(w->transform(), TopShownY()));
    }
    // The bottom and right bars share one tween handle, so a slide of either leaves both alone
    // here. Otherwise both go to their shown places even if their button is hidden; its inactive
    // root keeps it out of sight, and the next show starts the bar from outside again.
    if (_tweenAttackButton.IsActive()) {
        return;
    }
    if (engine::ui::Widget* w = bottom.Get()) {
        w->transform().SetLocalPosition(WithY(w->transform(), BottomShownY()));
    }
    if (engine::ui::Widget* w = right.Get()) {
        w->transform().SetLocalPosition(WithX(w->transform(), RightShownX()));
    }
}

float InGameView::RightShownX() {
    const engine::ui::Widget* w = right.Get();
    const float width = w != nullptr ? w->width() : 0.0f;
    // With a view 720 wide, a right inset of 30 and a bar of 160, this gives 360 - 30 - 80 + 10 =
    // 260. A missing bar counts as having no width.
    return Width() / 2 - SafeInsets().right - width / 2 + kRightRestOffset;
}

// ---- look-ups ------------------------------------------------------------------------------------

AttackButtonItem InGameView::GetAttackButton(AttackButtonPlace aPlace) const {
    for (const AttackButtonItem& item : attackButtons) {
        if (item.place == aPlace) {
            return item;
        }
    }
    return {};
}

AttackButtonState InGameView::GetAttackButtonState(AttackButtonKind aKind) const {
    for (const AttackButtonState& state : attackStates) {
        if (state.kind == aKind) {
            return state;
        }
    }
    return {};
}

glm::vec3 InGameView::BarPosition(const engine::ui::Widget& bar) {
    // The shift is subtracted after the conversion, so it is measured in this view's units and not
    // in those of the bar's parents.
    return PositionInView(bar.gameObject(), gameObject()) - glm::vec3(kBarTargetShift, 0.0f, 0.0f);
}

}  // namespace duskveil
