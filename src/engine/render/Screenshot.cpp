#include "engine/render/Screenshot.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

// The one place in the program that compiles stb_image_write.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace engine::screenshot {

Image ReadFramebuffer(int width, int height) {
    Image image;
    image.width = std::max(width, 1);
    image.height = std::max(height, 1);
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL reads bottom row first.
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> swap(row);
    for (int y = 0; y < image.height / 2; ++y) {
        std::uint8_t* top = &image.rgba[y * row];
        std::uint8_t* bottom = &image.rgba[(image.height - 1 - y) * row];
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    return image;
}

bool WritePng(const Image& image, const std::filesystem::path& path) {
    if (image.rgba.empty() || stbi_write_png(path.string().c_str(), image.width, image.height, 4,
                                             image.rgba.data(), image.width * 4) == 0) {
        log::Error("Screenshot: cannot write " + path.string());
        return false;
    }
    return true;
}

}  // namespace engine::screenshot
