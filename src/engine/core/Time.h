#pragma once

#include <cstdint>

namespace engine {

// The clocks of one run. Game time is scaled and advances per frame; the
// physics clock advances per fixed step; real time counts frame durations as
// the platform reports them (virtual in headless runs, so runs repeat).
struct Time {
    float deltaTime = 0.0f;            // scaled duration of this frame
    float unscaledDeltaTime = 0.0f;    // real duration of this frame
    float fixedDeltaTime = 0.02f;      // physics step
    float maximumDeltaTime = 0.3333f;  // longer frames are clamped so physics never spirals
    float timeScale = 1.0f;
    double time = 0.0;  // scaled game time since start-up
    double unscaledTime = 0.0;
    double fixedTime = 0.0;  // physics clock: steps taken times the step
    double realtimeSinceStartup = 0.0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
    int targetFrameRate = 60;
};

}  // namespace engine
