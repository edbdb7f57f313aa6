/*
 * Paints the bonus pictures from signed distance shapes: a shape gives a negative number inside
 * itself, Fill colours those pixels, and later fills cover earlier ones. All pairs each painter
 * with its name, canvas size and 9-slice border, and GameSprites turns that table into atlas
 * recipes. The painters may run on several threads at once, so each must touch only its own canvas
 * and constants.
 */
#include "game/ui/toolkit/BonusPictures.h"

#include <cmath>

#include "game/ui/toolkit/SpriteCanvas.h"

namespace duskveil::bonus_pictures {

namespace {

using namespace sprite_paint;

// Both tables below fill this by position, so a reordered field silently changes the colours. The
// slit's colour also paints the pupils.
struct BoxColors {
    Color outline;
    Color side;
    Color face;
    Color tape;
    Color slit;
    Color eye;
};

const BoxColors kCardboard{{0.30f, 0.19f, 0.09f, 1.0f}, {0.62f, 0.43f, 0.22f, 1.0f},
                           {0.80f, 0.60f, 0.35f, 1.0f}, {0.93f, 0.84f, 0.62f, 1.0f},
                           {0.12f, 0.08f, 0.05f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
const BoxColors kGrayCardboard{{0.22f, 0.23f, 0.25f, 1.0f}, {0.42f, 0.43f, 0.46f, 1.0f},
                               {0.56f, 0.57f, 0.60f, 1.0f}, {0.68f, 0.69f, 0.72f, 1.0f},
                               {0.15f, 0.15f, 0.17f, 1.0f}, {0.78f, 0.79f, 0.81f, 1.0f}};

// A cardboard box seen a little from above, taped shut, with a pair of eyes watching out of
// its hand hole: the hero hidden in it.
void PaintBox(Canvas& c, const BoxColors& k) {
    // Coordinates are on a 128 grid: s is 1 on a 128 canvas and 2 on a 256 one. Only the width
    // counts, so the canvas must be square.
    const float s = c.width() / 128.0f;
    // Spans x 18 to 110 and y 42 to 114 (y runs down), so its top edge meets the lid's lower edge.
    const auto front = [&](Point p) { return RoundedBox(p, Point(64.0f, 78.0f) * s, Point(46.0f, 36.0f) * s, 4.0f * s); };
    const auto lid = [&](Point p) {
        return Polygon(p, {Point(18.0f, 42.0f) * s, Point(36.0f, 20.0f) * s, Point(92.0f, 20.0f) * s,
                           Point(110.0f, 42.0f) * s});
    };
    // Taking 4 off the distance grows the shape by 4 on each side. Painted first, it survives only
    // as a rim.
    c.Fill([&](Point p) { return Union(front(p), lid(p)) - 4.0f * s; }, k.outline);
    c.Fill(lid, k.side);
    c.Fill(front, k.face);
    // The tape over the lid's seam and down the front.
    c.Fill([&](Point p) { return RoundedBox(p, Point(64.0f, 31.0f) * s, Point(7.0f, 11.0f) * s, 1.0f * s); },
           k.tape);
    // The lid's tape ends at y 42 and this piece starts at 43, which leaves the fold visible.
    c.Fill([&](Point p) { return RoundedBox(p, Point(64.0f, 55.0f) * s, Point(7.0f, 12.0f) * s, 1.0f * s); },
           k.tape);
    const Point slit = Point(64.0f, 84.0f) * s;
    c.Fill([&](Point p) { return RoundedBox(p, slit, Point(26.0f, 9.0f) * s, 8.0f * s); }, k.slit);
    for (float dx : {-11.0f, 11.0f}) {
        const Point eye = slit + Point(dx, 0.0f) * s;
        c.Fill([&](Point p) { return Circle(p, eye, 5.5f * s); }, k.eye);
        // Both pupils shift the same way, so the eyes look to one side. The shift of about 1.6
        // plus the radius 2.6 stays inside the eye's 5.5.
        c.Fill([&](Point p) { return Circle(p, eye + Point(1.5f, 0.5f) * s, 2.6f * s); }, k.slit);
    }
}

void PaintStealth(Canvas& c) {
    PaintBox(c, kCardboard);
}

void PaintStealthGray(Canvas& c) {
    PaintBox(c, kGrayCardboard);
}

// A bolt leaning forward with three speed lines trailing behind it.
void PaintSpeed(Canvas& c) {
    const float s = c.width() / 128.0f;
    const auto bolt = [&](Point p) {
        return Polygon(p, {Point(78.0f, 8.0f) * s, Point(44.0f, 68.0f) * s, Point(66.0f, 68.0f) * s,
                           Point(50.0f, 120.0f) * s, Point(98.0f, 50.0f) * s, Point(74.0f, 50.0f) * s,
                           Point(92.0f, 8.0f) * s});
    };
    const Color lines{0.55f, 0.86f, 1.0f, 1.0f};
    // These points are unscaled; s is applied inside the shape. The middle line starts 8 further
    // left.
    for (const Point start : {Point(14.0f, 40.0f), Point(6.0f, 64.0f), Point(14.0f, 88.0f)}) {
        const Point end = start + Point(24.0f, 0.0f);
        c.Fill([&, start, end](Point p) { return Capsule(p, start * s, end * s, 4.0f * s); }, lines);
    }
    c.Fill([&](Point p) { return bolt(p) - 4.0f * s; }, Color(0.55f, 0.30f, 0.02f, 1.0f));
    c.Fill(bolt, Color(1.0f, 0.80f, 0.16f, 1.0f));
    c.Fill([&](Point p) { return Capsule(p, Point(80.0f, 16.0f) * s, Point(62.0f, 52.0f) * s, 2.5f * s); },
           Color(1.0f, 0.95f, 0.65f, 1.0f));
}

void PaintCheck(Canvas& c) {
    const float s = c.width() / 64.0f;
    c.Fill(
        [&](Point p) {
            // The strokes share the point (27, 47), so their round ends join into a smooth corner.
            return Union(Capsule(p, Point(14.0f, 34.0f) * s, Point(27.0f, 47.0f) * s, 5.5f * s),
                         Capsule(p, Point(27.0f, 47.0f) * s, Point(51.0f, 17.0f) * s, 5.5f * s));
        },
        Color(1.0f));
}

void PaintFrame(Canvas& c) {
    const Point half = c.center() - Point(4.0f);
    // The absolute value turns the box's edge into a band 7 wide, 0.5 to 7.5 pixels in from the
    // canvas edge. The corner curves end 4 + 20 = 24 pixels in, inside the 26 pixel border, so
    // 9-slicing stretches only straight parts.
    c.Fill([&](Point p) { return std::abs(RoundedBox(p, c.center(), half, 20.0f)) - 3.5f; }, Color(1.0f));
}

}  // namespace

std::vector<Picture> All() {
    return {
        {kStealth, {128, 128}, 0, PaintStealth},
        {kStealthGray, {128, 128}, 0, PaintStealthGray},
        {kSpeed, {128, 128}, 0, PaintSpeed},
        {kCheck, {64, 64}, 0, PaintCheck},
        {kFrame, {64, 64}, 26, PaintFrame},
    };
}

}  // namespace duskveil::bonus_pictures
