/*
 * Paints weapon icons as vector shapes and names the sprites they are stored under. Paint lays a
 * WeaponFrame over the canvas, Draw picks the function that adds that weapon's shapes to it, and
 * PaintOn then puts the collected shapes on the canvas. Weapon functions work in the frame's own
 * units, so the same code serves any canvas size. All lists the names and flags that a caller can
 * feed back into Paint.
 */
#include "game/ui/toolkit/WeaponIcons.h"

#include <algorithm>
#include <cctype>
#include <numbers>

#include "game/ui/toolkit/SpriteCanvas.h"

namespace duskveil::weapon_icons {

namespace {

using namespace sprite_paint;

// Splits 0xRRGGBB into channels of 0..1. For 0x9A6532 the bytes are 154, 101 and 50, giving about
// 0.60, 0.40 and 0.20.
Color Hex(unsigned rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

const Color kWood = Hex(0x9A6532);
const Color kDarkWood = Hex(0x5E3B1A);
const Color kSteel = Hex(0xD3D8E0);
const Color kSteelDark = Hex(0x8C939E);
const Color kRed = Hex(0xC8372D);
const Color kBlack = Hex(0x2A2A30);
const Color kGunMetal = Hex(0x43454E);
const Color kGold = Hex(0xE0B341);
const Color kShine = Hex(0xFFFFFF, 0.55f);
const Color kRim = Hex(0x121218, 0.95f);

// A weapon's own frame: u runs along it from the handle's end (0) to the tip (1), v across it (in
// the same units, positive to the blade's back); the frame is laid over the picture along `angle`.
class WeaponFrame {
  public:
    // Size comes from the width alone, so the canvas is expected to be square. At 128 pixels a
    // side-on weapon is 110.08 pixels long and a diagonal one 143.36, which at 45 degrees still
    // covers only about 101 pixels in x and in y.
    WeaponFrame(const Canvas& canvas, bool sideOn) {
        const float size = static_cast<float>(canvas.width());
        _centre = canvas.center();
        _length = sideOn ? size * 0.86f : size * 1.12f;
        const float angle = sideOn ? 0.0f : std::numbers::pi_v<float> / 4.0f;
        // The sine is negated because y runs down: at 45 degrees along is about (0.71, -0.71), up
        // and to the right. Side on, across becomes (0, -1), so positive v points up.
        _along = Point(std::cos(angle), -std::sin(angle));
        // A quarter turn to the left of along on screen (the canvas's y runs down).
        _across = Point(_along.y, -_along.x);
    }

    // The middle of the weapon, u 0.5 and v 0, lands on the canvas centre. Side on at 128 pixels,
    // u 1 lies 55.04 pixels to the right of it.
    Point At(float u, float v) const { return _centre + (_along * (u - 0.5f) + _across * v) * _length; }
    float Px(float units) const { return units * _length; }

    // The round ends reach half the width past u0 and u1: the knife's handle, 0.08 to 0.4 at width
    // 0.12, really covers 0.02 to 0.46.
    void Bar(float u0, float u1, float v, float width, Color color) {
        const Point a = At(u0, v);
        const Point b = At(u1, v);
        const float r = Px(width) * 0.5f;
        // Min and max are needed because on the diagonal the end with the larger x has the smaller
        // y. The lambda copies its values, since it is stored and runs only when PaintOn is
        // called.
        _shapes.Add(glm::min(a, b) - Point(r), glm::max(a, b) + Point(r),
                    [a, b, r](Point p) { return Capsule(p, a, b, r); }, color);
    }
    void Line(Point from, Point to, float width, Color color, bool outlined = true) {
        const Point a = At(from.x, from.y);
        const Point b = At(to.x, to.y);
        const float r = Px(width) * 0.5f;
        _shapes.Add(glm::min(a, b) - Point(r), glm::max(a, b) + Point(r),
                    [a, b, r](Point p) { return Capsule(p, a, b, r); }, color, outlined);
    }
    void Shape(const std::vector<Point>& corners, Color color, bool outlined = true) {
        std::vector<Point> points;
        // Starting from opposite extremes lets the first corner set both bounds, so the list must
        // not be empty.
        Point lo(1e9f), hi(-1e9f);
        for (const Point& q : corners) {
            points.push_back(At(q.x, q.y));
            lo = glm::min(lo, points.back());
            hi = glm::max(hi, points.back());
        }
        _shapes.Add(lo, hi, [points](Point p) { return Polygon(p, points); }, color, outlined);
    }
    void Rect(float u0, float u1, float v0, float v1, Color color, bool outlined = true) {
        Shape({{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, color, outlined);
    }
    void Disc(float u, float v, float radius, Color color, bool outlined = true) {
        const Point c = At(u, v);
        const float r = Px(radius);
        _shapes.Add(c - Point(r), c + Point(r), [c, r](Point p) { return Circle(p, c, r); }, color, outlined);
    }
    void Ring(float u, float v, float radius, float width, Color color) {
        const Point c = At(u, v);
        const float r = Px(radius);
        const float t = Px(width);
        // The qualifier is required, as the member function Ring hides the free one of the same
        // name.
        _shapes.Add(c - Point(r + t), c + Point(r + t),
                    [c, r, t](Point p) { return sprite_paint::Ring(p, c, r, t); }, color);
    }
    // Any shape given by its own distance, in the picture's pixels.
    void Custom(Point lo, Point hi, Shapes::Distance distance, Color color) {
        // Unlike the other methods this takes pixels, so callers convert with At and Px first.
        _shapes.Add(lo, hi, std::move(distance), color);
    }

    // Call this after all shapes are added. The rim scales with the weapon: about 3.2 pixels on
    // the 128 pixel diagonal and 2.4 side on.
    void PaintOn(Canvas& canvas) const { _shapes.Paint(canvas, Px(0.022f), kRim); }

  private:
    Point _centre;
    Point _along;
    Point _across;
    float _length = 1.0f;
    Shapes _shapes;
};

void Knife(WeaponFrame& f) {
    f.Bar(0.08f, 0.4f, 0.0f, 0.12f, kBlack);
    f.Rect(0.39f, 0.44f, -0.1f, 0.1f, kSteelDark);
    f.Shape({{0.44f, -0.055f}, {0.44f, 0.065f}, {0.84f, 0.05f}, {0.97f, -0.03f}}, kSteel);
    f.Line({0.48f, 0.03f}, {0.84f, 0.02f}, 0.014f, kShine, false);
}

void FireAxe(WeaponFrame& f) {
    f.Bar(0.04f, 0.92f, 0.0f, 0.065f, kRed);
    f.Shape({{0.7f, 0.0f}, {0.86f, 0.0f}, {0.95f, 0.27f}, {0.62f, 0.27f}}, kSteel);
    // The spike uses negative v, putting it on the side of the handle opposite the blade.
    f.Shape({{0.74f, 0.0f}, {0.84f, 0.0f}, {0.79f, -0.2f}}, kSteelDark);
    f.Line({0.65f, 0.24f}, {0.93f, 0.24f}, 0.018f, kShine, false);
}

void Hammer(WeaponFrame& f) {
    f.Bar(0.04f, 0.82f, 0.0f, 0.07f, kWood);
    f.Rect(0.74f, 0.96f, -0.16f, 0.16f, kSteelDark);
    f.Rect(0.76f, 0.94f, 0.11f, 0.15f, kSteel, false);
}

void Mace(WeaponFrame& f) {
    f.Bar(0.04f, 0.72f, 0.0f, 0.07f, kDarkWood);
    const Point c(0.82f, 0.0f);
    // Eight spikes, 45 degrees apart. Their base corners lie about 0.108 from the centre, inside
    // the 0.12 disc added afterwards, so 0.08 of each tip sticks out and no gap shows at the root.
    for (int i = 0; i < 8; ++i) {
        const float a = i * std::numbers::pi_v<float> / 4.0f;
        const Point d(std::cos(a), std::sin(a));
        const Point side(-d.y, d.x);
        f.Shape({c + d * 0.1f + side * 0.04f, c + d * 0.1f - side * 0.04f, c + d * 0.2f}, kSteel);
    }
    f.Disc(c.x, c.y, 0.12f, kSteelDark);
}

void PickAxe(WeaponFrame& f) {
    f.Bar(0.04f, 0.88f, 0.0f, 0.065f, kWood);
    // The two points are mirror images in v; the block added after them covers the place where
    // they meet.
    f.Shape({{0.79f, -0.02f}, {0.89f, -0.02f}, {0.93f, 0.38f}}, kSteelDark);
    f.Shape({{0.79f, 0.02f}, {0.89f, 0.02f}, {0.93f, -0.38f}}, kSteelDark);
    f.Rect(0.78f, 0.9f, -0.055f, 0.055f, kSteel);
}

// broad scales the back of the blade and its root but not the tip, so both sabres end in the same
// point. At u 0.62 the back sits at 0.14 for a broad of 1.4 and at 0.09 for 0.9.
void Sabre(WeaponFrame& f, float broad) {
    f.Bar(0.06f, 0.28f, 0.0f, 0.09f, kBlack);
    f.Disc(0.05f, 0.0f, 0.05f, kGold);
    f.Shape({{0.3f, 0.04f * broad},
             {0.62f, 0.1f * broad},
             {0.86f, 0.08f * broad},
             {0.99f, -0.02f},
             {0.86f, 0.0f},
             {0.62f, 0.01f},
             {0.3f, -0.035f * broad}},
            kSteel);
    f.Rect(0.28f, 0.32f, -0.12f, 0.12f, kGold);
    f.Line({0.1f, -0.1f}, {0.3f, -0.1f}, 0.025f, kGold);
}

void Scrap(WeaponFrame& f) {
    // Each segment starts where the last one ended, and the round caps close the bends.
    f.Line({0.06f, 0.0f}, {0.86f, 0.0f}, 0.06f, kRed);
    f.Line({0.86f, 0.0f}, {0.93f, 0.12f}, 0.06f, kRed);
    f.Line({0.93f, 0.12f}, {0.87f, 0.2f}, 0.05f, kRed);
    f.Shape({{0.02f, -0.05f}, {0.08f, -0.03f}, {0.08f, 0.03f}, {0.02f, 0.07f}}, kSteelDark);
}

void Shovel(WeaponFrame& f) {
    f.Bar(0.12f, 0.64f, 0.0f, 0.06f, kWood);
    f.Ring(0.07f, 0.0f, 0.055f, 0.03f, kBlack);
    f.Rect(0.6f, 0.68f, -0.05f, 0.05f, kSteelDark);
    f.Shape({{0.66f, -0.14f}, {0.66f, 0.14f}, {0.9f, 0.12f}, {0.99f, 0.0f}, {0.9f, -0.12f}}, kSteelDark);
    f.Line({0.7f, 0.08f}, {0.9f, 0.07f}, 0.018f, kShine, false);
}

void Spear(WeaponFrame& f) {
    f.Bar(0.03f, 0.76f, 0.0f, 0.05f, kWood);
    f.Rect(0.7f, 0.76f, -0.04f, 0.04f, kDarkWood);
    f.Shape({{0.74f, 0.0f}, {0.84f, 0.075f}, {0.99f, 0.0f}, {0.84f, -0.075f}}, kSteel);
}

void Axe(WeaponFrame& f) {
    f.Bar(0.06f, 0.82f, 0.0f, 0.075f, kWood);
    f.Shape({{0.62f, 0.0f}, {0.78f, 0.0f}, {0.88f, 0.26f}, {0.54f, 0.26f}}, kSteel);
    f.Line({0.57f, 0.23f}, {0.85f, 0.23f}, 0.018f, kShine, false);
}

void BaseballBat(WeaponFrame& f) {
    // The outline widens from 0.07 at the grip to 0.19 near the end.
    f.Shape({{0.04f, -0.035f}, {0.04f, 0.035f}, {0.42f, 0.05f}, {0.94f, 0.095f}, {0.99f, 0.0f}, {0.94f, -0.095f},
             {0.42f, -0.05f}},
            kWood);
    f.Disc(0.04f, 0.0f, 0.055f, kWood);
    f.Rect(0.06f, 0.26f, -0.043f, 0.043f, kBlack);
}

void Katana(WeaponFrame& f) {
    f.Rect(0.04f, 0.28f, -0.045f, 0.045f, kBlack);
    // The diamonds are 0.05 long and start 0.06 apart, leaving gaps of 0.01; the last ends at
    // 0.26, still on the grip.
    for (float u : {0.09f, 0.15f, 0.21f}) {
        f.Shape({{u, 0.0f}, {u + 0.025f, 0.035f}, {u + 0.05f, 0.0f}, {u + 0.025f, -0.035f}}, kGold, false);
    }
    f.Disc(0.3f, 0.0f, 0.07f, kGunMetal);
    f.Shape({{0.32f, 0.03f}, {0.7f, 0.045f}, {0.99f, 0.005f}, {0.7f, 0.0f}, {0.32f, -0.025f}}, kSteel);
    f.Line({0.36f, 0.02f}, {0.9f, 0.018f}, 0.01f, kShine, false);
}

void EnergySword(WeaponFrame& f) {
    // The wide, mostly transparent glow goes in before the narrow bright core and has no rim,
    // which would turn its soft edge into a hard line.
    f.Line({0.3f, 0.0f}, {0.97f, 0.0f}, 0.12f, Hex(0x5CE1FF, 0.35f), false);
    f.Line({0.3f, 0.0f}, {0.96f, 0.0f}, 0.055f, Hex(0xD8FAFF));
    f.Rect(0.04f, 0.3f, -0.05f, 0.05f, kSteelDark);
    // The bands overhang the grip by 0.005 on either side, so they read as raised rings.
    for (float u : {0.1f, 0.16f, 0.22f}) {
        f.Rect(u, u + 0.03f, -0.055f, 0.055f, kBlack, false);
    }
}

void Machete(WeaponFrame& f) {
    f.Rect(0.04f, 0.3f, -0.05f, 0.05f, kBlack);
    f.Disc(0.12f, 0.0f, 0.015f, kSteel, false);
    f.Disc(0.22f, 0.0f, 0.015f, kSteel, false);
    f.Shape({{0.3f, -0.045f}, {0.3f, 0.06f}, {0.8f, 0.1f}, {0.98f, 0.03f}, {0.95f, -0.05f}}, kSteel);
}

void Sword(WeaponFrame& f) {
    f.Rect(0.06f, 0.22f, -0.035f, 0.035f, kDarkWood);
    f.Disc(0.05f, 0.0f, 0.055f, kGold);
    f.Rect(0.22f, 0.26f, -0.16f, 0.16f, kGold);
    f.Shape({{0.26f, -0.05f}, {0.26f, 0.05f}, {0.9f, 0.05f}, {0.99f, 0.0f}, {0.9f, -0.05f}}, kSteel);
    f.Line({0.3f, 0.0f}, {0.86f, 0.0f}, 0.012f, kSteelDark, false);
}

void Rifle(WeaponFrame& f) {
    f.Shape({{0.03f, -0.1f}, {0.3f, -0.03f}, {0.3f, 0.06f}, {0.05f, 0.05f}}, kWood);
    // Negative v is down for a side-on weapon, so magazine and grip hang below the barrel.
    f.Shape({{0.5f, -0.04f}, {0.6f, -0.04f}, {0.66f, -0.3f}, {0.55f, -0.32f}}, kGunMetal);
    f.Shape({{0.36f, -0.04f}, {0.44f, -0.04f}, {0.4f, -0.22f}, {0.32f, -0.22f}}, kBlack);
    f.Rect(0.28f, 0.72f, -0.05f, 0.08f, kGunMetal);
    f.Rect(0.6f, 0.8f, -0.01f, 0.065f, kWood);
    f.Rect(0.72f, 0.99f, 0.025f, 0.055f, kBlack);
    f.Rect(0.9f, 0.93f, 0.05f, 0.11f, kBlack);
}

void Uzi(WeaponFrame& f) {
    f.Shape({{0.4f, -0.02f}, {0.54f, -0.02f}, {0.5f, -0.44f}, {0.38f, -0.44f}}, kBlack);
    f.Rect(0.16f, 0.8f, -0.04f, 0.14f, kGunMetal);
    f.Rect(0.8f, 0.94f, 0.03f, 0.09f, kBlack);
    f.Ring(0.6f, -0.1f, 0.06f, 0.025f, kBlack);
    f.Rect(0.2f, 0.7f, 0.1f, 0.13f, kSteelDark, false);
}

void Pistol(WeaponFrame& f) {
    // The grip reaches v -0.44, about 48 pixels below the centre line on a 128 pixel canvas, which
    // has 64 there.
    f.Shape({{0.2f, -0.02f}, {0.42f, -0.02f}, {0.36f, -0.44f}, {0.14f, -0.44f}}, kBlack);
    f.Ring(0.5f, -0.08f, 0.065f, 0.025f, kBlack);
    f.Rect(0.12f, 0.9f, 0.0f, 0.16f, Hex(0x5A5F6C));
    f.Rect(0.16f, 0.86f, 0.12f, 0.15f, kSteelDark, false);
}

void Wrench(WeaponFrame& f) {
    f.Bar(0.06f, 0.78f, 0.0f, 0.085f, kSteel);
    f.Ring(0.08f, 0.0f, 0.035f, 0.02f, kSteelDark);
    // The open jaw is a disc with a capsule cut out of it. The cut runs from the disc's centre to
    // u 1.05, past the disc's edge at 1.0, so the notch is open at the tip.
    const Point c = f.At(0.87f, 0.0f);
    const float r = f.Px(0.13f);
    const Point jawA = f.At(0.87f, 0.0f);
    const Point jawB = f.At(1.05f, 0.0f);
    const float jawHalf = f.Px(0.045f);
    // The disc's bounds are enough, since subtracting can only make the shape smaller.
    f.Custom(c - Point(r), c + Point(r),
             [c, r, jawA, jawB, jawHalf](Point p) { return Subtract(Circle(p, c, r), Capsule(p, jawA, jawB, jawHalf)); },
             kSteel);
}

void Golf(WeaponFrame& f) {
    f.Bar(0.06f, 0.9f, 0.0f, 0.035f, kSteel);
    f.Rect(0.03f, 0.26f, -0.032f, 0.032f, kBlack);
    f.Shape({{0.86f, -0.03f}, {0.98f, 0.02f}, {1.0f, -0.14f}, {0.85f, -0.15f}}, kSteelDark);
}

// These are the weapons whose drawings count on v pointing straight up; a gun left out of this
// list would be laid along the diagonal.
bool IsSideOn(WeaponNames weapon) {
    return weapon == WeaponNames::WEAPON_RANGE_AK47 || weapon == WeaponNames::WEAPON_RANGE_UZI ||
           weapon == WeaponNames::WEAPON_RANGE_PISTOL;
}

// There is no default, so a weapon without a case adds no shapes and its icon stays empty. A new
// constant needs a case here.
void Draw(WeaponFrame& f, WeaponNames weapon) {
    switch (weapon) {
        case WeaponNames::WEAPON_KNIFE:
            return Knife(f);
        case WeaponNames::WEAPON_FIRE_AXE:
            return FireAxe(f);
        case WeaponNames::WEAPON_HAMMER:
            return Hammer(f);
        case WeaponNames::WEAPON_MACE:
            return Mace(f);
        case WeaponNames::WEAPON_PICK_AXE:
            return PickAxe(f);
        case WeaponNames::WEAPON_PIRAT_SABRE:
            return Sabre(f, 1.4f);
        case WeaponNames::WEAPON_SABRE:
            return Sabre(f, 0.9f);
        case WeaponNames::WEAPON_SCRAP:
            return Scrap(f);
        case WeaponNames::WEAPON_SHOVEL:
            return Shovel(f);
        case WeaponNames::WEAPON_SPEAR:
            return Spear(f);
        case WeaponNames::WEAPON_AXE:
            return Axe(f);
        case WeaponNames::WEAPON_BASEBALL_BAT:
            return BaseballBat(f);
        case WeaponNames::WEAPON_KATANA:
            return Katana(f);
        case WeaponNames::WEAPON_LIGHTSABER:
            return EnergySword(f);
        case WeaponNames::WEAPON_MACHETE:
            return Machete(f);
        case WeaponNames::WEAPON_SWORD:
            return Sword(f);
        case WeaponNames::WEAPON_RANGE_AK47:
            return Rifle(f);
        case WeaponNames::WEAPON_RANGE_UZI:
            return Uzi(f);
        case WeaponNames::WEAPON_RANGE_PISTOL:
            return Pistol(f);
        case WeaponNames::WEAPON_WRENCH:
            return Wrench(f);
        case WeaponNames::WEAPON_GOLF:
            return Golf(f);
    }
}

}  // namespace

std::string SpriteName(WeaponNames weapon) {
    std::string name(ToName(weapon));
    constexpr std::string_view kPrefix = "WEAPON_";
    // Without this step the prefix would appear twice: WEAPON_RANGE_AK47 becomes range_ak47 here
    // and in the next step, then weapon_range_ak47.
    if (name.starts_with(kPrefix)) {
        name.erase(0, kPrefix.size());
    }
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "weapon_" + name;
}

std::string GraySpriteName(WeaponNames weapon) {
    return SpriteName(weapon) + "_gray";
}

void Paint(Canvas& canvas, WeaponNames weapon, bool gray) {
    WeaponFrame frame(canvas, IsSideOn(weapon));
    Draw(frame, weapon);
    frame.PaintOn(canvas);
    // Greying comes last so that it acts on the finished picture, rim included.
    if (gray) {
        canvas.Desaturate(1.0f, 0.7f);
    }
}

std::vector<Icon> All() {
    std::vector<Icon> icons;
    // The cast relies on the constants running from 0 without gaps. Weapon i fills entries 2i
    // (colour) and 2i + 1 (grey).
    for (std::size_t i = 0; i < EnumCount<WeaponNames>(); ++i) {
        const auto weapon = static_cast<WeaponNames>(i);
        icons.push_back({SpriteName(weapon), weapon, false});
        icons.push_back({GraySpriteName(weapon), weapon, true});
    }
    return icons;
}

}  // namespace duskveil::weapon_icons
