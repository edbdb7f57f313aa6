#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine::review {
class InAppReviewService;
struct ReviewLaunchResult;
struct ReviewRequestResult;
}  // namespace engine::review

namespace duskveil {

class DataLoadSave;

// Runs the platform's in-app review flow (the store's own rating sheet): a request, then the
// launch with the handle it gave. A flow that completed without an error is remembered under
// "RateUsAndroid", which the level end reads; a failing step only logs. One component in the
// start scene; without it ShowRaterPopup does nothing.
class AndroidRateUs : public engine::Component {
  public:
    // Both outlive the component (the program's host owns them).
    AndroidRateUs(engine::review::InAppReviewService& service, DataLoadSave& store);
    ~AndroidRateUs() override;

    static AndroidRateUs* Instance();
    // Instance()->Show() when there is one; nothing otherwise.
    static void ShowRaterPopup();
    // Raised when the review flow was shown.
    static engine::Event<>& ShowPopup();

    // Starts the flow; nothing while one is already under way.
    void Show();
    bool IsRunning() const { return _running; }

  protected:
    bool WantsUpdates() const override { return false; }

  private:
    void OnRequested(const engine::review::ReviewRequestResult& result);
    void OnLaunched(const engine::review::ReviewLaunchResult& result);
    void Finish(bool shown);

    engine::review::InAppReviewService& _service;
    DataLoadSave& _store;
    bool _shown = false;
    bool _running = false;
    // Answers that come back after the component is gone find nothing here.
    std::shared_ptr<AndroidRateUs*> _self = std::make_shared<AndroidRateUs*>(this);
};

}  // namespace duskveil
