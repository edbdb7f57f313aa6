/*
 * Draws small icons from distance formulas and hands them out as a list of name, pixel size and
 * painter. Shape helpers return a distance that is negative inside the shape, Union and Subtract
 * combine them, and a painter passes the result to Canvas::Fill with one colour. Later fills lie
 * over earlier ones. Nothing is painted until a caller runs a painter from the list.
 */
#include "game/ui/toolkit/ModalSprites.h"

#include <cmath>

#include "game/ui/toolkit/SpriteCanvas.h"

namespace duskveil::modal_sprites {

namespace {

using namespace sprite_paint;

const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kGold{1.0f, 0.76f, 0.15f, 1.0f};
const Color kGoldDark{0.80f, 0.52f, 0.05f, 1.0f};
const Color kGoldLight{1.0f, 0.90f, 0.50f, 1.0f};
const Color kUnlit{0.36f, 0.38f, 0.44f, 1.0f};
const Color kUnlitRim{0.62f, 0.64f, 0.70f, 1.0f};

// A cross of two round-ended strokes.
void PaintClose(Canvas& c) {
    // Coordinates are laid out on a grid 64 units wide; a 128-pixel canvas gives s = 2, which
    // doubles every position and thickness.
    const float s = c.width() / 64.0f;
    c.Fill(
        [&](Point p) {
            return Union(Capsule(p, Point(16.0f, 16.0f) * s, Point(48.0f, 48.0f) * s, 5.0f * s),
                         Capsule(p, Point(16.0f, 48.0f) * s, Point(48.0f, 16.0f) * s, 5.0f * s));
        },
        kWhite);
}

// A speaker: a box and a cone opening to the right.
float Speaker(Point p, float s) {
    const float box = RoundedBox(p, Point(14.0f, 32.0f) * s, Point(6.0f, 8.0f) * s, 1.5f * s);
    // Taking 1 unit off the distance grows the cone and rounds its corners, so its right edge lies
    // at 33, not 32.
    const float cone = Polygon(p, {Point(18.0f, 25.0f) * s, Point(32.0f, 13.0f) * s, Point(32.0f, 51.0f) * s,
                                   Point(18.0f, 39.0f) * s}) -
                       1.0f * s;
    return Union(box, cone);
}

// The right-hand half of a ring round the speaker's mouth.
float Wave(Point p, float s, float radius) {
    const Point o = Point(32.0f, 32.0f) * s;
    // The huge distance means "far outside", so Union ignores the ring left of x = 34, just clear
    // of the cone's edge at 33.
    return p.x < o.x + 2.0f * s ? 1e6f : Ring(p, o, radius * s, 4.0f * s);
}

void PaintSoundOn(Canvas& c) {
    const float s = c.width() / 64.0f;
    c.Fill([&](Point p) { return Union(Speaker(p, s), Union(Wave(p, s, 10.0f), Wave(p, s, 19.0f))); }, kWhite);
}

void PaintSoundOff(Canvas& c) {
    const float s = c.width() / 64.0f;
    c.Fill(
        [&](Point p) {
            // The strokes start at x = 40 with radius 3.5, so the cross reaches left to 36.5 and
            // stays apart from the speaker.
            const float cross = Union(Capsule(p, Point(40.0f, 24.0f) * s, Point(56.0f, 40.0f) * s, 3.5f * s),
                                      Capsule(p, Point(40.0f, 40.0f) * s, Point(56.0f, 24.0f) * s, 3.5f * s));
            return Union(Speaker(p, s), cross);
        },
        kWhite);
}

// A phone upright, with its screen cut out.
float Phone(Point p, float s) {
    const Point o = Point(32.0f, 32.0f) * s;
    return Subtract(RoundedBox(p, o, Point(11.0f, 19.0f) * s, 4.0f * s),
                    RoundedBox(p, o - Point(0.0f, 1.5f) * s, Point(7.0f, 13.0f) * s, 1.0f * s));
}

// Short strokes either side of the phone: it shakes.
float Shake(Point p, float s) {
    // Starts far outside so that the first Union simply takes the first stroke. The left strokes
    // run from x = 15 to 8, the right ones from 49 to 56.
    float d = 1e6f;
    for (const float side : {-1.0f, 1.0f}) {
        const float x1 = 32.0f + side * 17.0f;
        const float x2 = 32.0f + side * 24.0f;
        d = Union(d, Capsule(p, Point(x1, 22.0f) * s, Point(x2, 27.0f) * s, 2.5f * s));
        d = Union(d, Capsule(p, Point(x1, 42.0f) * s, Point(x2, 37.0f) * s, 2.5f * s));
    }
    return d;
}

void PaintVibrationOn(Canvas& c) {
    const float s = c.width() / 64.0f;
    c.Fill([&](Point p) { return Union(Phone(p, s), Shake(p, s)); }, kWhite);
}

// The still phone struck through.
void PaintVibrationOff(Canvas& c) {
    const float s = c.width() / 64.0f;
    c.Fill([&](Point p) { return Phone(p, s); }, kWhite);
    // White on white: the bar shows only across the cut-out screen and beyond the body's edges.
    c.Fill([&](Point p) { return Capsule(p, Point(12.0f, 12.0f) * s, Point(52.0f, 52.0f) * s, 3.5f * s); },
           kWhite);
}

// A star with a rim, its face and a highlight; lit in gold, unlit in slate.
void PaintRatingStar(Canvas& c, Color rim, Color face, Color shine) {
    // These insets are in pixels and do not scale with the canvas. At 128 wide, r is 61 and the
    // face's radius 54, which leaves the rim showing round it.
    const float r = c.width() * 0.5f - 3.0f;
    const Point o = c.center() + Point(0.0f, 3.0f);
    const std::vector<Point> outer = StarPoints(o, r, r * 0.47f);
    const std::vector<Point> inner = StarPoints(o, r - 7.0f, (r - 7.0f) * 0.47f);
    c.Fill([&](Point p) { return Polygon(p, outer) - 2.0f; }, rim);
    c.Fill([&](Point p) { return Polygon(p, inner) - 2.0f; }, face);
    c.Fill([&](Point p) { return Circle(p, o + Point(-r * 0.16f, -r * 0.22f), r * 0.13f); }, shine);
}

void PaintStarActive(Canvas& c) {
    PaintRatingStar(c, kGoldDark, kGold, kGoldLight);
}

void PaintStarInactive(Canvas& c) {
    PaintRatingStar(c, kUnlitRim, kUnlit, Color(kUnlitRim.r, kUnlitRim.g, kUnlitRim.b, 0.5f));
}

}  // namespace

std::vector<Icon> All() {
    return {
        {kStarActive, {128, 128}, PaintStarActive},
        {kStarInactive, {128, 128}, PaintStarInactive},
        {kClose, {64, 64}, PaintClose},
        {kSoundOn, {64, 64}, PaintSoundOn},
        {kSoundOff, {64, 64}, PaintSoundOff},
        {kVibrationOn, {64, 64}, PaintVibrationOn},
        {kVibrationOff, {64, 64}, PaintVibrationOff},
    };
}

}  // namespace duskveil::modal_sprites
