#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Screen.h"

namespace engine {

class StartupClock;

struct AppOptions {
    // No window, no GL, no sound device; the clock advances by fixedDelta per frame.
    bool headless = false;
    // Frames to run before RunFrame reports the end; 0 runs until the window closes.
    std::int64_t frames = 0;
    // With frames > 0 in a window: the last frame is written here as PNG.
    std::filesystem::path screenshotPath;
    glm::ivec2 windowSize{414, 896};  // points; portrait phone
    std::string title = "Duskveil";
    bool vsync = true;
    // Frame duration of the headless virtual clock, seconds.
    float fixedDelta = 1.0f / 60.0f;
    // In a window too: every frame lasts fixedDelta and none waits for the
    // frame rate (measurements that want a window's costs at the headless
    // run's pace, with the same results).
    bool virtualClock = false;
    bool silentAudio = false;
    // Pretends a notched phone: the screen reports these insets instead of zero.
    std::optional<SafeAreaInsets> safeAreaOverride;
    // When given, the runner marks its start-up phases ("window", "GL") on it.
    StartupClock* startup = nullptr;
};

}  // namespace engine
