#pragma once

#include <string>

#include "engine/render/UiDrawList.h"

namespace engine::ads {

// What the program puts into the house video: its own animated picture and the captions, in the
// player's language. The platform draws the frame around them (backdrop, countdown, close button).
class HouseVideoContent {
  public:
    virtual ~HouseVideoContent() = default;

    // Draws the picture `seconds` into the video into `area` (screen pixels, top-left origin,
    // y down). The list clips to the area.
    virtual void DrawPicture(UiDrawList& out, const UiRect& area, float seconds) const = 0;
    // The countdown caption while the reward is still to come ("Reward in 3 s").
    virtual std::string CountdownCaption(int secondsLeft) const = 0;
    // The caption once the reward is earned.
    virtual std::string RewardedCaption() const = 0;
};

}  // namespace engine::ads
