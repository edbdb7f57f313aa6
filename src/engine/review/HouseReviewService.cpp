/*
 * Imitates a review service by queueing its outcomes. A request issues a handle and records its
 * id, and a launch spends that id, then fails, succeeds or parks its callback in _openLaunch until
 * Answer takes it. Outcomes reach the caller through Later and the queue that Tick drains, so
 * without Tick calls no callback runs.
 */
#include "engine/review/HouseReviewService.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine::review {

namespace {

void Log(const std::string& text) {
    log::Info(HouseReviewService::kLogPrefix + text);
}

}  // namespace

HouseReviewService::HouseReviewService(HouseReviewMode mode) : _mode(mode) {}

void HouseReviewService::Later(std::function<void()> answer) {
    _due.push_back(std::move(answer));
}

void HouseReviewService::RequestReviewFlow(RequestDone onDone) {
    if (!onDone) {
        return;
    }
    // The mode is read at each call, not stored with the handle, so SetMode between request and
    // launch changes how that launch ends.
    if (_mode == HouseReviewMode::FailRequest) {
        Log("Review flow requested: refused (mode FailRequest).");
        Later([onDone = std::move(onDone)] { onDone({.info = std::nullopt, .error = "request refused"}); });
        return;
    }
    const ReviewInfo info{_nextId++};
    _issued.insert(info.id);
    Log("Review flow requested: handle " + std::to_string(info.id) + ".");
    Later([onDone = std::move(onDone), info] { onDone({.info = info, .error = {}}); });
}

void HouseReviewService::LaunchReviewFlow(const ReviewInfo& info, LaunchDone onDone) {
    if (!onDone) {
        return;
    }
    // Moves onDone out of the enclosing call, so each use must be followed by a return.
    auto fail = [this, &onDone](std::string error) {
        Log("Review flow launch failed: " + error + ".");
        Later([onDone = std::move(onDone), error = std::move(error)] { onDone({.done = false, .error = error}); });
    };
    // A handle is good for one launch.
    if (_issued.erase(info.id) == 0) {
        fail("unknown review handle");
        return;
    }
    // The handle is already spent here, so a launch refused because of an open dialog needs a new
    // request before trying again.
    if (IsDialogOpen()) {
        fail("a review flow is already open");
        return;
    }
    switch (_mode) {
        case HouseReviewMode::FailLaunch:
            fail("launch refused (mode FailLaunch)");
            return;
        case HouseReviewMode::Done:
            Log("Review flow launched and done (mode Done).");
            Later([onDone = std::move(onDone)] { onDone({.done = true, .error = {}}); });
            return;
        case HouseReviewMode::Dialog:
        // Reached when the handle was issued under another mode and the mode was switched before
        // the launch.
        case HouseReviewMode::FailRequest:
            Log("Review flow launched: the dialog is open.");
            _openLaunch = std::move(onDone);
            return;
    }
}

void HouseReviewService::Answer(bool done) {
    if (!_openLaunch) {
        return;
    }
    LaunchDone onDone = std::move(_openLaunch);
    // A moved-from std::function has an unspecified state; the explicit null is what makes
    // IsDialogOpen turn false.
    _openLaunch = nullptr;
    Log(done ? "The dialog closed: done." : "The dialog closed: error reported.");
    ReviewLaunchResult result{.done = done, .error = done ? "" : kPersonReportedError};
    Later([onDone = std::move(onDone), result] { onDone(result); });
}

void HouseReviewService::Tick() {
    // An answer may ask for more (a launch after a request): those wait for the next tick.
    std::vector<std::function<void()>> due = std::move(_due);
    _due.clear();
    for (auto& answer : due) {
        answer();
    }
}

}  // namespace engine::review
