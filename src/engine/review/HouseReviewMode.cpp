/*
 * Turns review modes into names and back through one table, so the two directions agree while
 * modes and names each appear once.
 */
#include "engine/review/HouseReviewMode.h"

#include <array>
#include <utility>

namespace engine::review {

namespace {

// A new mode needs a row here and a larger array count.
constexpr std::array<std::pair<HouseReviewMode, std::string_view>, 4> kNames = {{
    {HouseReviewMode::Dialog, "Dialog"},
    {HouseReviewMode::Done, "Done"},
    {HouseReviewMode::FailRequest, "FailRequest"},
    {HouseReviewMode::FailLaunch, "FailLaunch"},
}};

}  // namespace

std::string_view HouseReviewModeName(HouseReviewMode mode) {
    for (const auto& [value, name] : kNames) {
        if (value == mode) {
            return name;
        }
    }
    return "";
}

std::optional<HouseReviewMode> HouseReviewModeFromName(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        // The match is exact, so "done" finds nothing.
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace engine::review
