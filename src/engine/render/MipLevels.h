#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One mipmap level of an RGBA8 image, rows from the top.
struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The image halved: each pixel the rounded mean of the 2x2 block it stands for (of 2x1 or 1x2
// where a side is already 1 pixel; an odd last row or column is dropped, as the GL box filter
// does). Made on the CPU because a software GL driver compiles a shader for each texture format
// on its first glGenerateMipmap, which cost the first frame tens of milliseconds.
MipLevel HalfSize(const std::uint8_t* rgba, int width, int height);

}  // namespace engine
