/*
 * Runs the review dialog through a frame: BeginFrame ticks the service and then handles touches,
 * LateFrame rebuilds the quads from the state that leaves. Touch handling and drawing both take
 * their rectangles from PanelRect and ButtonRect, so a button answers exactly where it is drawn. A
 * touch belongs to the dialog from its start to its end, tracked by id across frames.
 */
#include "engine/review/HouseReviewDialog.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/render/OverlayLayout.h"
#include "engine/render/Screen.h"
#include "engine/ui/DrawListText.h"
#include "engine/ui/UISystem.h"

namespace engine::review {

namespace {

using overlay::Insets;
using overlay::ScreenSize;
using overlay::Unit;

// Black at 0.55 alpha leaves 45 percent of the picture beneath showing.
const glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};
const glm::vec4 kPanel{0.96f, 0.96f, 0.98f, 1.0f};
const glm::vec4 kHeader{0.16f, 0.42f, 0.86f, 1.0f};
const glm::vec4 kHeaderText{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kBodyText{0.20f, 0.21f, 0.25f, 1.0f};
const glm::vec4 kDoneFace{0.16f, 0.62f, 0.34f, 1.0f};
const glm::vec4 kErrorFace{0.80f, 0.81f, 0.85f, 1.0f};
const glm::vec4 kErrorText{0.30f, 0.10f, 0.12f, 1.0f};

// These sizes are in layout units; each is multiplied by Unit(screen) to get pixels.
constexpr float kPanelWidth = 340.0f;
// The header (64), two buttons (50 each), the gap (12) and the bottom margin (20) leave 96 units
// for the body text.
constexpr float kPanelHeight = 292.0f;
constexpr float kHeaderHeight = 64.0f;
constexpr float kMargin = 20.0f;
constexpr float kButtonHeight = 50.0f;
constexpr float kButtonGap = 12.0f;

glm::vec2 Centre(const UiRect& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

}  // namespace

HouseReviewDialog::HouseReviewDialog(HouseReviewService& service, std::unique_ptr<HouseReviewContent> content)
    : _service(service), _content(std::move(content)) {}

// Centred in the safe area, as a store's sheet would be.
UiRect HouseReviewDialog::PanelRect(glm::vec2 screen, const SafeAreaInsets& insets) {
    const float u = Unit(screen);
    const float room = screen.x - insets.left - insets.right - 2.0f * kMargin * u;
    // With a unit of 1 and no insets, a 360 pixel wide screen has room for 320, so the panel gives
    // up 20 of its 340.
    const float width = std::min(kPanelWidth * u, room);
    const float height = kPanelHeight * u;
    // The middle of the safe area, not of the screen: 400 pixels with a left inset of 40 give 220.
    const float centreX = insets.left + (screen.x - insets.left - insets.right) * 0.5f;
    const float centreY = insets.top + (screen.y - insets.top - insets.bottom) * 0.5f;
    return {centreX - width * 0.5f, centreY - height * 0.5f, width, height};
}

UiRect HouseReviewDialog::ButtonRect(Button button, glm::vec2 screen, const SafeAreaInsets& insets) {
    const float u = Unit(screen);
    const UiRect panel = PanelRect(screen, insets);
    // The buttons are stacked upwards from the panel's bottom. With a unit of 1 and the panel's
    // top at 0, the bottom is 272, Error starts at 222 and Done at 160.
    const float bottom = panel.y + panel.height - kMargin * u;
    const float errorTop = bottom - kButtonHeight * u;
    const float doneTop = errorTop - kButtonGap * u - kButtonHeight * u;
    const float top = button == Button::Done ? doneTop : errorTop;
    return {panel.x + kMargin * u, top, panel.width - 2.0f * kMargin * u, kButtonHeight * u};
}

void HouseReviewDialog::BeginFrame(World& world, float unscaledDelta) {
    (void)unscaledDelta;
    // Ticked first, so that this frame's touches meet the state the tick leaves.
    _service.Tick();
    TakeTouches(world);
}

// A button answers when a touch that went down on it also ends on it.
void HouseReviewDialog::TakeTouches(World& world) {
    auto* input = world.GetService<TouchInput>();
    if (input == nullptr) {
        return;
    }
    const glm::vec2 screen = ScreenSize(world);
    const UiRect done = ButtonRect(Button::Done, screen, Insets(world));
    const UiRect error = ButtonRect(Button::Error, screen, Insets(world));
    std::vector<int> taken;
    for (const Touch& t : input->touches()) {
        if (t.phase == TouchPhase::Began && _service.IsDialogOpen()) {
            // Owned wherever it lands, so a tap beside the buttons is swallowed too.
            _owned.insert(t.id);
            if (done.Contains(t.position)) {
                _onDone.insert(t.id);
            } else if (error.Contains(t.position)) {
                _onError.insert(t.id);
            }
        }
        // Whether the dialog is open counts only when a touch begins. An owned touch is followed
        // to its end even if the dialog closes meanwhile, so the game does not see the rest of it.
        if (_owned.count(t.id) == 0) {
            continue;
        }
        taken.push_back(t.id);
        if (t.phase == TouchPhase::Ended) {
            // A touch that slides from one button to the other answers neither.
            if (_onDone.count(t.id) != 0 && done.Contains(t.position)) {
                _service.Answer(true);
            } else if (_onError.count(t.id) != 0 && error.Contains(t.position)) {
                _service.Answer(false);
            }
            // Forgotten at the end, so that a later touch with the same id starts afresh.
            _owned.erase(t.id);
            _onDone.erase(t.id);
            _onError.erase(t.id);
        }
    }
    // Consumed only after the loop, so that nothing done to the input's list can disturb the walk
    // over it.
    for (int id : taken) {
        input->Consume(id);
    }
}

void HouseReviewDialog::LateFrame(World& world, float delta) {
    (void)delta;
    // Cleared while closed as well, which also drops the list's hold on its textures.
    _list.Clear();
    if (_service.IsDialogOpen()) {
        Build(world);
    }
}

void HouseReviewDialog::Build(World& world) {
    const glm::vec2 screen = ScreenSize(world);
    const SafeAreaInsets insets = Insets(world);
    const float u = Unit(screen);
    // Quads are drawn in the order they are added, so the dimming comes first and each label after
    // its button's face. It covers the whole screen, safe area or not.
    _list.AddRect({0.0f, 0.0f, screen.x, screen.y}, kDim);

    const UiRect panel = PanelRect(screen, insets);
    _list.AddRect(panel, kPanel);
    const UiRect header{panel.x, panel.y, panel.width, kHeaderHeight * u};
    _list.AddRect(header, kHeader);
    // Without texts, only the dimming, the panel and the header bar are drawn.
    if (!_content) {
        return;
    }
    DrawText(world, _content->Title(), 24.0f * u, header, kHeaderText);
    const UiRect done = ButtonRect(Button::Done, screen, insets);
    const UiRect error = ButtonRect(Button::Error, screen, insets);
    // Fills what lies between the header and the Done button.
    const UiRect body{panel.x + kMargin * u, header.y + header.height, panel.width - 2.0f * kMargin * u,
                      done.y - (header.y + header.height)};
    DrawText(world, _content->Body(), 18.0f * u, body, kBodyText);
    _list.AddRect(done, kDoneFace);
    DrawText(world, _content->DoneLabel(), 21.0f * u, done, kHeaderText);
    _list.AddRect(error, kErrorFace);
    DrawText(world, _content->ErrorLabel(), 19.0f * u, error, kErrorText);
}

void HouseReviewDialog::DrawText(World& world, const std::string& text, float pixelSize, const UiRect& box,
                                 glm::vec4 color) {
    // Without a UI system the labels are left out and the plain rectangles remain. The text gets
    // 92 percent of its box's width: 276 of a 300 pixel button.
    if (auto* ui = world.GetService<ui::UISystem>()) {
        ui::AddCentredText(_list, ui->text(), text, pixelSize, Centre(box), box.width * 0.92f, color);
    }
}

}  // namespace engine::review
