#pragma once

#include <functional>
#include <memory>

#include "game/services/AdPlacement.h"

namespace duskveil {

class UIButtonTrigger;

// One rewarded-video offer of a screen, made the way every offer is made with AdRewarded:
//  - while the screen shows, WaitForVideo keeps the offer's button in its loading state until a
//    video is available;
//  - on the button the screen checks IsReady() (and shows the no-ad toast when it is false),
//    hides its buttons and calls Show, which asks for the video and registers the success and
//    failure callbacks.
// Exactly one of Show's three outcomes runs. Besides the reward and a video closed without
// one, it tells a video that never played (it failed to show, or went away before the request)
// so the screen can put itself back: the player declined nothing.
class RewardedOffer {
  public:
    explicit RewardedOffer(AdPlacement placement);
    RewardedOffer(const RewardedOffer&) = delete;
    RewardedOffer& operator=(const RewardedOffer&) = delete;

    // A video can be shown now; false while the rewarded-video service does not exist.
    static bool IsReady();
    // The button spins while no video is available and shows its video icon again as soon as
    // one is (at once when one is available now).
    static void WaitForVideo(UIButtonTrigger& button);

    struct Outcomes {
        std::function<void()> rewarded;    // the video closed after its reward
        std::function<void()> unrewarded;  // the video played but closed without the reward
        std::function<void()> notPlayed;   // the video failed to show or was gone
    };
    void Show(Outcomes outcomes);
    // Between Show and its outcome.
    bool IsWaiting() const { return _waiting; }
    AdPlacement Placement() const { return _placement; }

  private:
    AdPlacement _placement;
    bool _waiting = false;
    // Callbacks left with the rewarded-video service check this before touching the offer.
    std::shared_ptr<RewardedOffer*> _self = std::make_shared<RewardedOffer*>(this);
};

}  // namespace duskveil
