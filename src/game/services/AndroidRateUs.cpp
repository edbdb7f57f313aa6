/*
 * Drives the in-app review as a chain of callbacks: Show requests a flow, OnRequested launches it,
 * OnLaunched records success, and Finish closes the run. _running blocks a second start until
 * Finish clears it. Callbacks reach the component through a weak pointer, so an answer arriving
 * after its destruction does nothing.
 */
#include "game/services/AndroidRateUs.h"

#include <string>

#include "engine/review/InAppReviewService.h"
#include "game/data/DataLoadSave.h"
#include "game/data/StoredKeys.h"
#include "game/frame/A.h"

namespace duskveil {

namespace {

AndroidRateUs* gInstance = nullptr;

// Runs `step` on the component if it still exists.
template <class Result>
std::function<void(const Result&)> OnComponent(const std::shared_ptr<AndroidRateUs*>& self,
                                               void (AndroidRateUs::*step)(const Result&)) {
    // The callback must hold a weak pointer: a shared one would keep the holder alive after the
    // component and leave a dangling address inside it.
    std::weak_ptr<AndroidRateUs*> weak = self;
    return [weak, step](const Result& result) {
        if (auto alive = weak.lock()) {
            ((**alive).*step)(result);
        }
    };
}

}  // namespace

AndroidRateUs::AndroidRateUs(engine::review::InAppReviewService& service, DataLoadSave& store)
    : _service(service), _store(store) {
    // The first instance keeps the static role. A later one is not registered, though Show can
    // still be called on it directly.
    if (gInstance == nullptr) {
        gInstance = this;
    }
}

AndroidRateUs::~AndroidRateUs() {
    if (gInstance == this) {
        gInstance = nullptr;
    }
}

AndroidRateUs* AndroidRateUs::Instance() {
    return gInstance;
}

void AndroidRateUs::ShowRaterPopup() {
    if (gInstance != nullptr) {
        gInstance->Show();
    }
}

engine::Event<>& AndroidRateUs::ShowPopup() {
    // One event shared by all instances, so subscriptions do not depend on a component existing.
    static engine::Event<> event;
    return event;
}

void AndroidRateUs::Show() {
    if (_running) {
        A::Log("[AndroidRateUs] A review flow is already under way.");
        return;
    }
    _running = true;
    // Set in advance; a failed step turns it back to false through Finish.
    _shown = true;
    _service.RequestReviewFlow(OnComponent(_self, &AndroidRateUs::OnRequested));
}

void AndroidRateUs::OnRequested(const engine::review::ReviewRequestResult& result) {
    if (!result.ok()) {
        A::Warning("[AndroidRateUs] Review flow request failed: " + result.error);
        Finish(false);
        return;
    }
    // result.info is dereferenced only after the ok() check above.
    _service.LaunchReviewFlow(*result.info, OnComponent(_self, &AndroidRateUs::OnLaunched));
}

void AndroidRateUs::OnLaunched(const engine::review::ReviewLaunchResult& result) {
    if (!result.done) {
        A::Warning("[AndroidRateUs] Review flow launch failed: " + result.error);
        Finish(false);
        return;
    }
    if (_shown) {
        // Raised before the flag is stored and while _running is still true, so a listener that
        // calls Show here is turned away.
        ShowPopup().Raise();
    }
    _store.SetInt(StoredKeys::RateUsAndroid, 1);
    Finish(_shown);
}

// Each way out of the flow has to end here, or _running would stay true and block later calls to
// Show.
void AndroidRateUs::Finish(bool shown) {
    _shown = shown;
    _running = false;
    A::Log("Показан AndroidRateUs, isSuccessfullyShown:{0}", shown ? "True" : "False");
}

}  // namespace duskveil
