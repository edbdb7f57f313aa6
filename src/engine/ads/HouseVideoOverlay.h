#pragma once

#include <memory>
#include <set>

#include <glm/vec2.hpp>

#include "engine/ads/HouseRewardedVideoSdk.h"
#include "engine/ads/HouseVideoContent.h"
#include "engine/core/Subsystem.h"
#include "engine/render/Screen.h"
#include "engine/render/UiDrawList.h"

namespace engine::ads {

// The house video on screen: a frame service that ticks the house provider with real time,
// takes every touch that goes down while a video is open (nothing of the game beneath sees it),
// presses the close button for a tap on it, and builds the draw list the runner draws above the
// game's UI. Runs right after the touch input and before the UI toolkit.
class HouseVideoOverlay : public Subsystem {
  public:
    static constexpr int kOrder = 1;

    // `sdk` outlives the world; the overlay owns the program's content.
    HouseVideoOverlay(HouseRewardedVideoSdk& sdk, std::unique_ptr<HouseVideoContent> content);

    int Order() const override { return kOrder; }
    void BeginFrame(World& world, float unscaledDelta) override;
    void LateFrame(World& world, float delta) override;

    // The overlay's quads for this frame; null while no video is open.
    const UiDrawList* drawList() const { return _sdk.IsShowing() ? &_list : nullptr; }

    // Where the close button is, in screen pixels (top-left origin, y down), for a screen of
    // that size and safe area. Tests and the bot tap it there.
    static UiRect CloseButtonRect(glm::vec2 screen, const SafeAreaInsets& insets = {});
    static UiRect PictureRect(glm::vec2 screen);

  private:
    void TakeTouches(World& world);
    void Build(World& world, glm::vec2 screen);
    void DrawCaption(World& world, const std::string& text, float pixelSize, glm::vec2 centre,
                     glm::vec4 color);

    HouseRewardedVideoSdk& _sdk;
    std::unique_ptr<HouseVideoContent> _content;
    UiDrawList _list;
    // Touches that went down while a video was open: they belong to the overlay until they end.
    std::set<int> _owned;
    std::set<int> _onClose;  // of those, the ones that went down on the close button
};

}  // namespace engine::ads
