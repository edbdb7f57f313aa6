/*
 * Draws a hero skin as a flat front-view picture, built from boxes, ovals, discs and one polygon
 * measured in metres. Layout turns the hero's proportions into anchor points on the body, and
 * FrontView converts those metres to canvas pixels as each shape is queued. Paint sorts the work
 * into three Shapes layers: pieces behind the body, the dressed figure, then pieces worn in front.
 * Nothing touches the canvas until all three are filled, and then they are painted back to front.
 * Within a layer the order of the calls decides which colour ends up on top.
 */
#include "game/ui/toolkit/SkinPortraits.h"

#include <numbers>

#include "game/data/HeroSkinsSettings.h"
#include "game/gameplay/enemies/HeroColorId.h"
#include "game/gameplay/looks/CharacterLooks.h"
#include "game/gameplay/looks/FigureBuilder.h"
#include "game/ui/toolkit/SpriteCanvas.h"

namespace duskveil::skin_portraits {

namespace {

using namespace sprite_paint;

// The tallest a look gets (a chef's hat), in metres above the feet; the figure is scaled so that
// it fits the canvas.
constexpr float kTallest = 1.32f;
// Share of the canvas height given to kTallest; the rest is split evenly above and below. On a 128
// pixel canvas that makes about 87.3 pixels per metre, with the feet at y 121.6 and the tallest
// point at y 6.4.
constexpr float kFill = 0.9f;
// Slightly see-through, so a rim blends with what lies under it, such as the cape behind the body.
const Color kRim{0.07f, 0.07f, 0.1f, 0.9f};
const Color kShoe{0.12f, 0.11f, 0.13f, 1.0f};
const Color kLens{0.06f, 0.06f, 0.08f, 1.0f};
const Color kGold{0.95f, 0.76f, 0.31f, 1.0f};
const Color kWhite{0.96f, 0.96f, 0.94f, 1.0f};

// Darkens below 1 and lightens above it, keeping alpha. Channels are clamped, so 0.9 at a factor
// of 1.15 gives 1 and not 1.035.
Color Shade(const Color& c, float f) {
    return {glm::clamp(glm::vec3(c) * f, 0.0f, 1.0f), c.a};
}

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// The figure seen from the front: metres from the point between the feet, x right, y up.
class FrontView {
  public:
    explicit FrontView(const Canvas& canvas) {
        // Scale comes from the height alone, so a canvas much narrower than it is tall would cut
        // off the figure's sides.
        _unit = canvas.height() * kFill / kTallest;
        _foot = {canvas.width() * 0.5f, canvas.height() * (1.0f - (1.0f - kFill) * 0.5f)};
    }

    // Metres run up and canvas rows run down, hence the minus on y.
    Point At(glm::vec2 metres) const { return {_foot.x + metres.x * _unit, _foot.y - metres.y * _unit}; }
    float Px(float metres) const { return metres * _unit; }

    // The centre, size and corner radius are in metres, and size is the full width and height. A
    // positive turn leans the top to the left. Unlike Shapes::Add, the rim is off unless asked
    // for.
    void Box(Shapes& shapes, glm::vec2 centre, glm::vec2 size, Color color, bool outlined = false,
             float turnDegrees = 0.0f, float radius = 0.0f) const {
        const Point c = At(centre);
        const Point half = Point(Px(size.x), Px(size.y)) * 0.5f;
        // A turned box pokes out of its upright bounds, and pixels outside the bounds given to Add
        // are not visited. Growing each side by the half diagonal less the shorter half side
        // covers every angle: halves of 3 and 4 grow by 5 - 3 = 2, to 5 and 6.
        const float reach = turnDegrees == 0.0f ? 0.0f : glm::length(half) - std::min(half.x, half.y);
        const float r = Px(radius);
        // The canvas's y runs down, so a turn to the left (counter-clockwise) is a negative angle.
        const float angle = -Radians(turnDegrees);
        // The lambda copies its values because Shapes keeps it and runs it after this call has
        // returned.
        shapes.Add(c - half - Point(reach), c + half + Point(reach),
                   [c, half, angle, r](Point p) { return TurnedBox(p, c, half, angle, r); }, color, outlined);
    }
    // Both radii must be above zero, since Ellipse divides by them.
    void Oval(Shapes& shapes, glm::vec2 centre, glm::vec2 radii, Color color, bool outlined = false) const {
        const Point c = At(centre);
        const Point r(Px(radii.x), Px(radii.y));
        shapes.Add(c - r, c + r, [c, r](Point p) { return Ellipse(p, c, r); }, color, outlined);
    }
    void Disc(Shapes& shapes, glm::vec2 centre, float radius, Color color, bool outlined = false) const {
        Oval(shapes, centre, {radius, radius}, color, outlined);
    }
    // Rim width in pixels, growing with the picture but never under one pixel: about 1.05 on a 128
    // pixel high canvas and 1.57 on a 192 one.
    float Rim() const { return std::max(1.0f, Px(0.012f)); }

