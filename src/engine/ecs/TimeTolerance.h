#pragma once

namespace engine::ecs {

// Waits sum float frame durations; 0.2f three times falls a hair short of
// 0.6f. Frames that reach a wait on paper must reach it here too.
inline constexpr double kTimeTolerance = 1e-5;

inline bool WaitReached(double elapsed, double seconds) {
    return elapsed + kTimeTolerance >= seconds;
}

}  // namespace engine::ecs
