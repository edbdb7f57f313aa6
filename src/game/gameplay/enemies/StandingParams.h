#pragma once

namespace duskveil {

struct StandingParams {
    float Duration = 0.0f;
    // Real time when the stand began.
    double TimestampBegin = 0.0;
};

}  // namespace duskveil
