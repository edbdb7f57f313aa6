#pragma once

#include <filesystem>

#include "engine/render/Image.h"

namespace engine::screenshot {

// The default framebuffer of the current GL context as it is now (call it
// after rendering and before swapping), rows turned so that row 0 is the top.
Image ReadFramebuffer(int width, int height);

// False (and an error in the log naming the file) when it cannot be written.
bool WritePng(const Image& image, const std::filesystem::path& path);

inline bool Capture(int width, int height, const std::filesystem::path& path) {
    return WritePng(ReadFramebuffer(width, height), path);
}

}  // namespace engine::screenshot