  private:
    Point _foot;
    float _unit = 1.0f;
};

// Where the figure's parts sit, from the hero's proportions.
struct Layout {
    // The anchors below follow these proportions, so changing them moves clothes and pieces along
    // with the body. Sizes written as plain metres in the painters stay as they are.
    looks::Proportions p = looks::HeroProportions();
    float hips() const { return p.legLength; }
    float neck() const { return p.legLength + p.torsoHeight; }
    // The centre sits 0.85 radii above the neck, so the head overlaps the torso by 0.15 radii and
    // no gap shows.
    glm::vec2 head() const { return {0.0f, neck() + p.headRadius * 0.85f}; }
    // With legThick, each leg spans 0.07 to 0.41 torso widths from the middle, leaving a gap of
    // 0.14 between the legs.
    float legX() const { return p.torsoWidth * 0.24f; }
    float legThick() const { return p.torsoWidth * 0.34f; }
    // Puts the arm's inner edge exactly on the torso's side.
    float armX() const { return p.torsoWidth * 0.5f + p.armThickness * 0.5f; }
    float shoulder() const { return neck() - p.armThickness * 0.5f; }
    // A point of the torso: x across, y up from the hips.
    glm::vec2 Torso(float x, float y) const { return {x, hips() + y}; }
    // A point of the head: in head radii from its centre.
    glm::vec2 Head(float x, float y) const { return head() + glm::vec2(x, y) * p.headRadius; }
};

// ---- pieces --------------------------------------------------------------------------------------

bool IsBehind(SkinAccessory kind) {
    // Cape and Bag are also handled in PaintBodyPiece, which adds their front parts. A new kind
    // listed here needs a case in PaintBehind, or its back part is silently skipped.
    return kind == SkinAccessory::Afro || kind == SkinAccessory::Cape || kind == SkinAccessory::Bag;
}

void PaintBehind(const FrontView& v, const Layout& l, const HeroSkinLook::Piece& piece, Shapes& s) {
    const float r = l.p.headRadius;
    const Color c = piece.colour;
    switch (piece.kind) {
        case SkinAccessory::Afro:
            v.Oval(s, l.Head(0.0f, 0.6f), {r * 1.4f, r * 1.15f}, c, true);
            break;
        case SkinAccessory::Cape: {
            // Wider than the shoulders and flaring towards the knees.
            const float top = l.neck();
            const float bottom = l.p.legLength * 0.3f;
            const float w = l.p.torsoWidth;
            const Point a = v.At({-w * 0.62f, top});
            const Point b = v.At({w * 0.62f, top});
            const Point cc = v.At({w * 0.8f, bottom});
            const Point d = v.At({-w * 0.8f, bottom});
            std::vector<Point> corners = {a, b, cc, d};
            // The hem is wider than the top, so the bounds take x from the bottom corners. The
            // corners are captured by value because the local vector is gone by the time the layer
            // is painted.
            s.Add(Point(d.x, a.y), Point(cc.x, cc.y), [corners](Point p) { return Polygon(p, corners); }, c, true);
            break;
        }
        case SkinAccessory::Bag:
            v.Oval(s, l.Torso(l.p.torsoWidth * 0.42f, l.p.torsoHeight * 0.9f), {0.15f, 0.17f}, c, true);
            break;
        default:
            break;
    }
}

// Positions and sizes are in head radii, with y up from the head's centre. The head is 2 radii
// wide, so a band of 2.06 stands out 0.03 on each side. Shapes added later cover earlier ones,
// which is how a hat's band hides the lower edge of its crown.
void PaintHeadPiece(const FrontView& v, const Layout& l, const HeroSkinLook::Piece& piece, Shapes& s) {
    const float r = l.p.headRadius;
    const Color c = piece.colour;
    const Color dark = Shade(c, 0.6f);
    const auto box = [&](float x, float y, float w, float h, Color color, float turn = 0.0f) {
        v.Box(s, l.Head(x, y), {w * r, h * r}, color, true, turn, r * 0.08f);
    };
    const auto oval = [&](float x, float y, float rx, float ry, Color color) {
        v.Oval(s, l.Head(x, y), {rx * r, ry * r}, color, true);
    };
    switch (piece.kind) {
        case SkinAccessory::Cap:
            box(0.0f, 0.78f, 2.06f, 0.6f, c);
            oval(0.0f, 0.45f, 0.75f, 0.13f, dark);
            break;
        case SkinAccessory::ChefHat:
            oval(0.0f, 1.45f, 1.25f, 0.7f, c);
            box(0.0f, 0.8f, 2.04f, 0.45f, c);
            break;
        case SkinAccessory::PoliceCap:
            box(0.0f, 0.74f, 2.08f, 0.5f, c);
            oval(0.0f, 1.02f, 1.25f, 0.16f, c);
            oval(0.0f, 0.48f, 0.8f, 0.12f, kLens);
            box(0.0f, 0.78f, 0.34f, 0.3f, kGold);
            break;
        case SkinAccessory::Beanie:
            oval(0.0f, 0.8f, 1.05f, 0.62f, c);
            box(0.0f, 0.58f, 2.14f, 0.36f, dark);
            v.Disc(s, l.Head(0.0f, 1.45f), r * 0.28f, dark, true);
            break;
        case SkinAccessory::EyeMask:
            box(0.0f, 0.12f, 2.12f, 0.38f, c);
            box(-0.38f, 0.14f, 0.36f, 0.16f, kWhite);
            box(0.38f, 0.14f, 0.36f, 0.16f, kWhite);
            break;
        case SkinAccessory::Balaclava:
            // Larger than the head and in the front layer, so it covers the whole face, visor
            // included.
            v.Disc(s, l.head(), r * 1.05f, c, true);
            break;
        case SkinAccessory::Helmet:
            oval(0.0f, 0.5f, 1.1f, 0.75f, c);
            box(0.0f, 1.22f, 0.2f, 0.5f, dark);
            break;
        case SkinAccessory::WingedHelmet:
            // The wings go first so that the dome and band cover their inner ends.
            box(-1.15f, 1.0f, 0.22f, 0.95f, Shade(c, 1.15f), -25.0f);
            box(1.15f, 1.0f, 0.22f, 0.95f, Shade(c, 1.15f), 25.0f);
            oval(0.0f, 0.98f, 1.05f, 0.55f, c);
            box(0.0f, 0.7f, 2.14f, 0.6f, c);
            break;
        case SkinAccessory::Goggles:
            for (float side : {-0.4f, 0.4f}) {
                v.Disc(s, l.Head(side, 0.15f), r * 0.36f, c, true);
                v.Disc(s, l.Head(side, 0.15f), r * 0.15f, kLens);
            }
            break;
        case SkinAccessory::Sunglasses:
            box(0.0f, 0.12f, 1.9f, 0.4f, c);
            for (float side : {-0.42f, 0.42f}) {
                // Each lens spans 0.06 to 0.78 radii from the middle, leaving a strip of the frame
                // between them as the bridge.
                v.Box(s, l.Head(side, 0.12f), {0.72f * r, 0.28f * r}, kLens);
            }
            break;
        case SkinAccessory::Mohawk:
            box(0.0f, 1.15f, 0.36f, 0.8f, c);
            break;
        default:
            break;
    }
}

// Offsets are in metres from the middle of the hips, mostly as shares of the torso's width and
// height. The strips have no rim, so they read as part of the cloth.
void PaintBodyPiece(const FrontView& v, const Layout& l, const HeroSkinLook::Piece& piece, Shapes& s) {
    const float w = l.p.torsoWidth;
    const float h = l.p.torsoHeight;
    const Color c = piece.colour;
    const auto box = [&](float x, float y, float bw, float bh, Color color, float turn = 0.0f) {
        v.Box(s, l.Torso(x, y), {bw, bh}, color, false, turn);
    };
    switch (piece.kind) {
        case SkinAccessory::Tie:
            box(0.0f, h * 0.56f, 0.08f, h * 0.62f, c);
            box(0.0f, h * 0.9f, 0.11f, 0.07f, Shade(c, 0.8f));
            break;
        case SkinAccessory::Scarf:
            box(0.0f, h * 0.98f, w * 0.66f, 0.08f, c);
            box(0.0f, h * 0.86f, 0.1f, 0.1f, c, 45.0f);
            break;
        case SkinAccessory::Braces:
            box(-w * 0.25f, h * 0.5f, 0.045f, h * 0.96f, c);
            box(w * 0.25f, h * 0.5f, 0.045f, h * 0.96f, c);
            break;
        case SkinAccessory::Belt:
            // The shirt is 0.02 wider than the torso; 0.04 lets the belt stand out 0.01 past it on
            // each side.
            box(0.0f, 0.04f, w + 0.04f, 0.06f, c);
            box(0.0f, 0.04f, 0.08f, 0.06f, kGold);
            break;
        case SkinAccessory::Checks:
            for (float x : {-0.22f, 0.22f}) {
                box(x * w, h * 0.5f, 0.035f, h * 0.9f, c);
            }
            for (float y : {0.35f, 0.7f}) {
                box(0.0f, y * h, w + 0.02f, 0.035f, c);
            }
            break;
        case SkinAccessory::Stripes:
            for (float y : {0.25f, 0.5f, 0.75f}) {
                box(0.0f, y * h, w + 0.03f, 0.05f, c);
            }
            break;
        case SkinAccessory::SideStripes:
            for (float side : {-1.0f, 1.0f}) {
                box(side * (w * 0.5f - 0.015f), h * 0.5f, 0.025f, h * 0.95f, c);
                // The leg part bypasses the helper, which measures from the hips; this one
                // measures from the ground and runs from 0.18 to 0.98 of the leg's length.
                v.Box(s, {side * (l.legX() + l.legThick() * 0.5f - 0.012f), l.p.legLength * 0.58f},
                      {0.022f, l.p.legLength * 0.8f}, c);
            }
            break;
        case SkinAccessory::Number:
            box(0.0f, h * 0.74f, w * 0.3f, 0.04f, c);
            // The top leans right to meet the bar above, and the two strokes form a 7.
            box(w * 0.04f, h * 0.52f, 0.04f, h * 0.45f, c, -18.0f);
            break;
        case SkinAccessory::Obi:
            box(0.0f, h * 0.42f, w + 0.04f, h * 0.28f, c);
            break;
        case SkinAccessory::Medallion:
            // The two strips lean apart at the top, forming a V that closes on the disc.
            box(-0.06f, h * 0.8f, 0.02f, h * 0.34f, c, 25.0f);
            box(0.06f, h * 0.8f, 0.02f, h * 0.34f, c, -25.0f);
            v.Disc(s, l.Torso(0.0f, h * 0.6f), 0.065f, c, true);
            break;
        case SkinAccessory::Star:
            // The same square upright and turned by 45 degrees gives an eight-pointed star; Badge
            // does this at half the size.
            box(0.0f, h * 0.62f, 0.14f, 0.14f, c);
            box(0.0f, h * 0.62f, 0.14f, 0.14f, c, 45.0f);
            break;
        case SkinAccessory::Bolt:
            box(0.035f, h * 0.76f, 0.05f, 0.15f, c, -25.0f);
            box(0.0f, h * 0.63f, 0.13f, 0.04f, c);
            box(-0.035f, h * 0.5f, 0.05f, 0.15f, c, -25.0f);
            break;
        case SkinAccessory::Badge:
            box(w * 0.24f, h * 0.74f, 0.07f, 0.07f, c);
            box(w * 0.24f, h * 0.74f, 0.07f, 0.07f, c, 45.0f);
            break;
        case SkinAccessory::Cape:
            box(0.0f, h * 0.97f, w * 0.7f, 0.05f, Shade(c, 0.8f));
            break;
        case SkinAccessory::Bag:
            // The strap crosses the chest from the upper right, where PaintBehind puts the bag, to
            // the lower left.
            box(0.0f, h * 0.55f, 0.03f, h * 1.05f, Shade(c, 0.7f), -35.0f);
            break;
        default:
            break;
    }
}

bool IsHeadPiece(SkinAccessory kind) {
    // Depends on the enum's order: kinds up to and including Mohawk count as head pieces. A head
    // kind added after it would go to PaintBodyPiece and draw nothing there.
    return static_cast<int>(kind) <= static_cast<int>(SkinAccessory::Mohawk);
}

// ---- the figure ----------------------------------------------------------------------------------

// Legs, torso, arms and head in the hero's yellow, clothes over them, the face's visor.
void PaintFigure(const FrontView& v, const Layout& l, const HeroSkinLook& look, Shapes& s) {
    const Color skin = LookColor(HeroColorId::HERO_YELLOW);
    const looks::Proportions& p = l.p;
    const float thick = l.legThick();
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * l.legX();
        // Trousers hang from the hips. For legs of 0.4 m, long ones are 0.344 m and end 0.056 m
        // above the ground, under the top of the 0.07 m shoe; shorts are 0.18 m and end at 0.22 m.
        const float pants = p.legLength * (look.shorts ? 0.45f : 0.86f);
        v.Box(s, {x, p.legLength * 0.5f}, {thick, p.legLength}, skin, true);
        v.Box(s, {x, p.legLength - pants * 0.5f}, {thick + 0.01f, pants}, look.pants, true);
        v.Box(s, {x, 0.035f}, {thick * 1.1f, 0.07f}, kShoe, true, 0.0f, 0.02f);
    }
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * l.armX();
        const float top = l.neck();
        v.Box(s, {x, top - p.armLength * 0.5f}, {p.armThickness, p.armLength}, skin, true, 0.0f, 0.02f);
        // The shirt is optional, so it is tested before it is read; without one the sleeves
        // setting has no effect.
        if (look.shirt && look.sleeves != HeroSkinLook::Sleeves::None) {
            const float length = p.armLength * (look.sleeves == HeroSkinLook::Sleeves::Long ? 0.86f : 0.42f);
            v.Box(s, {x, top - length * 0.5f}, {p.armThickness + 0.02f, length}, *look.shirt, true, 0.0f, 0.02f);
        }
        v.Disc(s, {x, top - p.armLength}, p.armThickness * 0.65f, Shade(skin, 0.85f), true);
    }
    // Comes after the arms so that the torso and shirt cover the inner edges of the sleeves.
    v.Box(s, l.Torso(0.0f, p.torsoHeight * 0.5f), {p.torsoWidth, p.torsoHeight}, skin, true, 0.0f, 0.03f);
    if (look.shirt) {
        v.Box(s, l.Torso(0.0f, p.torsoHeight * 0.5f), {p.torsoWidth + 0.02f, p.torsoHeight * 0.98f}, *look.shirt,
              true, 0.0f, 0.03f);
    } else {
        v.Box(s, l.Torso(0.0f, p.torsoHeight * 0.5f), {p.torsoWidth * 0.3f, p.torsoHeight * 0.8f},
              {0.12f, 0.12f, 0.14f, 1.0f});
    }
    const float r = p.headRadius;
    v.Disc(s, l.head(), r, skin, true);
    v.Box(s, l.Head(0.0f, 0.1f), {r * 1.7f, r * 0.55f}, {0.08f, 0.08f, 0.1f, 1.0f}, false, 0.0f, r * 0.2f);
    v.Box(s, l.Head(0.0f, -0.3f), {r * 0.3f, r * 0.3f}, Shade(skin, 0.8f));
}

}  // namespace

