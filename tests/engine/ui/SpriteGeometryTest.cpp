/*
 * Checks the quads produced for partly filled and nine-cell sprites. The fill cases share one
 * check: total area against the whole rect, the bounding rect of the quads, and the UV of each
 * corner. Since quad counts and corner order are not compared there, a fill may split its shape as
 * it likes. Separate tests cover a radial angle that ends inside a quadrant, and the borders of a
 * sliced sprite on a wide and a narrow rect.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/common.hpp>

#include "engine/ui/SpriteGeometry.h"

namespace engine::ui {
namespace {

const UIRect kRect{{-60, -30}, {60, 30}};  // not square: radial fills must still reach the corners
// min holds v 0.75 and max holds 0.5, so v falls as y rises; a fill that mixed up the directions
// would fail the UV check.
const UIRect kUv{{0.25f, 0.75f}, {0.5f, 0.5f}};

// Shoelace formula. The absolute value is taken quad by quad, so winding does not matter and
// opposite windings cannot cancel; overlapping quads would count twice.
float Area(const std::vector<LocalQuad>& quads) {
    float area = 0.0f;
    for (const LocalQuad& q : quads) {
        float twice = 0.0f;
        for (std::size_t i = 0; i < 4; ++i) {
            const glm::vec2 a = q.positions[i];
            const glm::vec2 b = q.positions[(i + 1) % 4];
            twice += a.x * b.y - b.x * a.y;
        }
        area += std::abs(twice) * 0.5f;
    }
    return area;
}

// Starts inside out so that the first point sets both corners. An empty list would return it that
// way, so the empty case has to be handled before calling this.
UIRect Bounds(const std::vector<LocalQuad>& quads) {
    UIRect b{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const LocalQuad& q : quads) {
        for (glm::vec2 p : q.positions) {
            b.min = glm::min(b.min, p);
            b.max = glm::max(b.max, p);
        }
    }
    return b;
}

struct FillCase {
    const char* name;
    FillMethod method;
    float amount;
    bool clockwise;
    float areaShare;  // of the whole rect
    UIRect bounds;    // of what is filled
};

class FilledSprite : public ::testing::TestWithParam<FillCase> {};

TEST_P(FilledSprite, CoversTheExpectedPartWithMatchingUvs) {
    const FillCase& c = GetParam();
    std::vector<LocalQuad> quads;
    geometry::AppendFilled(kRect, kUv, c.method, c.amount, c.clockwise, {}, quads);
    if (c.areaShare == 0.0f) {
        EXPECT_TRUE(quads.empty());
        return;
    }
    EXPECT_NEAR(Area(quads) / (kRect.width() * kRect.height()), c.areaShare, 1e-4f);
    const UIRect b = Bounds(quads);
    EXPECT_NEAR(b.min.x, c.bounds.min.x, 1e-3f);
    EXPECT_NEAR(b.min.y, c.bounds.min.y, 1e-3f);
    EXPECT_NEAR(b.max.x, c.bounds.max.x, 1e-3f);
    EXPECT_NEAR(b.max.y, c.bounds.max.y, 1e-3f);
    for (const LocalQuad& q : quads) {
        for (std::size_t i = 0; i < 4; ++i) {
            const glm::vec2 expected = geometry::UvAt(kRect, kUv, q.positions[i]);
            EXPECT_NEAR(q.uvs[i].x, expected.x, 1e-5f);
            EXPECT_NEAR(q.uvs[i].y, expected.y, 1e-5f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fills, FilledSprite,
    ::testing::Values(
        FillCase{"HorizontalEmpty", FillMethod::Horizontal, 0.0f, true, 0.0f, {}},
        FillCase{"HorizontalHalf", FillMethod::Horizontal, 0.5f, true, 0.5f, {{-60, -30}, {0, 30}}},
        FillCase{"HorizontalFull", FillMethod::Horizontal, 1.0f, true, 1.0f, kRect},
        FillCase{"VerticalHalf", FillMethod::Vertical, 0.5f, true, 0.5f, {{-60, -30}, {60, 0}}},
        FillCase{"RadialEmpty", FillMethod::Radial360, 0.0f, true, 0.0f, {}},
        FillCase{"RadialQuarter", FillMethod::Radial360, 0.25f, true, 0.25f, {{0, 0}, {60, 30}}},
        FillCase{"RadialHalfClockwise", FillMethod::Radial360, 0.5f, true, 0.5f, {{0, -30}, {60, 30}}},
        FillCase{"RadialHalfAnticlockwise", FillMethod::Radial360, 0.5f, false, 0.5f, {{-60, -30}, {0, 30}}},
        FillCase{"RadialFull", FillMethod::Radial360, 1.0f, true, 1.0f, kRect},
        FillCase{"OverfullClamps", FillMethod::Radial360, 1.5f, true, 1.0f, kRect}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST(FilledSprite, RadialEighthStopsOnTheTopEdgeAtFortyFiveDegrees) {
    std::vector<LocalQuad> quads;
    // The amount is a share of the turn, not of the area: 0.125 x 360 = 45 degrees, yet the
    // triangle is 450 of 7200, one sixteenth.
    geometry::AppendFilled(kRect, kUv, FillMethod::Radial360, 0.125f, true, {}, quads);
    ASSERT_EQ(quads.size(), 1u);
    // At 45 degrees the ray leaves the 120 x 60 rect through its top edge at x = 30.
    EXPECT_NEAR(Area(quads), 0.5f * 30.0f * 30.0f, 1e-3f);
}

TEST(SlicedSprite, CornersKeepTheirSizeAndBordersShrinkWhenTheRectIsTooSmall) {
    std::vector<LocalQuad> quads;
    const UIRect uv{{0, 1}, {1, 0}};
    const EdgeOffsets border{.left = 10, .bottom = 10, .right = 10, .top = 10};
    const EdgeOffsets uvBorder{.left = 0.1f, .bottom = 0.1f, .right = 0.1f, .top = 0.1f};
    geometry::AppendSliced({{0, 0}, {200, 100}}, uv, border, uvBorder, {}, quads);
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_EQ(quads[0].positions[2], glm::vec2(10, 10));  // bottom-left corner cell
    EXPECT_NEAR(quads[0].uvs[2].x, 0.1f, 1e-6f);
    EXPECT_NEAR(quads[0].uvs[2].y, 0.9f, 1e-6f);
    // AppendSliced adds to the list, so without this quads[0] would still be the wide rect's
    // corner.
    quads.clear();
    geometry::AppendSliced({{0, 0}, {10, 100}}, uv, border, uvBorder, {}, quads);
    // Borders of 10 + 10 do not fit a width of 10, so each shrinks to 5 and the middle column has
    // no width; the cells still cover 10 x 100 = 1000.
    EXPECT_EQ(quads[0].positions[2].x, 5.0f);
    EXPECT_NEAR(Area(quads), 1000.0f, 1e-3f);
}

}  // namespace
}  // namespace engine::ui
