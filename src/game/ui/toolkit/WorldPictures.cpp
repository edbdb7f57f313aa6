/*
 * Paints a small badge and a large scene for each of three worlds. Every world has one motif
 * function, drawn in the unit coordinates of a Frame, and Badge and Scene each place that motif
 * inside their own backdrop. Drawing order is the layering: backdrop first, then floor pattern,
 * then motif. All pairs each picture's name and size with the function that paints it.
 */
#include "game/ui/toolkit/WorldPictures.h"

#include <vector>

#include "game/ui/toolkit/SpriteCanvas.h"

namespace duskveil::world_pictures {
namespace {

using namespace sprite_paint;

Color Hex(unsigned rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
}

// Drawing in a frame: `o` is the top-left of the motif's box and `s` its size in pixels, so one
// motif paints into a badge and into a big picture alike. Points are given in 0..1 of the box.
struct Frame {
    // Held by reference, so a Frame must not outlive its canvas.
    Canvas& c;
    Point o;
    Point s;

    Point At(float x, float y) const { return o + Point(x, y) * s; }
    // Lengths follow the box's height only, which keeps discs round and strokes even when the box
    // is wider than it is high.
    float Len(float v) const { return v * s.y; }
    // Give the top-left corner first: the half size is (b - a) / 2 and would turn negative with
    // the corners swapped. Line has no such rule, as it sorts its bounds.
    void Box(float x0, float y0, float x1, float y1, float r, Color color) const {
        const Point a = At(x0, y0);
        const Point b = At(x1, y1);
        c.FillWithin([&, a, b](Point p) { return RoundedBox(p, (a + b) * 0.5f, (b - a) * 0.5f, Len(r)); },
                     color, a, b);
    }
    void Disc(float x, float y, float r, Color color) const {
        const Point m = At(x, y);
        c.FillWithin([&, m](Point p) { return Circle(p, m, Len(r)); }, color, m - Point(Len(r)),
                     m + Point(Len(r)));
    }
    void Line(float x0, float y0, float x1, float y1, float w, Color color) const {
        const Point a = At(x0, y0);
        const Point b = At(x1, y1);
        const Point reach(Len(w) * 0.5f);
        c.FillWithin([&, a, b](Point p) { return Capsule(p, a, b, Len(w) * 0.5f); }, color,
                     glm::min(a, b) - reach, glm::max(a, b) + reach);
    }
    void Shape(const std::vector<Point>& unit, Color color) const {
        std::vector<Point> v;
        for (const Point& q : unit) {
            v.push_back(At(q.x, q.y));
        }
        c.FillPolygon(v, color);
    }
};

// ---- motifs ----------------------------------------------------------------

void Crate(const Frame& f, float x0, float y0, float x1, float y1) {
    f.Box(x0, y0, x1, y1, 0.015f, Hex(0x6E4826));
    // The border is taken from the width and used on both axes. For a crate from 0.14 to 0.48 it
    // is 0.0272, and the braces start 0.0408 in from the edge.
    const float inset = (x1 - x0) * 0.08f;
    f.Box(x0 + inset, y0 + inset, x1 - inset, y1 - inset, 0.01f, Hex(0xA97A45));
    f.Line(x0 + inset * 1.5f, y0 + inset * 1.5f, x1 - inset * 1.5f, y1 - inset * 1.5f, 0.05f, Hex(0x7E5630));
    f.Line(x0 + inset * 1.5f, y1 - inset * 1.5f, x1 - inset * 1.5f, y0 + inset * 1.5f, 0.05f, Hex(0x7E5630));
}

void WarehouseMotif(const Frame& f) {
    f.Box(0.05f, 0.84f, 0.95f, 0.9f, 0.0f, Hex(0x3A3632));  // floor line
    Crate(f, 0.14f, 0.5f, 0.48f, 0.84f);
    Crate(f, 0.52f, 0.5f, 0.86f, 0.84f);
    // The third crate's bottom, 0.5, is the top of the lower two, and it spans the gap between
    // them from 0.48 to 0.52.
    Crate(f, 0.33f, 0.16f, 0.67f, 0.5f);
    // Hazard stripes along the floor.
    for (int i = 0; i < 6; ++i) {
        // Stripes are 0.07 wide and 0.15 apart, and lean left by 0.03 towards the bottom.
        const float x = 0.08f + i * 0.15f;
        f.Shape({{x, 0.9f}, {x + 0.07f, 0.9f}, {x + 0.04f, 0.96f}, {x - 0.03f, 0.96f}}, Hex(0xF2B632));
    }
}

void OfficesMotif(const Frame& f) {
    // A desk with a monitor and a lamp, and a plant beside it.
    f.Box(0.1f, 0.58f, 0.78f, 0.66f, 0.01f, Hex(0xA88A6A));  // desk top
    f.Box(0.14f, 0.66f, 0.2f, 0.92f, 0.0f, Hex(0x7E5E42));
    f.Box(0.68f, 0.66f, 0.74f, 0.92f, 0.0f, Hex(0x7E5E42));
    f.Box(0.26f, 0.18f, 0.62f, 0.46f, 0.03f, Hex(0x1C232E));  // monitor
    f.Box(0.29f, 0.21f, 0.59f, 0.43f, 0.015f, Hex(0x6FC3E8));
    f.Line(0.33f, 0.27f, 0.5f, 0.27f, 0.025f, Hex(0xDFF4FF));
    f.Line(0.33f, 0.33f, 0.55f, 0.33f, 0.025f, Hex(0xDFF4FF));
    f.Box(0.41f, 0.46f, 0.47f, 0.54f, 0.0f, Hex(0x1C232E));
    f.Box(0.34f, 0.53f, 0.54f, 0.58f, 0.01f, Hex(0x1C232E));
    f.Box(0.82f, 0.7f, 0.94f, 0.92f, 0.02f, Hex(0xC7CCD4));  // pot
    f.Disc(0.88f, 0.6f, 0.08f, Hex(0x3F9A5A));
    f.Disc(0.84f, 0.52f, 0.06f, Hex(0x4DB36B));
    f.Disc(0.92f, 0.5f, 0.055f, Hex(0x3F9A5A));
}

void CasinoMotif(const Frame& f) {
    // A red chip with white notches, a die and a spade card.
    const Point m = f.At(0.36f, 0.52f);
    // From here the chip is measured in pixels relative to r, so it goes straight to the canvas
    // instead of through the Frame helpers.
    const float r = f.Len(0.3f);
    f.c.Fill([&](Point p) { return Circle(p, m, r); }, Hex(0xC8243A));
    for (int i = 0; i < 8; ++i) {
        const float a = i * 3.14159265f / 4.0f;
        const Point d(std::cos(a), std::sin(a));
        // Each notch is a short capsule along the radius. With its caps it runs from 0.67 r to
        // 1.05 r, so it just breaks the chip's edge.
        const Point q = m + d * (r * 0.86f);
        f.c.Fill([&, q, d](Point p) { return Capsule(p, q - d * (r * 0.1f), q + d * (r * 0.1f), r * 0.09f); },
                 Hex(0xF4EFE6));
    }
    f.c.Fill([&](Point p) { return Ring(p, m, r * 0.62f, r * 0.07f); }, Hex(0xF4EFE6));
    f.c.Fill([&](Point p) { return Circle(p, m, r * 0.5f); }, Hex(0xA81C30));
    // The card, leaning.
    f.Shape({{0.6f, 0.16f}, {0.9f, 0.22f}, {0.82f, 0.72f}, {0.52f, 0.66f}}, Hex(0xF4EFE6));
    // Two discs, a triangle and a short stem make up the spade.
    f.Disc(0.69f, 0.42f, 0.06f, Hex(0x1A1A1E));
    f.Disc(0.77f, 0.44f, 0.06f, Hex(0x1A1A1E));
    f.Shape({{0.64f, 0.4f}, {0.74f, 0.26f}, {0.82f, 0.42f}}, Hex(0x1A1A1E));
    f.Line(0.73f, 0.43f, 0.72f, 0.53f, 0.04f, Hex(0x1A1A1E));
    // The die.
    f.Box(0.62f, 0.7f, 0.86f, 0.94f, 0.04f, Hex(0xF4EFE6));
    f.Disc(0.68f, 0.76f, 0.025f, Hex(0x1A1A1E));
    f.Disc(0.74f, 0.82f, 0.025f, Hex(0x1A1A1E));
    f.Disc(0.8f, 0.88f, 0.025f, Hex(0x1A1A1E));
}

// ---- frames ----------------------------------------------------------------

// A rounded badge: rim, the world's floor tone and its motif.
void Badge(Canvas& c, Color rim, Color inside, void (*motif)(const Frame&)) {
    // Leaves a 2 pixel margin. The inner box is 7 pixels smaller on each side, which is the rim's
    // thickness.
    const Point half = c.center() - Point(2.0f);
    c.Fill([&](Point p) { return RoundedBox(p, c.center(), half, 30.0f); }, rim);
    c.Fill([&](Point p) { return RoundedBox(p, c.center(), half - Point(7.0f), 24.0f); }, inside);
    const float w = static_cast<float>(c.width());
    // 0.14 + 0.72 + 0.14 makes the full width, so the motif is centred; using the width for both
    // axes assumes a square canvas.
    motif(Frame{c, Point(w * 0.14f), Point(w * 0.72f)});
}

// A room seen through a frame: the wall, the floor with its pattern, the motif in front.
void Scene(Canvas& c, Color wall, Color wallTop, Color floor, Color pattern, void (*motif)(const Frame&),
           void (*floorPattern)(const Frame&, Color)) {
    const Point half = c.center() - Point(2.0f);
    // Fills the whole card first; what the later layers leave uncovered stays visible as a border
    // around the room.
    c.Fill([&](Point p) { return RoundedBox(p, c.center(), half, 26.0f); }, wallTop);
    const Frame whole{c, Point(8.0f), Point(c.width() - 16.0f, c.height() - 16.0f)};
    whole.Box(0.0f, 0.0f, 1.0f, 0.62f, 0.07f, wall);
    // The floor starts at 0.58, over the last 0.04 of the wall, so no seam opens between them.
    whole.Box(0.0f, 0.58f, 1.0f, 1.0f, 0.07f, floor);
    floorPattern(whole, pattern);
    // The motif gets a square box even on a wide canvas, so it keeps its proportions. It is
    // centred across, with 0.12 of the height above and 0.10 below.
    const float h = c.height() * 0.78f;
    motif(Frame{c, Point((c.width() - h) * 0.5f, c.height() * 0.12f), Point(h)});
}

void ConcreteSeams(const Frame& f, Color pattern) {
    for (float x : {0.25f, 0.5f, 0.75f}) {
        // Seams spread away from the middle to suggest depth: 0.25 runs to 0.125, 0.5 stays put
        // and 0.75 runs to 0.875.
        f.Line(x, 0.6f, x + (x - 0.5f) * 0.5f, 0.98f, 0.012f, pattern);
    }
    f.Line(0.02f, 0.78f, 0.98f, 0.78f, 0.012f, pattern);
}

void CarpetGrid(const Frame& f, Color pattern) {
    for (float x = 0.1f; x < 1.0f; x += 0.16f) {
        // The same fan as the concrete seams with a weaker spread: 0.26 ends at 0.164.
        f.Line(x, 0.6f, x + (x - 0.5f) * 0.4f, 0.98f, 0.01f, pattern);
    }
    for (float y : {0.7f, 0.84f}) {
        f.Line(0.02f, y, 0.98f, y, 0.01f, pattern);
    }
}

void DiamondLattice(const Frame& f, Color pattern) {
    // Each step adds two crossing strokes. For x 0.24 they run between 0.24 and 0.48 in opposite
    // directions and meet at 0.36, halfway down the floor.
    for (float x = -0.4f; x < 1.2f; x += 0.16f) {
        f.Line(std::max(x, 0.02f), 0.6f + std::max(0.0f, 0.02f - x) * 0.6f, std::min(x + 0.24f, 0.98f), 0.98f,
               0.012f, pattern);
        f.Line(std::min(x + 0.24f, 0.98f), 0.6f, std::max(x, 0.02f), 0.98f, 0.012f, pattern);
    }
}

void WarehouseSmall(Canvas& c) {
    Badge(c, Hex(0xF2B632), Hex(0x514D47), WarehouseMotif);
}
void OfficesSmall(Canvas& c) {
    Badge(c, Hex(0x6FC3E8), Hex(0x3E4A5A), OfficesMotif);
}
void CasinoSmall(Canvas& c) {
    Badge(c, Hex(0xD9B24E), Hex(0x5C2029), CasinoMotif);
}
void WarehouseBig(Canvas& c) {
    // The third colour, the floor, equals the inside tone of the same world's badge, as it does
    // for the other two worlds; change them together.
    Scene(c, Hex(0x9C968C), Hex(0x2A272D), Hex(0x514D47), Hex(0x47433E), WarehouseMotif, ConcreteSeams);
}
void OfficesBig(Canvas& c) {
    Scene(c, Hex(0xC7CCD4), Hex(0x1C232E), Hex(0x3E4A5A), Hex(0x36414F), OfficesMotif, CarpetGrid);
}
void CasinoBig(Canvas& c) {
    Scene(c, Hex(0x4A3128), Hex(0x9C7D38), Hex(0x5C2029), Hex(0x6B3A26), CasinoMotif, DiamondLattice);
}

}  // namespace

// Only lists the painters; nothing is drawn until a caller runs one on a canvas.
std::vector<Picture> All() {
    return {
        {kWarehouseBig, kBigSize, WarehouseBig}, {kOfficesBig, kBigSize, OfficesBig},
        {kCasinoBig, kBigSize, CasinoBig},       {kWarehouse, kSmallSize, WarehouseSmall},
        {kOffices, kSmallSize, OfficesSmall},    {kCasino, kSmallSize, CasinoSmall},
    };
}

}  // namespace duskveil::world_pictures
