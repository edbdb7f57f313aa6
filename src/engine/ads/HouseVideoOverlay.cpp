/*
 * Runs the house video's screen side in two steps per frame. BeginFrame advances the provider and
 * then handles touches, which may close the video; LateFrame rebuilds the draw list from the
 * provider's resulting state. The overlay keeps no playback state of its own, only the ids of the
 * touches it has claimed. The button's rectangle comes from one function for both drawing and hit
 * testing, so the two cannot drift apart.
 */
#include "engine/ads/HouseVideoOverlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/render/OverlayLayout.h"
#include "engine/render/Screen.h"
#include "engine/ui/DrawListText.h"
#include "engine/ui/UISystem.h"

namespace engine::ads {

namespace {

using overlay::Insets;
using overlay::ScreenSize;
using overlay::Unit;

const glm::vec4 kBackdrop{0.03f, 0.03f, 0.06f, 1.0f};
const glm::vec4 kButton{0.20f, 0.21f, 0.26f, 0.95f};
const glm::vec4 kCross{0.95f, 0.95f, 0.97f, 1.0f};
const glm::vec4 kTrack{1.0f, 1.0f, 1.0f, 0.18f};
const glm::vec4 kFill{1.0f, 0.76f, 0.15f, 1.0f};
const glm::vec4 kCaption{0.95f, 0.95f, 0.97f, 1.0f};
const glm::vec4 kRewarded{1.0f, 0.82f, 0.30f, 1.0f};

// A bar of the given thickness from a to b, as one quad.
void AddLine(UiDrawList& out, glm::vec2 a, glm::vec2 b, float thickness, glm::vec4 color) {
    // The two ends must differ: normalizing a zero vector gives no usable direction. Turned by 90
    // degrees and scaled to half the thickness, it offsets the corners to both sides of the line.
    const glm::vec2 d = glm::normalize(b - a);
    const glm::vec2 n = glm::vec2(-d.y, d.x) * (thickness * 0.5f);
    out.AddQuad({a + n, b + n, b - n, a - n}, {glm::vec2(0.0f), {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}},
                color);
}

}  // namespace

HouseVideoOverlay::HouseVideoOverlay(HouseRewardedVideoSdk& sdk, std::unique_ptr<HouseVideoContent> content)
    : _sdk(sdk), _content(std::move(content)) {}

UiRect HouseVideoOverlay::CloseButtonRect(glm::vec2 screen, const SafeAreaInsets& insets) {
    const float u = Unit(screen);
    const float size = 52.0f * u;
    // Measured from the top right corner inside the safe area. With a unit of 1, a width of 1000
    // and no insets, x is 1000 - 52 - 18 = 930.
    return {screen.x - insets.right - size - 18.0f * u, insets.top + 18.0f * u, size, size};
}

UiRect HouseVideoOverlay::PictureRect(glm::vec2 screen) {
    const float top = screen.y * 0.14f;
    // The picture starts at 14% of the height and takes at most 64%, so the lowest 22% stays free
    // of it for the bar and caption. A 1000 by 2000 screen gives min(1300, 1280) = 1280.
    const float height = std::min(screen.x * 1.3f, screen.y * 0.64f);
    return {0.0f, top, screen.x, height};
}

void HouseVideoOverlay::BeginFrame(World& world, float unscaledDelta) {
    // Ticking first means that a touch beginning in the frame where the video closes by itself is
    // left to the game.
    _sdk.Tick(unscaledDelta);
    TakeTouches(world);
}

void HouseVideoOverlay::TakeTouches(World& world) {
    auto* input = world.GetService<TouchInput>();
    if (input == nullptr) {
        return;
    }
    const UiRect close = CloseButtonRect(ScreenSize(world), Insets(world));
    // Ids are gathered here and consumed after the loop, so the touch list is not altered while it
    // is being walked.
    std::vector<int> taken;
    for (const Touch& t : input->touches()) {
        // Asked again for each touch: once an earlier touch in the list has closed the video, a
        // later new one is not claimed.
        if (t.phase == TouchPhase::Began && _sdk.IsShowing()) {
            _owned.insert(t.id);
            if (close.Contains(t.position)) {
                _onClose.insert(t.id);
            }
        }
        // Ownership outlasts the video. A finger still down after the close stays claimed until it
        // lifts, so the game does not see the rest of its movement.
        if (_owned.count(t.id) == 0) {
            continue;
        }
        taken.push_back(t.id);
        if (t.phase == TouchPhase::Ended) {
            // A press counts only if it both began and ended on the button; sliding off cancels
            // it, and sliding on from elsewhere does nothing.
            if (_onClose.count(t.id) != 0 && close.Contains(t.position)) {
                _sdk.Close();
            }
            // Forgotten at the end, so a later touch that reuses the id is judged afresh.
            _owned.erase(t.id);
            _onClose.erase(t.id);
        }
    }
    for (int id : taken) {
        input->Consume(id);
    }
}

void HouseVideoOverlay::LateFrame(World& world, float delta) {
    (void)delta;
    _list.Clear();
    if (_sdk.IsShowing()) {
        Build(world, ScreenSize(world));
    }
}

void HouseVideoOverlay::Build(World& world, glm::vec2 screen) {
    const float u = Unit(screen);
    const SafeAreaInsets insets = Insets(world);
    // Order is depth here: the backdrop goes in first, and the button last so the picture cannot
    // cover it.
    _list.AddRect({0.0f, 0.0f, screen.x, screen.y}, kBackdrop);

    const UiRect picture = PictureRect(screen);
    if (_content) {
        _list.PushScissor(picture);
        _content->DrawPicture(_list, picture, _sdk.Elapsed());
        _list.PopScissor();
    }

    // Countdown: a bar that fills as the video plays, its caption above it.
    const float barWidth = screen.x - 64.0f * u;
    const float barY = screen.y - insets.bottom - 96.0f * u;
    const float barHeight = 10.0f * u;
    // 2 s of a 5 s video fill 0.4 of the bar. A video without length counts as full, which avoids
    // dividing by zero.
    const float progress =
        _sdk.Duration() > 0.0f ? std::clamp(_sdk.Elapsed() / _sdk.Duration(), 0.0f, 1.0f) : 1.0f;
    _list.AddRect({32.0f * u, barY, barWidth, barHeight}, kTrack);
    _list.AddRect({32.0f * u, barY, barWidth * progress, barHeight}, kFill);
    if (_content) {
        const bool done = _sdk.RewardEarned();
        const std::string caption =
            done ? _content->RewardedCaption() : _content->CountdownCaption(_sdk.SecondsLeft());
        DrawCaption(world, caption, 30.0f * u, {screen.x * 0.5f, barY - 34.0f * u},
                    done ? kRewarded : kCaption);
    }

    // The close button, always there: pressed before the end it forfeits the reward.
    const UiRect close = CloseButtonRect(screen, insets);
    _list.AddRect(close, kButton);
    const glm::vec2 c{close.x + close.width * 0.5f, close.y + close.height * 0.5f};
    // Each stroke reaches 24% of the width from the centre, so the cross spans 48% of the button.
    const float arm = close.width * 0.24f;
    AddLine(_list, c + glm::vec2(-arm, -arm), c + glm::vec2(arm, arm), 5.0f * u, kCross);
    AddLine(_list, c + glm::vec2(-arm, arm), c + glm::vec2(arm, -arm), 5.0f * u, kCross);
}

void HouseVideoOverlay::DrawCaption(World& world, const std::string& text, float pixelSize, glm::vec2 centre,
                                    glm::vec4 color) {
    auto* ui = world.GetService<ui::UISystem>();
    // Without a UI system the video still runs and can be closed; only the caption is left out.
    if (ui == nullptr) {
        return;
    }
    ui::AddCentredText(_list, ui->text(), text, pixelSize, centre, ScreenSize(world).x * 0.92f, color);
}

}  // namespace engine::ads
