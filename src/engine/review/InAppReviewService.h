#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine::review {

// The handle of one requested review flow; only the service that gave it can launch it.
struct ReviewInfo {
    std::uint64_t id = 0;
};

// What a request gives back: the handle, or the error that kept the service from giving one.
struct ReviewRequestResult {
    std::optional<ReviewInfo> info;
    std::string error;
    bool ok() const { return info.has_value(); }
};

// What a launch gives back: done (the store's sheet was shown and closed; it never says whether
// the person left a review), or an error.
struct ReviewLaunchResult {
    bool done = false;
    std::string error;
};

// The platform's in-app review service: the store's own rating sheet, shown over the game. A
// review flow is first requested, then launched with the handle the request gave. Both answer
// once, later, from the frame loop on the main thread, never inside the call that asked.
// One instance per run, owned by the program's host and outliving the world.
class InAppReviewService {
  public:
    using RequestDone = std::function<void(const ReviewRequestResult&)>;
    using LaunchDone = std::function<void(const ReviewLaunchResult&)>;

    virtual ~InAppReviewService() = default;

    virtual void RequestReviewFlow(RequestDone onDone) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchDone onDone) = 0;
};

}  // namespace engine::review
