#include "game/ui/toolkit/GameSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <future>
#include <numbers>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ParallelFor.h"
#include "engine/render/Texture.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/data/HeroSkinsSettings.h"
#include "game/ui/toolkit/BonusPictures.h"
#include "game/ui/toolkit/ModalSprites.h"
#include "game/ui/toolkit/SkinPortraits.h"
#include "game/ui/toolkit/SpriteCanvas.h"
#include "game/ui/toolkit/WeaponIcons.h"
#include "game/ui/toolkit/WorldPictures.h"

namespace duskveil {

namespace {

using namespace sprite_paint;

// ---- the sprites ----------------------------------------------------------

const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kShade{0.82f, 0.84f, 0.88f, 1.0f};
const Color kGold{1.0f, 0.76f, 0.15f, 1.0f};
const Color kGoldDark{0.80f, 0.52f, 0.05f, 1.0f};
const Color kGoldLight{1.0f, 0.88f, 0.45f, 1.0f};
const Color kRed{0.93f, 0.22f, 0.27f, 1.0f};
const Color kGrey{0.55f, 0.58f, 0.64f, 1.0f};
const Color kDark{0.10f, 0.11f, 0.14f, 1.0f};

void PaintPanel(Canvas& c, float radius) {
    const Point half = c.center() - Point(1.0f);
    c.Fill([&](Point p) { return RoundedBox(p, c.center(), half, radius); }, kWhite);
}

// A button: the face sits on a slightly darker lip, which reads as depth once tinted.
void PaintButton(Canvas& c, float radius) {
    const Point half = c.center() - Point(1.0f);
    c.Fill([&](Point p) { return RoundedBox(p, c.center(), half, radius); }, kShade);
    const Point faceHalf{half.x, half.y - 3.0f};
    const Point faceCentre = c.center() - Point(0.0f, 3.0f);
    c.Fill([&](Point p) { return RoundedBox(p, faceCentre, faceHalf, radius - 2.0f); }, kWhite);
}

void PaintCoin(Canvas& c) {
    const Point o = c.center();
    const float r = c.width() * 0.5f - 2.0f;
    c.Fill([&](Point p) { return Circle(p, o, r); }, kGoldDark);
    c.Fill([&](Point p) { return Circle(p, o - Point(0.0f, 2.0f), r - 3.0f); }, kGold);
    c.Fill([&](Point p) { return Ring(p, o - Point(0.0f, 2.0f), r * 0.62f, 3.0f); }, kGoldLight);
}

void PaintKey(Canvas& c) {
    const float s = c.width() / 64.0f;
    const Point bow{20.0f * s, 22.0f * s};
    c.Fill([&](Point p) { return Ring(p, bow, 11.0f * s, 7.0f * s); }, kGold);
    c.Fill(
        [&](Point p) {
            const float shaft = Capsule(p, bow + Point(9.0f * s), Point(52.0f, 52.0f) * s, 3.5f * s);
            const float tooth1 = Capsule(p, Point(42.0f, 42.0f) * s, Point(48.0f, 36.0f) * s, 3.0f * s);
            const float tooth2 = Capsule(p, Point(49.0f, 49.0f) * s, Point(55.0f, 43.0f) * s, 3.0f * s);
            return Union(shaft, Union(tooth1, tooth2));
        },
        kGold);
}

void PaintHeart(Canvas& c) {
    const float s = c.width() / 64.0f;
    c.Fill(
        [&](Point p) {
            const float lobes = Union(Circle(p, Point(21.0f, 24.0f) * s, 14.0f * s),
                                      Circle(p, Point(43.0f, 24.0f) * s, 14.0f * s));
            const float tip =
                Polygon(p, {Point(8.5f, 30.0f) * s, Point(55.5f, 30.0f) * s, Point(32.0f, 56.0f) * s});
            return Union(lobes, tip);
        },
        kRed);
}

void PaintLock(Canvas& c) {
    const float s = c.width() / 64.0f;
    c.Fill(
        [&](Point p) {
            const float arc = Ring(p, Point(32.0f, 26.0f) * s, 12.0f * s, 6.0f * s);
            return Subtract(arc, RoundedBox(p, Point(32.0f, 40.0f) * s, Point(20.0f, 14.0f) * s, 0.0f));
        },
        kGrey);
    c.Fill([&](Point p) { return RoundedBox(p, Point(32.0f, 42.0f) * s, Point(20.0f, 16.0f) * s, 5.0f * s); },
           kGrey);
    c.Fill(
        [&](Point p) {
            return Union(Circle(p, Point(32.0f, 39.0f) * s, 4.5f * s),
                         Capsule(p, Point(32.0f, 40.0f) * s, Point(32.0f, 49.0f) * s, 2.2f * s));
        },
        kDark);
}

// Points right; screens turn it.
void PaintArrow(Canvas& c) {
    const float s = c.width() / 64.0f;
    c.Fill(
        [&](Point p) {
            const float head =
                Polygon(p, {Point(34.0f, 10.0f) * s, Point(58.0f, 32.0f) * s, Point(34.0f, 54.0f) * s});
            const float shaft = RoundedBox(p, Point(22.0f, 32.0f) * s, Point(16.0f, 8.0f) * s, 3.0f * s);
            return Union(head, shaft);
        },
        kWhite);
}

// A hand with the index finger pointing up, white with a dark rim so it reads on the floor and
// on the screens alike; the fingertip is the touch point (top, a little left of centre).
void PaintHand(Canvas& c) {
    const float s = c.width() / 128.0f;
    const auto hand = [&](Point p) {
        const float finger = Capsule(p, Point(50.0f, 16.0f) * s, Point(50.0f, 66.0f) * s, 10.0f * s);
        const float palm = RoundedBox(p, Point(64.0f, 88.0f) * s, Point(27.0f, 25.0f) * s, 13.0f * s);
        const float thumb = Capsule(p, Point(40.0f, 88.0f) * s, Point(25.0f, 66.0f) * s, 9.0f * s);
        const float knuckles = Union(Union(Circle(p, Point(69.0f, 66.0f) * s, 10.0f * s),
                                           Circle(p, Point(84.0f, 69.0f) * s, 9.0f * s)),
                                     Circle(p, Point(96.0f, 74.0f) * s, 8.0f * s));
        return Union(Union(finger, palm), Union(thumb, knuckles));
    };
    c.Fill([&](Point p) { return hand(p) - 4.0f * s; }, kDark);
    c.Fill(hand, kWhite);
    c.Fill([&](Point p) { return Capsule(p, Point(62.0f, 96.0f) * s, Point(80.0f, 96.0f) * s, 1.6f * s); },
           kShade);
}

void PaintSkull(Canvas& c) {
    const float s = c.width() / 64.0f;
    c.Fill(
        [&](Point p) {
            const float cranium = Circle(p, Point(32.0f, 27.0f) * s, 21.0f * s);
            const float jaw = RoundedBox(p, Point(32.0f, 47.0f) * s, Point(12.0f, 9.0f) * s, 4.0f * s);
            return Union(cranium, jaw);
        },
        kWhite);
    c.Fill(
        [&](Point p) {
            const float eyes = Union(Circle(p, Point(23.0f, 29.0f) * s, 6.5f * s),
                                     Circle(p, Point(41.0f, 29.0f) * s, 6.5f * s));
            const float nose =
                Polygon(p, {Point(32.0f, 36.0f) * s, Point(35.5f, 42.0f) * s, Point(28.5f, 42.0f) * s});
            const float teeth = Union(Capsule(p, Point(27.0f, 50.0f) * s, Point(27.0f, 55.0f) * s, 1.2f * s),
                                      Capsule(p, Point(37.0f, 50.0f) * s, Point(37.0f, 55.0f) * s, 1.2f * s));
            return Union(Union(eyes, nose), teeth);
        },
        kDark);
}

void PaintStar(Canvas& c) {
    const float r = c.width() * 0.5f - 2.0f;
    const std::vector<Point> star = StarPoints(c.center() + Point(0.0f, 2.0f), r, r * 0.45f);
    c.Fill([&](Point p) { return Polygon(p, star) - 1.0f; }, kGold);
}

void PaintVideo(Canvas& c) {
    const float s = c.width() / 64.0f;
    c.Fill([&](Point p) { return RoundedBox(p, c.center(), Point(28.0f, 21.0f) * s, 7.0f * s); }, kWhite);
    c.Fill(
        [&](Point p) {
            return Polygon(p, {Point(26.0f, 20.0f) * s, Point(44.0f, 32.0f) * s, Point(26.0f, 44.0f) * s});
        },
        kDark);
}

// Three quarters of a ring with round ends, open at the upper left; the
// button spins it.
void PaintSpinner(Canvas& c) {
    const Point o = c.center();
    const float r = c.width() * 0.5f - 7.0f;
    const float thickness = 7.0f;
    c.Fill(
        [&](Point p) {
            const Point d = p - o;
            // atan2 runs -180..180 degrees with y down, so -90 is straight up;
            // the arc runs from there clockwise round to the left.
            const bool onArc = std::atan2(d.y, d.x) >= -std::numbers::pi_v<float> / 2;
            const float arc = onArc ? Ring(p, o, r, thickness) : 1e6f;
            const float caps = Union(Circle(p, o + Point(0.0f, -r), thickness / 2),
                                     Circle(p, o + Point(-r, 0.0f), thickness / 2));
            return Union(arc, caps);
        },
        kWhite);
}

void PaintStickBase(Canvas& c) {
    const Point o = c.center();
    const float r = c.width() * 0.5f - 2.0f;
    c.Fill([&](Point p) { return Circle(p, o, r); }, Color(1.0f, 1.0f, 1.0f, 0.25f));
    c.Fill([&](Point p) { return Ring(p, o, r - 3.0f, 5.0f); }, Color(1.0f, 1.0f, 1.0f, 0.8f));
}

void PaintStickKnob(Canvas& c) {
    const Point o = c.center();
    const float r = c.width() * 0.5f - 2.0f;
    c.Fill([&](Point p) { return Circle(p, o, r); }, kShade);
    c.Fill([&](Point p) { return Circle(p, o - Point(0.0f, 3.0f), r - 4.0f); }, kWhite);
}

void PaintDisc(Canvas& c) {
    c.Fill([&](Point p) { return Circle(p, c.center(), c.width() * 0.5f - 1.0f); }, kWhite);
}

// A disc with a sword cut in, blade up and to the right.
void PaintAttackMelee(Canvas& c) {
    const float s = c.width() / 64.0f;
    PaintDisc(c);
    c.Fill(
        [&](Point p) {
            const float blade =
                Polygon(p, {Point(24.0f, 36.0f) * s, Point(46.0f, 14.0f) * s, Point(50.0f, 14.0f) * s,
                            Point(50.0f, 18.0f) * s, Point(28.0f, 40.0f) * s});
            const float guard = Capsule(p, Point(19.0f, 33.0f) * s, Point(31.0f, 45.0f) * s, 2.6f * s);
            const float grip = Capsule(p, Point(24.0f, 40.0f) * s, Point(16.0f, 48.0f) * s, 2.8f * s);
            return Union(blade, Union(guard, grip));
        },
        kDark);
}

// A disc with a crosshair cut in.
void PaintAttackFire(Canvas& c) {
    const float s = c.width() / 64.0f;
    const Point o = c.center();
    PaintDisc(c);
    c.Fill(
        [&](Point p) {
            const float ring = Ring(p, o, 15.0f * s, 4.0f * s);
            const float dot = Circle(p, o, 3.5f * s);
            const float ticks =
                Union(Union(Capsule(p, o + Point(0.0f, -24.0f) * s, o + Point(0.0f, -10.0f) * s, 2.0f * s),
                            Capsule(p, o + Point(0.0f, 10.0f) * s, o + Point(0.0f, 24.0f) * s, 2.0f * s)),
                      Union(Capsule(p, o + Point(-24.0f, 0.0f) * s, o + Point(-10.0f, 0.0f) * s, 2.0f * s),
                            Capsule(p, o + Point(10.0f, 0.0f) * s, o + Point(24.0f, 0.0f) * s, 2.0f * s)));
            return Union(Union(ring, dot), ticks);
        },
        kDark);
}

void PaintAttackRing(Canvas& c) {
    const float thickness = c.width() / 16.0f;
    c.Fill([&](Point p) { return Ring(p, c.center(), c.width() * 0.5f - thickness, thickness); }, kWhite);
}

// Discs laid one over another, each a little smaller: brightest in the middle, fading out.
void PaintGlow(Canvas& c) {
    constexpr int kRings = 16;
    const float r = c.width() * 0.5f - 1.0f;
    for (int i = 0; i < kRings; ++i) {
        const float radius = r * (1.0f - static_cast<float>(i) / kRings);
        c.Fill([&](Point p) { return Circle(p, c.center(), radius); }, Color(1.0f, 1.0f, 1.0f, 0.09f));
    }
}

// Twelve narrow wedges from the middle, fading towards their tips.
void PaintRays(Canvas& c) {
    constexpr int kRays = 12;
    constexpr int kSteps = 6;
    const Point o = c.center();
    const float r = c.width() * 0.5f - 1.0f;
    for (int step = 0; step < kSteps; ++step) {
        const float length = r * (1.0f - static_cast<float>(step) / kSteps);
        for (int i = 0; i < kRays; ++i) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kRays;
            const float half = std::numbers::pi_v<float> / kRays * 0.45f;
            const std::vector<Point> wedge = {
                o, o + Point(std::cos(angle - half), std::sin(angle - half)) * length,
                o + Point(std::cos(angle + half), std::sin(angle + half)) * length};
            c.FillPolygon(wedge, Color(1.0f, 1.0f, 1.0f, 0.2f));
        }
    }
}

void PaintBarBack(Canvas& c, float radius) {
    c.Fill([&](Point p) { return RoundedBox(p, c.center(), c.center() - Point(1.0f), radius); },
           Color(0.0f, 0.0f, 0.0f, 0.45f));
}

void PaintSolid(Canvas& c) {
    c.Fill([](Point) { return -1.0f; }, kWhite);
}

// ---- lobby, level start and the house video --------------------------------

// A cog: a disc with eight square teeth and a hole.
void PaintGear(Canvas& c) {
    const float s = c.width() / 64.0f;
    const Point o = c.center();
    c.Fill(
        [&](Point p) {
            const Point d = p - o;
            const float angle = std::atan2(d.y, d.x);
            const float step = std::numbers::pi_v<float> / 4;
            const float nearest = std::round(angle / step) * step;
            const Point dir{std::cos(nearest), std::sin(nearest)};
            const Point side{-dir.y, dir.x};
            // Each tooth is a box along its spoke.
            const Point local{glm::dot(d, dir), glm::dot(d, side)};
            const float tooth = RoundedBox(local, Point(22.0f * s, 0.0f), Point(7.0f, 5.5f) * s, 1.5f * s);
            const float body = Circle(p, o, 20.0f * s);
            return Subtract(Union(body, tooth), Circle(p, o, 8.5f * s));
        },
        kWhite);
}

// A shopping bag with two handles.
void PaintShopBag(Canvas& c) {
    const float s = c.width() / 64.0f;
    c.Fill(
        [&](Point p) {
            const float handle =
                Subtract(Ring(p, Point(32.0f, 24.0f) * s, 10.0f * s, 4.5f * s),
                         RoundedBox(p, Point(32.0f, 36.0f) * s, Point(20.0f, 12.0f) * s, 0.0f));
            return handle;
        },
        kWhite);
    c.Fill([&](Point p) { return RoundedBox(p, Point(32.0f, 40.0f) * s, Point(21.0f, 17.0f) * s, 5.0f * s); },
           kWhite);
    c.Fill(
        [&](Point p) {
            return Union(Circle(p, Point(24.0f, 31.0f) * s, 2.6f * s),
                         Circle(p, Point(40.0f, 31.0f) * s, 2.6f * s));
        },
        kDark);
}

// A red badge with an exclamation mark.
void PaintAttention(Canvas& c) {
    const float s = c.width() / 64.0f;
    c.Fill([&](Point p) { return Circle(p, c.center(), 29.0f * s); }, kRed);
    c.Fill(
        [&](Point p) {
            return Union(Capsule(p, Point(32.0f, 15.0f) * s, Point(32.0f, 35.0f) * s, 4.5f * s),
                         Circle(p, Point(32.0f, 47.0f) * s, 4.8f * s));
        },
        kWhite);
}

// A circular arrow: three quarters of a ring ending in a head, turning clockwise.
void PaintRestart(Canvas& c) {
    const float s = c.width() / 64.0f;
    const Point o = c.center();
    const float r = 19.0f * s;
    c.Fill(
        [&](Point p) {
            const Point d = p - o;
            // Leave the upper right quarter open for the arrow head.
            const bool open = d.x > 0.0f && d.y < 0.0f;
            return open ? 1e6f : Ring(p, o, r, 7.0f * s);
        },
        kWhite);
    c.Fill(
        [&](Point p) {
            // At the arc's upper end, pointing the way it turns (right, at the top).
            return Polygon(p, {o + Point(-3.0f * s, -r - 11.0f * s), o + Point(13.0f * s, -r),
                               o + Point(-3.0f * s, -r + 11.0f * s)}) -
                   0.5f;
        },
        kWhite);
}

const Color kWood{0.66f, 0.45f, 0.24f, 1.0f};
const Color kWoodDark{0.45f, 0.29f, 0.14f, 1.0f};

// A wooden crate seen from above.
void PaintCrate(Canvas& c) {
    const float s = c.width() / 64.0f;
    c.Fill([&](Point p) { return RoundedBox(p, c.center(), Point(29.0f, 29.0f) * s, 3.0f * s); }, kWoodDark);
    c.Fill([&](Point p) { return RoundedBox(p, c.center(), Point(23.0f, 23.0f) * s, 1.0f * s); }, kWood);
    c.Fill(
        [&](Point p) {
            return Union(Capsule(p, Point(11.0f, 11.0f) * s, Point(53.0f, 53.0f) * s, 3.0f * s),
                         Capsule(p, Point(11.0f, 53.0f) * s, Point(53.0f, 11.0f) * s, 3.0f * s));
        },
        kWoodDark);
}

// A vision cone: apex at the middle of the left edge, opening 70 degrees to the right, brighter
// near the apex; drawn white for the picture to tint.
void PaintCone(Canvas& c) {
    const Point apex{1.0f, c.height() * 0.5f};
    const float half = 35.0f * std::numbers::pi_v<float> / 180.0f;
    // As long as the sprite lets the rim's corners stay inside it.
    const float reach = std::min(c.width() - 3.0f, (c.height() * 0.5f - 2.0f) / std::sin(half));
    const auto wedge = [&](float radius) {
        return [&, radius](Point p) {
            const Point d = p - apex;
            const float angle = std::abs(std::atan2(d.y, d.x));
            const float side = (angle - half) * glm::length(d);
            return std::max(glm::length(d) - radius, side);
        };
    };
    for (int i = 1; i <= 4; ++i) {
        c.Fill(wedge(reach * i / 4.0f), Color(1.0f, 1.0f, 1.0f, 0.22f));
    }
}

// ---- the shop -----------------------------------------------------------------

// An item's cell: a light face with a soft inner edge, tinted by the shop.
void PaintShopCell(Canvas& c, float radius) {
    const Point half = c.center() - Point(1.0f);
    c.Fill([&](Point p) { return RoundedBox(p, c.center(), half, radius); }, kShade);
    c.Fill([&](Point p) { return RoundedBox(p, c.center(), half - Point(4.0f), radius - 4.0f); }, kWhite);
}

// A cell not open yet: darker, with diagonal hatching inside the rim.
void PaintShopCellLocked(Canvas& c, float radius) {
    const Point half = c.center() - Point(1.0f);
    const Color face{0.42f, 0.44f, 0.5f, 1.0f};
    const Color hatch{0.36f, 0.38f, 0.44f, 1.0f};
    c.Fill([&](Point p) { return RoundedBox(p, c.center(), half, radius); }, Color(0.3f, 0.32f, 0.37f, 1.0f));
    c.Fill([&](Point p) { return RoundedBox(p, c.center(), half - Point(4.0f), radius - 4.0f); }, face);
    c.Fill(
        [&](Point p) {
            const float inside = RoundedBox(p, c.center(), half - Point(6.0f), radius - 6.0f);
            const float stripe = std::abs(std::fmod(p.x + p.y + 400.0f, 12.0f) - 6.0f) - 2.0f;
            return std::max(inside, stripe);
        },
        hatch);
}

// The frame round the selected cell.
void PaintSelectFrame(Canvas& c, float radius) {
    const Point half = c.center() - Point(1.0f);
    c.Fill(
        [&](Point p) {
            const float outer = RoundedBox(p, c.center(), half, radius);
            return Subtract(outer, RoundedBox(p, c.center(), half - Point(7.0f), radius - 7.0f));
        },
        kWhite);
}

// A tick in a green disc: the item in use.
void PaintCheck(Canvas& c) {
    const float s = c.width() / 64.0f;
    c.Fill([&](Point p) { return Circle(p, c.center(), 30.0f * s); }, Color(0.16f, 0.62f, 0.3f, 1.0f));
    c.Fill([&](Point p) { return Circle(p, c.center(), 26.0f * s); }, Color(0.27f, 0.8f, 0.42f, 1.0f));
    c.Fill(
        [&](Point p) {
            return Union(Capsule(p, Point(18.0f, 33.0f) * s, Point(28.0f, 43.0f) * s, 4.5f * s),
                         Capsule(p, Point(28.0f, 43.0f) * s, Point(46.0f, 22.0f) * s, 4.5f * s));
        },
        kWhite);
}

// White at the top fading to nothing at the bottom, for a tint that colours a background's top.
void PaintGradient(Canvas& c) {
    for (int y = 0; y < c.height(); ++y) {
        const float t = 1.0f - (y + 0.5f) / c.height();
        const Point row{0.0f, y + 0.5f};
        c.FillIn(
            Point(0.0f, row.y - 1.0f), Point(static_cast<float>(c.width()), row.y + 1.0f),
            [row](Point p) { return std::abs(p.y - row.y) - 0.5f; }, Color(1.0f, 1.0f, 1.0f, t * t));
    }
}

// Owned: some names are made as the recipes are (the weapons', the skins').
struct RecipeName {
    RecipeName(std::string_view name) : text(name) {}    // NOLINT: built from every kind of name
    RecipeName(const std::string& name) : text(name) {}  // NOLINT
    std::string text;
};

struct SpriteRecipe {
    RecipeName name;
    glm::ivec2 size;
    float border;  // 9-slice margin in pixels; 0 for icons
    std::function<void(Canvas&)> paint;
    bool shopPicture = false;
};

std::vector<SpriteRecipe> Recipes(const HeroSkinsSettings* skins) {
    std::vector<SpriteRecipe> recipes;
    if (skins != nullptr) {
        for (skin_portraits::Portrait& portrait : skin_portraits::All(*skins)) {
            recipes.push_back(
                {portrait.name, portrait.size, 0,
                 [look = std::move(portrait.look)](Canvas& c) { skin_portraits::Paint(c, look); }, true});
        }
    }
    for (const weapon_icons::Icon& icon : weapon_icons::All()) {
        recipes.push_back({icon.name, weapon_icons::kSize, 0,
                           [icon](Canvas& c) { weapon_icons::Paint(c, icon.weapon, icon.gray); }, true});
    }
    for (const world_pictures::Picture& picture : world_pictures::All()) {
        recipes.push_back({picture.name, picture.size, 0, picture.paint});
    }
    for (const bonus_pictures::Picture& picture : bonus_pictures::All()) {
        recipes.push_back({picture.name, picture.size, picture.border, picture.paint});
    }
    std::vector<SpriteRecipe> icons = {
        {GameSprites::StickBase, {192, 192}, 0, PaintStickBase},
        {GameSprites::RadialFill, {128, 128}, 0, PaintDisc},
        {GameSprites::AttackMelee, {128, 128}, 0, PaintAttackMelee},
        {GameSprites::AttackFire, {128, 128}, 0, PaintAttackFire},
        {GameSprites::AttackRing, {128, 128}, 0, PaintAttackRing},
        {GameSprites::Hand, {128, 128}, 0, PaintHand},
        {GameSprites::Cone, {128, 128}, 0, PaintCone},
        {GameSprites::Glow, {128, 128}, 0, PaintGlow},
        {GameSprites::Rays, {128, 128}, 0, PaintRays},
        {GameSprites::Button, {96, 96}, 32, [](Canvas& c) { PaintButton(c, 30.0f); }},
        {GameSprites::StickKnob, {96, 96}, 0, PaintStickKnob},
        {GameSprites::Panel, {64, 64}, 24, [](Canvas& c) { PaintPanel(c, 22.0f); }},
        {GameSprites::ShopCell, {96, 96}, 30, [](Canvas& c) { PaintShopCell(c, 26.0f); }},
        {GameSprites::ShopCellLocked, {96, 96}, 30, [](Canvas& c) { PaintShopCellLocked(c, 26.0f); }},
        {GameSprites::SelectFrame, {96, 96}, 30, [](Canvas& c) { PaintSelectFrame(c, 26.0f); }},
        {GameSprites::Check, {64, 64}, 0, PaintCheck},
        {GameSprites::Gradient, {8, 64}, 0, PaintGradient},
        {GameSprites::Coin, {64, 64}, 0, PaintCoin},
        {GameSprites::Key, {64, 64}, 0, PaintKey},
        {GameSprites::Heart, {64, 64}, 0, PaintHeart},
        {GameSprites::Lock, {64, 64}, 0, PaintLock},
        {GameSprites::Arrow, {64, 64}, 0, PaintArrow},
        {GameSprites::Skull, {64, 64}, 0, PaintSkull},
        {GameSprites::Star, {64, 64}, 0, PaintStar},
        {GameSprites::Video, {64, 64}, 0, PaintVideo},
        {GameSprites::Spinner, {64, 64}, 0, PaintSpinner},
        {GameSprites::Gear, {64, 64}, 0, PaintGear},
        {GameSprites::ShopBag, {64, 64}, 0, PaintShopBag},
        {GameSprites::Attention, {64, 64}, 0, PaintAttention},
        {GameSprites::Restart, {64, 64}, 0, PaintRestart},
        {GameSprites::Crate, {64, 64}, 0, PaintCrate},
        {GameSprites::BarBack, {48, 24}, 11, [](Canvas& c) { PaintBarBack(c, 11.0f); }},
        {GameSprites::BarFill, {48, 24}, 11, [](Canvas& c) { PaintPanel(c, 11.0f); }},
        {GameSprites::White, {4, 4}, 0, PaintSolid},
    };
    recipes.insert(recipes.end(), icons.begin(), icons.end());
    for (const modal_sprites::Icon& icon : modal_sprites::All()) {
        recipes.push_back({icon.name, icon.size, 0, icon.paint});
    }
    std::stable_sort(recipes.begin(), recipes.end(),
                     [](const SpriteRecipe& a, const SpriteRecipe& b) { return a.size.y > b.size.y; });
    return recipes;
}

constexpr int kAtlasWidth = 2048;
constexpr int kPadding = 2;  // keeps linear filtering from bleeding a neighbour in

// Repeats a sprite's outermost pixels one pixel out into its padding, so that filtering at its
// edges blends with itself rather than with empty padding: a solid sprite stretched over the
// screen stays solid up to its edges.
void Extrude(std::vector<std::uint8_t>& atlas, glm::ivec2 atlasSize, glm::ivec2 at, glm::ivec2 size) {
    const auto copy = [&](int fromX, int fromY, int toX, int toY) {
        if (toX < 0 || toY < 0 || toX >= atlasSize.x || toY >= atlasSize.y) {
            return;
        }
        const std::size_t from = (static_cast<std::size_t>(fromY) * atlasSize.x + fromX) * 4;
        const std::size_t to = (static_cast<std::size_t>(toY) * atlasSize.x + toX) * 4;
        std::copy_n(atlas.begin() + static_cast<std::ptrdiff_t>(from), 4,
                    atlas.begin() + static_cast<std::ptrdiff_t>(to));
    };
    const int x0 = at.x;
    const int y0 = at.y;
    const int x1 = at.x + size.x - 1;
    const int y1 = at.y + size.y - 1;
    for (int x = x0; x <= x1; ++x) {
        copy(x, y0, x, y0 - 1);
        copy(x, y1, x, y1 + 1);
    }
    for (int y = y0 - 1; y <= y1 + 1; ++y) {
        const int from = std::clamp(y, y0, y1);
        copy(x0, from, x0 - 1, y);
        copy(x1, from, x1 + 1, y);
    }
}

// Rows of sprites, tallest first (Recipes sorts them so), left to right.
std::vector<glm::ivec2> Pack(const std::vector<SpriteRecipe>& recipes, int* height) {
    std::vector<glm::ivec2> positions;
    glm::ivec2 cursor{kPadding, kPadding};
    int rowHeight = 0;
    for (const SpriteRecipe& r : recipes) {
        if (cursor.x + r.size.x + kPadding > kAtlasWidth) {
            cursor = {kPadding, cursor.y + rowHeight + kPadding};
            rowHeight = 0;
        }
        positions.push_back(cursor);
        cursor.x += r.size.x + kPadding;
        rowHeight = std::max(rowHeight, r.size.y);
    }
    // Only as tall as the rows need (a whole multiple of 4 rows): a power of two would leave
    // megabytes of empty rows in memory and on the GPU.
    const int used = cursor.y + rowHeight + kPadding;
    *height = (used + 3) / 4 * 4;
    return positions;
}

// Paints the recipes at `which` on their own canvases, sharing them out between threads.
std::vector<Canvas> Paint(const std::vector<SpriteRecipe>& recipes, const std::vector<std::size_t>& which) {
    std::vector<Canvas> canvases;
    canvases.reserve(which.size());
    for (std::size_t i : which) {
        canvases.emplace_back(recipes[i].size.x, recipes[i].size.y);
    }
    engine::ParallelFor(which.size(), engine::WorkerThreads(which.size()),
                        [&](std::size_t k) { recipes[which[k]].paint(canvases[k]); });
    return canvases;
}

// A painted sprite with its one-pixel extruded edge, as it lies in the atlas at `at`.
engine::ui::PixelPatch Patch(const Canvas& canvas, glm::ivec2 at) {
    engine::ui::PixelPatch patch;
    patch.position = at - glm::ivec2(1);
    patch.size = glm::ivec2(canvas.width(), canvas.height()) + glm::ivec2(2);
    patch.rgba.assign(static_cast<std::size_t>(patch.size.x * patch.size.y * 4), 0);
    canvas.CopyInto(patch.rgba, patch.size.x, glm::ivec2(1));
    Extrude(patch.rgba, patch.size, glm::ivec2(1), glm::ivec2(canvas.width(), canvas.height()));
    return patch;
}

// The recipes at `which`, painted, each as the patch it makes in the atlas.
std::vector<engine::ui::PixelPatch> Patches(const std::vector<SpriteRecipe>& recipes,
                                            const std::vector<glm::ivec2>& positions,
                                            const std::vector<std::size_t>& which) {
    const std::vector<Canvas> canvases = Paint(recipes, which);
    std::vector<engine::ui::PixelPatch> patches;
    patches.reserve(canvases.size());
    for (std::size_t k = 0; k < canvases.size(); ++k) {
        patches.push_back(Patch(canvases[k], positions[which[k]]));
    }
    return patches;
}

// Paints the two batches one after the other on a worker: what the first screens show, then
// the shop's pictures. The worker owns the recipes, since the atlas may be finished long after
// Create returns; the second batch's future (std::async's) waits for the worker when dropped.
std::vector<std::future<std::vector<engine::ui::PixelPatch>>> PaintOnWorkers(
    std::vector<SpriteRecipe> recipes, std::vector<glm::ivec2> positions, std::vector<std::size_t> first,
    std::vector<std::size_t> shop) {
    auto firstDone = std::make_shared<std::promise<std::vector<engine::ui::PixelPatch>>>();
    std::vector<std::future<std::vector<engine::ui::PixelPatch>>> batches;
    batches.push_back(firstDone->get_future());
    batches.push_back(
        std::async(std::launch::async, [=, recipes = std::move(recipes), positions = std::move(positions)] {
            firstDone->set_value(Patches(recipes, positions, first));
            return Patches(recipes, positions, shop);
        }));
    return batches;
}

}  // namespace

