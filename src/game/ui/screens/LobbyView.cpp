/*
 * Moves the lobby's parts: the left panel's slide, the fading buttons, the swinging hand and the
 * badge on the shop button. Two task sequences, _tm for the hand and _tmAttention for the badge's
 * wave, advance as Update pumps them, and each starts itself again when it completes. Show starts
 * the hand's cycle, while ShowShopAttention starts and stops the badge's. Clicks on the two
 * buttons go out as EventOptions and EventShop.
 */
#include "game/ui/screens/LobbyView.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/ui/toolkit/UIButtonTrigger.h"
#include "game/ui/toolkit/UISpriteExtension.h"
#include "game/ui/toolkit/UIWidgetExtension.h"

namespace duskveil {

namespace {

// An empty reference is skipped, so a template may leave the badge's parts out.
template <class T>
void SetObjectActive(const engine::Ref<T>& part, bool active) {
    if (T* p = part.Get()) {
        p->gameObject().SetActive(active);
    }
}

// Keeps y and z as they are, so a slide moves the panel sideways only.
glm::vec3 WithX(const engine::ui::Widget& w, float x) {
    glm::vec3 p = w.transform().localPosition();
    p.x = x;
    return p;
}

}  // namespace

void LobbyView::Awake() {
    ScreenView::Awake();
    // Set after the base's Awake, so these values stand over whatever it may have put there.
    topRestOffset = kTopRestOffset;
    bottomRestOffset = kBottomRestOffset;
    SetObjectActive(sprAttention, false);
    SetObjectActive(sprAttentionWave, false);
}

// ---- showing and hiding ------------------------------------------------------------------------

float LobbyView::LeftShownX() {
    // x counts from the centre. With a width of 828 and a panel 260 wide this gives -414 + 130 +
    // 10 = -274, the panel's left edge 10 units inside the screen's.
    const engine::ui::Widget* l = left.Get();
    return l != nullptr ? -Width() / 2 + l->width() / 2 + kLeftRestOffset : 0.0f;
}

// Half a panel beyond the left edge: -414 - 130 = -544 for the same sizes, just out of sight.
float LobbyView::LeftHiddenX() {
    const engine::ui::Widget* l = left.Get();
    return l != nullptr ? -Width() / 2 - l->width() / 2 : 0.0f;
}

void LobbyView::SlideLeft(bool visible) {
    // The slide before must end first, or two tweens would write the same position.
    _tweenLeft.Kill();
    engine::ui::Widget* l = left.Get();
    if (l == nullptr) {
        return;
    }
    if (visible) {
        // Showing names its start, so the panel comes in from the hidden place wherever it stood.
        // Hiding names just the target, with no jump to the shown place first.
        _tweenLeft = UIWidgetExtension::DoPosition(*l, WithX(*l, LeftHiddenX()), WithX(*l, LeftShownX()),
                                                   kBarsDuration)
                         .SetEase(engine::Ease::OutCubic);
    } else {
        _tweenLeft = UIWidgetExtension::DoPosition(*l, WithX(*l, LeftHiddenX()), kBarsDuration)
                         .SetEase(engine::Ease::OutCubic);
    }
}

void LobbyView::Show() {
    ScreenView::Show();
    SlideLeft(true);
    StartHandCycle();
}

void LobbyView::Hide() {
    ScreenView::Hide();
    SlideLeft(false);
}

LobbyView& LobbyView::ShowShopButton(bool aVisible) {
    if (UIButtonTrigger* button = btnShop.Get()) {
        // A button already in the wanted state is left alone unless a fade is running: one that is
        // fading out may still be active, and a call to show it must turn that fade round.
        if (aVisible != button->Active() || _tweenShop.IsActive()) {
            FadeButton(*button, aVisible, _tweenShop);
        }
    }
    return *this;
}

LobbyView& LobbyView::ShowOptionsButton(bool aVisible) {
    if (UIButtonTrigger* button = btnOptions.Get()) {
        if (aVisible != button->Active() || _tweenOptions.IsActive()) {
            FadeButton(*button, aVisible, _tweenOptions);
        }
    }
    return *this;
}

// The callbacks hold a bare this, so the ids are kept for RemoveHandlers to end the subscriptions.
void LobbyView::AddHandlers() {
    if (UIButtonTrigger* button = btnOptions.Get()) {
        _optionsClick = button->EventClick.Subscribe([this] { EventOptions.Raise(); });
    }
    if (UIButtonTrigger* button = btnShop.Get()) {
        _shopClick = button->EventClick.Subscribe([this] { EventShop.Raise(); });
    }
}

void LobbyView::RemoveHandlers() {
    if (UIButtonTrigger* button = btnOptions.Get()) {
        button->EventClick.Unsubscribe(_optionsClick);
    }
    if (UIButtonTrigger* button = btnShop.Get()) {
        button->EventClick.Unsubscribe(_shopClick);
    }
}

// ---- the hint hand -----------------------------------------------------------------------------

void LobbyView::StartHandCycle() {
    // A cycle cut short leaves its steps and a part-used _time behind; both are cleared so that a
    // second Show doesn't queue a second cycle. With the default duration a cycle takes about 0.8
    // + 0.8 + 0.5 = 2.1 seconds.
    _tm.Kill();
    _time = 0.0f;
    _tm.AppendRepeating([this] { return DoRotateHand(world().time().deltaTime); })
        .AppendRepeating([this] { return DoResetRotateAndScale(world().time().deltaTime); })
        .AppendDelay(kHandPause)
        .OnComplete([this] { StartHandCycle(); });
}

void LobbyView::SetHandRotation(const glm::vec3& from, const glm::vec3& to, float t) {
    engine::GameObject* pivot = handPivot.Get();
    if (pivot == nullptr) {
        return;
    }
    // Unclamped normalised interpolation: a curve that overshoots swings the hand past its ends.
    const glm::quat a = engine::math::EulerDegrees(from);
    const glm::quat b = engine::math::EulerDegrees(to);
    // The weighted sum of two rotations is shorter than a unit quaternion between the ends, hence
    // the normalising. With ends at 18 and -18 degrees, t = 0.5 gives 0 degrees.
    pivot->transform().SetLocalRotation(glm::normalize(a * (1.0f - t) + b * t));
}

bool LobbyView::DoRotateHand(float dt) {
    _time += dt;
    SetHandRotation(fromRotation, toRotation,
                    engine::Evaluate(rotationCurve, std::min(1.0f, _time / rotationDuration)));
    // _time is shared with the next step, so it goes back to zero before this one reports that it
    // is done.
    if (_time >= rotationDuration) {
        _time = 0.0f;
        return true;
    }
    return false;
}

// Swings the hand back and drives the wave with the same eased value. Halfway, v = 0.5 gives a
// scale of 0.9 and an alpha of 0.5; at the end the wave is fully clear, so its jump back to the
// small scale in the next cycle isn't seen.
bool LobbyView::DoResetRotateAndScale(float dt) {
    _time += dt;
    const float v = engine::Evaluate(rotationCurve, std::min(1.0f, _time / rotationDuration));
    SetHandRotation(toRotation, fromRotation, v);
    if (engine::ui::Sprite* wave = handWave.Get()) {
        wave->transform().SetLocalScale(fromScale + (toScale - fromScale) * v);
        wave->SetAlpha(1.0f - v);
    }
    if (_time >= rotationDuration) {
        _time = 0.0f;
        return true;
    }
    return false;
}

// ---- the attention badge on the shop button ---------------------------------------------------

LobbyView& LobbyView::ShowShopAttention(bool aVisible) {
    if (aVisible) {
        _attentionOn = true;
        _attentionEverStarted = true;
        // The sine starts at zero, so the button begins its wiggle from upright without a jump.
        _wiggleTime = 0.0f;
        SetObjectActive(sprAttention, true);
        SetObjectActive(sprAttentionWave, true);
        StartAttentionCycle();
        return *this;
    }
    // Before the first showing there is nothing to undo: Awake has hidden the badge and no wave
    // has run.
    if (!_attentionEverStarted) {
        return *this;
    }
    _attentionOn = false;
    if (engine::ui::Widget* container = shopBtnContainer.Get()) {
        // Update stops turning the container once _attentionOn is false, so the last tilt would
        // stay without this reset to no rotation.
        container->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    SetObjectActive(sprAttention, false);
    SetObjectActive(sprAttentionWave, false);
    _tweenWave.Kill();
    _tweenWaveScale.Kill();
    _tmAttention.Kill();
    return *this;
}

void LobbyView::StartAttentionCycle() {
    _tmAttention.Kill();
    // The step starts the tweens and ends at once, so the pause runs alongside the wave: a new
    // wave comes every 1.5 seconds, 0.5 of them spreading and 1 at rest.
    _tmAttention
        .AppendInstant([this] {
            engine::ui::Sprite* wave = sprAttentionWave.Get();
            if (wave == nullptr) {
                return;
            }
            _tweenWave.Kill();
            _tweenWaveScale.Kill();
            _tweenWave =
                UISpriteExtension::DoAlpha(*wave, 1.0f, 0.0f, kAttentionWave).SetEase(engine::Ease::InSine);
            _tweenWaveScale =
                UISpriteExtension::DoScale(*wave, glm::vec3(0.0f), glm::vec3(1.0f), kAttentionWave)
                    .SetEase(engine::Ease::OutSine);
        })
        .AppendDelay(kAttentionPause)
        .OnComplete([this] { StartAttentionCycle(); });
}

void LobbyView::Update() {
    const float dt = world().time().deltaTime;
    _tm.Pump(dt);
    // The badge's clock and wiggle stand still while the badge is off; the hand's sequence above
    // is pumped regardless.
    if (_attentionOn) {
        _tmAttention.Pump(dt);
        _wiggleTime += dt;
        if (engine::ui::Widget* container = shopBtnContainer.Get()) {
            // wiggleSpeed goes into the sine as radians per second: at 9 a full swing there and
            // back takes about 0.7 seconds, reaching 7 degrees either way.
            const float angle = std::sin(_wiggleTime * wiggleSpeed) * wiggleAngle;
            container->transform().SetLocalRotation(engine::math::EulerDegrees(0.0f, 0.0f, angle));
        }
    }
}

}  // namespace duskveil
