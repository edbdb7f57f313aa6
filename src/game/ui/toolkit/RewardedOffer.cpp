/*
 * Carries one rewarded-video offer from the button's loading state to the outcome callback. Show
 * hands the request to the service, then registers a success and a failure callback, which clear
 * the waiting flag and run the screen's matching function if it is set.
 */
#include "game/ui/toolkit/RewardedOffer.h"

#include "game/services/AdRewarded.h"
#include "game/services/AdWrapper.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {

namespace {

// Runs `step` on the offer if it still exists.
std::function<void()> OnOffer(const std::shared_ptr<RewardedOffer*>& self,
                              std::function<void(RewardedOffer&)> step) {
    // The offer's own _self is the only lasting owner of the pointer, so the lock fails once the
    // offer is destroyed and the step is skipped.
    std::weak_ptr<RewardedOffer*> weak = self;
    return [weak, step = std::move(step)] {
        if (auto alive = weak.lock()) {
            step(**alive);
        }
    };
}

}  // namespace

RewardedOffer::RewardedOffer(AdPlacement placement) : _placement(placement) {}

bool RewardedOffer::IsReady() {
    const AdRewarded* ad = AdWrapper::Rewarded();
    return ad != nullptr && ad->IsReady();
}

void RewardedOffer::WaitForVideo(UIButtonTrigger& button) {
    AdRewarded* ad = AdWrapper::Rewarded();
    if (ad != nullptr && ad->IsReady()) {
        button.SetIsLoading(false);
        return;
    }
    button.SetIsLoading(true);
    if (ad == nullptr) {
        return;
    }
    engine::Ref<UIButtonTrigger> target(&button);
    ad->OnReady([target] {
        if (UIButtonTrigger* b = target.Get()) {
            b->SetIsLoading(false);
        }
    });
}

void RewardedOffer::Show(Outcomes outcomes) {
    AdRewarded* ad = AdWrapper::Rewarded();
    if (ad == nullptr) {
        if (outcomes.notPlayed) {
            outcomes.notPlayed();
        }
        return;
    }
    _waiting = true;
    ad->Show(_placement);
    ad->OnSuccess(OnOffer(_self, [rewarded = outcomes.rewarded](RewardedOffer& offer) {
        // Cleared first, so the screen's function already sees IsWaiting() as false.
        offer._waiting = false;
        if (rewarded) {
            rewarded();
        }
    }));
    ad->OnFailure(OnOffer(_self, [outcomes](RewardedOffer& offer) {
        offer._waiting = false;
        const AdRewarded* service = AdWrapper::Rewarded();
        // A service that has gone by now counts as played, so the unrewarded outcome runs.
        const bool played = service == nullptr || !service->ShowFailed();
        const std::function<void()>& next = played ? outcomes.unrewarded : outcomes.notPlayed;
        if (next) {
            next();
        }
    }));
}

}  // namespace duskveil