std::shared_ptr<const engine::ui::SpriteAtlas> GameSprites::Create(const HeroSkinsSettings* skins,
                                                                   Painting painting) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    painting = Painting::AtOnce;  // no workers
#endif
    std::vector<SpriteRecipe> recipes = Recipes(skins);
    int height = 0;
    const std::vector<glm::ivec2> positions = Pack(recipes, &height);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kAtlasWidth * height * 4), 0);
    const bool onWorkers = painting == Painting::OnWorkers;
    std::vector<engine::ui::SpriteFrame> frames;
    std::vector<std::size_t> first;
    std::vector<std::size_t> shop;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const SpriteRecipe& r = recipes[i];
        engine::ui::SpriteFrame frame;
        frame.name = r.name.text;
        frame.position = positions[i];
        frame.size = r.size;
        frame.border = {.left = r.border, .bottom = r.border, .right = r.border, .top = r.border};
        if (onWorkers) {
            frame.batch = r.shopPicture ? 1 : 0;
        }
        (r.shopPicture ? shop : first).push_back(i);
        frames.push_back(std::move(frame));
    }
    auto texture = std::make_shared<engine::Texture>(kAtlasWidth, height, std::move(rgba));
    if (onWorkers) {
        auto atlas = std::make_shared<engine::ui::SpriteAtlas>(texture, std::move(frames));
        atlas->SetLatePixels(PaintOnWorkers(std::move(recipes), positions, std::move(first), std::move(shop)),
                             texture);
        return atlas;
    }
    // Laying the sprites into the atlas stays in order.
    std::vector<std::size_t> all(recipes.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = i;
    }
    for (const engine::ui::PixelPatch& patch : Patches(recipes, positions, all)) {
        texture->Update(patch.position.x, patch.position.y, patch.size.x, patch.size.y, patch.rgba.data());
    }
    return std::make_shared<engine::ui::SpriteAtlas>(texture, std::move(frames));
}

}  // namespace duskveil
