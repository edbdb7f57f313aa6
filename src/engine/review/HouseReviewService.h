#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "engine/review/HouseReviewMode.h"
#include "engine/review/InAppReviewService.h"

namespace engine::review {

// The desktop's in-app review service. There is no store here, so a launched flow opens a small
// dialog of ours (HouseReviewDialog draws it and takes its touches) whose two buttons answer as
// the store would: done, or an error. The other modes answer without a dialog.
//
// Answers are queued and delivered by Tick, which the dialog's frame service calls every frame:
// a caller never hears back inside its own call, as with a real store.
class HouseReviewService : public InAppReviewService {
  public:
    static constexpr const char* kLogPrefix = "[HouseReview] ";
    static constexpr const char* kPersonReportedError = "the person reported an error";

    explicit HouseReviewService(HouseReviewMode mode = HouseReviewMode::Dialog);

    void RequestReviewFlow(RequestDone onDone) override;
    void LaunchReviewFlow(const ReviewInfo& info, LaunchDone onDone) override;

    // Delivers the answers that are due.
    void Tick();

    HouseReviewMode mode() const { return _mode; }
    void SetMode(HouseReviewMode mode) { _mode = mode; }

    // The dialog is on screen, waiting for an answer.
    bool IsDialogOpen() const { return static_cast<bool>(_openLaunch); }
    // The dialog's buttons: done, or an error. Nothing while no dialog is open.
    void Answer(bool done);

  private:
    void Later(std::function<void()> answer);

    HouseReviewMode _mode;
    std::uint64_t _nextId = 1;
    std::set<std::uint64_t> _issued;
    LaunchDone _openLaunch;
    std::vector<std::function<void()>> _due;
};

}  // namespace engine::review
