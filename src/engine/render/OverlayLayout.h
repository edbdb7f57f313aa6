#pragma once

// What a full-screen overlay drawn by the platform (a video, a store's sheet) lays itself out by:
// the screen's size and safe area as the world's Screen service gives them, and one layout unit.

#include <algorithm>

#include <glm/vec2.hpp>

#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace engine::overlay {

// A 414 x 896 point phone is 1 unit per pixel; larger screens scale up evenly.
inline float Unit(glm::vec2 screen) {
    return std::max(0.5f, std::min(screen.x / 414.0f, screen.y / 896.0f));
}

// The screen in pixels; a phone's size when the world has no screen (headless tests).
inline glm::vec2 ScreenSize(const World& world) {
    const Screen* s = world.GetService<Screen>();
    return s != nullptr ? glm::vec2(s->width(), s->height()) : glm::vec2(414.0f, 896.0f);
}

inline SafeAreaInsets Insets(const World& world) {
    const Screen* s = world.GetService<Screen>();
    return s != nullptr ? s->safeArea() : SafeAreaInsets{};
}

}  // namespace engine::overlay
