#pragma once

#include <optional>

namespace duskveil {

struct StandingParams {
    float Duration = 0.0f;
    // The heading (yaw, degrees) to turn to as the stand begins; none keeps the enemy's own.
    std::optional<float> Facing;
    // Real time when the stand began.
    double TimestampBegin = 0.0;
};

}  // namespace duskveil
