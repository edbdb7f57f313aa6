/*
 * Checks the halving of an RGBA image against a table of small grey pictures. Each case is
 * expanded to four equal bytes a pixel, halved, and compared in size and in every byte.
 */
#include "engine/render/MipLevels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Grey images: every channel of a pixel holds the same value, so a case reads as one number a pixel.
std::vector<std::uint8_t> Grey(const std::vector<int>& values) {
    std::vector<std::uint8_t> rgba;
    for (int v : values) {
        rgba.insert(rgba.end(), 4, static_cast<std::uint8_t>(v));
    }
    return rgba;
}

struct HalfCase {
    std::string name;
    int width;
    int height;
    std::vector<int> pixels;
    int halfWidth;
    int halfHeight;
    std::vector<int> half;
};

class HalfSizeTable : public ::testing::TestWithParam<HalfCase> {};

TEST_P(HalfSizeTable, AveragesEachBlockRounded) {
    const HalfCase& c = GetParam();
    const Image half = HalfSize(Grey(c.pixels).data(), c.width, c.height);
    EXPECT_EQ(half.width, c.halfWidth);
    EXPECT_EQ(half.height, c.halfHeight);
    EXPECT_EQ(half.rgba, Grey(c.half));
}

INSTANTIATE_TEST_SUITE_P(
    Images, HalfSizeTable,
    ::testing::Values(
        HalfCase{"Square", 4, 2, {0, 255, 10, 20, 255, 0, 30, 41}, 2, 1, {128, 25}},
        HalfCase{"OneColumn", 1, 4, {0, 100, 200, 201}, 1, 2, {50, 201}},
        HalfCase{"OneRow", 4, 1, {1, 2, 255, 255}, 2, 1, {2, 255}},
        HalfCase{"OddSidesDropTheirLastRowAndColumn", 3, 3, {4, 8, 99, 12, 16, 99, 99, 99, 99}, 1, 1, {10}},
        HalfCase{"OnePixel", 1, 1, {77}, 1, 1, {77}}),
    [](const ::testing::TestParamInfo<HalfCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