// Does not clear the canvas first, so the figure is blended over whatever is already there.
void Paint(Canvas& canvas, const HeroSkinLook& look) {
    const FrontView view(canvas);
    const Layout layout;
    Shapes behind, figure, front;
    for (const HeroSkinLook::Piece& piece : look.pieces) {
        if (IsBehind(piece.kind)) {
            PaintBehind(view, layout, piece, behind);
        }
    }
    PaintFigure(view, layout, look, figure);
    for (const HeroSkinLook::Piece& piece : look.pieces) {
        // An Afro is complete after the first loop and is left out here, while Cape and Bag come
        // round again for their collar and strap.
        if (IsHeadPiece(piece.kind) && !IsBehind(piece.kind)) {
            PaintHeadPiece(view, layout, piece, front);
        } else if (!IsHeadPiece(piece.kind)) {
            PaintBodyPiece(view, layout, piece, front);
        }
    }
    const float rim = view.Rim();
    behind.Paint(canvas, rim, kRim);
    figure.Paint(canvas, rim, kRim);
    // A thinner rim keeps small pieces from being swallowed by their outline.
    front.Paint(canvas, rim * 0.7f, kRim);
}

// Gives two entries per skin, big then small, in catalogue order, each with its own copy of the
// look. Ids are not checked, so skins sharing one give entries with the same name.
std::vector<Portrait> All(const HeroSkinsSettings& skins) {
    std::vector<Portrait> portraits;
    for (const HeroSkin& skin : skins.Items) {
        portraits.push_back({skin.HeroBigSpriteId, kBigSize, skin.Look});
        portraits.push_back({skin.HeroSpriteId, kSmallSize, skin.Look});
    }
    return portraits;
}

}  // namespace duskveil::skin_portraits
