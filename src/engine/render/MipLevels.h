#pragma once

#include <cstdint>

#include "engine/render/Image.h"

namespace engine {

// An RGBA8 image halved, for the next mipmap level: each pixel the rounded mean of the 2x2
// block it stands for (of 2x1 or 1x2 where a side is already 1 pixel; an odd last row or column
// is dropped, as the GL box filter does). Made on the CPU because a software GL driver compiles
// a shader for each texture format on its first glGenerateMipmap, which cost the first frame
// tens of milliseconds.
Image HalfSize(const std::uint8_t* rgba, int width, int height);

}  // namespace engine
