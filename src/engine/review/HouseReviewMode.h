#pragma once

#include <optional>
#include <string_view>

namespace engine::review {

// How the desktop's review service answers, so that every branch of the review flow can be
// played by hand and tested.
enum class HouseReviewMode {
    Dialog,       // the launch opens the house dialog; the person answers done or error
    Done,         // every launch reports done at once, without a dialog
    FailRequest,  // every request fails
    FailLaunch,   // requests succeed, every launch fails
};

std::string_view HouseReviewModeName(HouseReviewMode mode);
std::optional<HouseReviewMode> HouseReviewModeFromName(std::string_view name);

}  // namespace engine::review
