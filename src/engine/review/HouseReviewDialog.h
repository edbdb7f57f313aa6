#pragma once

#include <memory>
#include <set>

#include <glm/vec2.hpp>

#include "engine/core/Subsystem.h"
#include "engine/render/Screen.h"
#include "engine/render/UiDrawList.h"
#include "engine/review/HouseReviewContent.h"
#include "engine/review/HouseReviewService.h"

namespace engine::review {

// The house review dialog on screen: a frame service that ticks the house review service,
// takes every touch that goes down while the dialog is open (the game beneath sees none), turns
// a tap on one of its two buttons into the service's answer, and builds the draw list the
// runner draws above the game's UI. Runs after the touch input and before the UI toolkit.
class HouseReviewDialog : public Subsystem {
  public:
    static constexpr int kOrder = 2;

    enum class Button { Done, Error };

    // `service` outlives the world; the dialog owns the program's texts.
    HouseReviewDialog(HouseReviewService& service, std::unique_ptr<HouseReviewContent> content);

    int Order() const override { return kOrder; }
    void BeginFrame(World& world, float unscaledDelta) override;
    void LateFrame(World& world, float delta) override;

    // The dialog's quads for this frame; null while it is closed.
    const UiDrawList* drawList() const { return _service.IsDialogOpen() ? &_list : nullptr; }

    // Where the dialog and its buttons are, in screen pixels (top-left origin, y down), for a
    // screen of that size and safe area. Tests and the bot tap the buttons there.
    static UiRect PanelRect(glm::vec2 screen, const SafeAreaInsets& insets = {});
    static UiRect ButtonRect(Button button, glm::vec2 screen, const SafeAreaInsets& insets = {});

  private:
    void TakeTouches(World& world);
    void Build(World& world);
    void DrawText(World& world, const std::string& text, float pixelSize, const UiRect& box, glm::vec4 color);

    HouseReviewService& _service;
    std::unique_ptr<HouseReviewContent> _content;
    UiDrawList _list;
    // Touches that went down while the dialog was open, and the button each went down on.
    std::set<int> _owned;
    std::set<int> _onDone;
    std::set<int> _onError;
};

}  // namespace engine::review
