/*
 * Turns the default framebuffer into a PNG on disk. The pixels are read back and flipped, stb
 * encodes them into a byte vector in memory, and that vector then goes to the file in one write.
 * Encoding first means that a failed encode leaves the target path untouched.
 */
#include "engine/render/Screenshot.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// The one place in the program that compiles stb_image_write.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace engine::screenshot {

Image ReadFramebuffer(int width, int height) {
    Image image;
    // A size of zero or less still gives a 1 x 1 image, so the buffer is not empty.
    image.width = std::max(width, 1);
    image.height = std::max(height, 1);
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The buffer holds exactly width * 4 bytes a row. With an alignment of 8, a 3 pixel row would
    // take 16 bytes instead of 12 and overrun it.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL reads bottom row first.
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> swap(row);
    // Each pass swaps two rows, so half the height is enough: of 5 rows, 0 and 4 trade places,
    // then 1 and 3, and row 2 stays.
    for (int y = 0; y < image.height / 2; ++y) {
        std::uint8_t* top = &image.rgba[y * row];
        std::uint8_t* bottom = &image.rgba[(image.height - 1 - y) * row];
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    return image;
}

namespace {

// Appends, so the encoder may hand over its output in any number of pieces.
void AppendBytes(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
}

// stb's own file writer ignores write errors (a full disk, /dev/full): the file is written here,
// and every step of it checked, closing included, which is where a full disk shows.
std::string WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return std::strerror(errno);
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Saved at once, because the flush and the close may overwrite errno.
    const int writeErrno = errno;
    const bool flushed = std::fflush(file) == 0;
    const int flushErrno = errno;
    const bool closed = std::fclose(file) == 0;
    // The file is closed even after a failed write, and the first step that failed gives the
    // message.
    if (!written || !flushed || !closed) {
        return std::strerror(!written ? writeErrno : !flushed ? flushErrno : errno);
    }
    return {};
}

}  // namespace

bool WritePng(const Image& image, const std::filesystem::path& path) {
    std::vector<std::uint8_t> png;
    if (image.rgba.empty() || stbi_write_png_to_func(AppendBytes, &png, image.width, image.height, 4,
                                                     image.rgba.data(), image.width * 4) == 0) {
        log::Error("Screenshot: cannot encode the frame for " + path.string());
        return false;
    }
    if (const std::string problem = WriteFile(path, png); !problem.empty()) {
        log::Error("Screenshot: cannot write " + path.string() + ": " + problem);
        return false;
    }
    return true;
}

}  // namespace engine::screenshot
