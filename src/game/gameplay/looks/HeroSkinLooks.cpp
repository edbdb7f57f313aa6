/*
 * Dresses a finished figure by hanging extra shapes on its existing pivots. AddHeroSkins walks the
 * catalogue and AddHeroSkin makes six groups per skin, then fills them with shirt, pants and the
 * listed pieces, which IsHeadPiece sends to the head or body builder. The figure must be built
 * first, and with the same Proportions, since the pieces are placed by recomputing its
 * measurements. A pivot that is not found gives a null group, and Part then skips whatever would
 * have gone there.
 */
#include "game/gameplay/looks/HeroSkinLooks.h"

#include "engine/core/GameObject.h"
#include "game/data/HeroSkinsSettings.h"
#include "game/gameplay/enemies/HeroColorId.h"
#include "game/gameplay/enemies/MainHeroSkinElement.h"
#include "game/gameplay/looks/CharacterLooks.h"
#include "game/gameplay/looks/LookShapes.h"

// The hero's skins in 3D: clothes laid over the figure a little larger than the part they cover,
// and pieces (hats, masks, emblems, capes) built from the looks' few shapes. Sizes follow the
// figure's proportions, so a skin fits the standing hero, its body and the shop's preview alike.
namespace duskveil::looks {

namespace {

constexpr std::string_view kGroupPrefix = "HeroSkin_";
// How far clothes stand off the part they cover, so the part never shows through.
constexpr float kCloth = 0.035f;

// The groups of one skin, one per pivot of the figure.
struct SkinGroups {
    engine::GameObject* head = nullptr;
    engine::GameObject* body = nullptr;
    // For arms and legs, index 0 is the left one at negative x and index 1 the right; the side
    // stripes depend on this order.
    engine::GameObject* arms[2] = {nullptr, nullptr};
    engine::GameObject* legs[2] = {nullptr, nullptr};
};

// The group sits at the pivot's own origin, so its parts use the same coordinates as the figure's
// parts on that pivot. Returns null if the model has no such pivot.
engine::GameObject* Group(engine::GameObject& model, std::string_view pivot, HeroSkinName skin) {
    engine::GameObject* parent = FindDeep(model, pivot);
    if (parent == nullptr) {
        return nullptr;
    }
    engine::GameObject& group = AddPivot(*parent, HeroSkinGroupName(skin), {});
    group.AddComponent<MainHeroSkinElement>(std::string(ToName(skin)));
    group.SetActive(false);
    return &group;
}

// Takes a null group quietly, so the builders need no checks of their own. `size` is the full
// extent, not a radius, and `euler` is in degrees. Fields of the part after the colour keep their
// defaults.
void Part(engine::GameObject* group, const char* name, Shape shape, glm::vec3 size, glm::vec3 at,
          const glm::vec4& colour, glm::vec3 euler = glm::vec3(0.0f)) {
    if (group != nullptr) {
        AddPart(*group, name, {shape, size, at, euler, colour});
    }
}

// ---- clothes -----------------------------------------------------------------------------------

void AddShirt(const SkinGroups& g, const Proportions& p, const HeroSkinLook& look) {
    // Without a shirt there are no sleeves either, whatever the look says about them.
    if (!look.shirt) {
        return;
    }
    const glm::vec4 shirt = *look.shirt;
    // Deep enough to cover the chest stripe, which stands a little in front of the torso.
    Part(g.body, "Shirt", Shape::Box, {p.torsoWidth + kCloth, p.torsoHeight * 0.97f, p.torsoDepth + 0.07f},
         {0.0f, p.torsoHeight * 0.5f, 0.0f}, shirt);
    if (look.sleeves == HeroSkinLook::Sleeves::None) {
        return;
    }
    // Sleeves start at the shoulder and cover part of the arm: on the hero's 0.34 arm a long one
    // is 0.292 and a short one 0.143.
    const float length = p.armLength * (look.sleeves == HeroSkinLook::Sleeves::Long ? 0.86f : 0.42f);
    for (engine::GameObject* arm : g.arms) {
        // The cloth allowance is added to the whole width, so half of it shows on each side: a 0.1
        // arm gets a 0.135 sleeve, 0.0175 proud all round.
        Part(arm, "Sleeve", Shape::Box, {p.armThickness + kCloth, length, p.armThickness * 1.1f + kCloth},
             {0.0f, -length * 0.5f, 0.0f}, shirt);
    }
}

// Pants are added for every look, unlike the shirt. They use less cloth than the shirt so that the
// legs stay apart: the hero's 0.056 gap between the legs shrinks to 0.035.
void AddPants(const SkinGroups& g, const Proportions& p, const HeroSkinLook& look) {
    // Must match the leg thickness in AddLeg, or the legs show through.
    const float thick = p.torsoWidth * 0.34f;
    // Long pants on the hero's 0.32 leg end 0.045 above the floor, below the shoe's top at 0.07,
    // so no bare leg shows between them.
    const float length = p.legLength * (look.shorts ? 0.45f : 0.86f);
    for (engine::GameObject* leg : g.legs) {
        Part(leg, "Pants", Shape::Box, {thick + kCloth * 0.6f, length, thick * 1.05f + kCloth * 0.6f},
             {0.0f, -length * 0.5f, 0.0f}, look.pants);
        if (look.shorts) {
            // Bare legs below the shorts, in the hero's own colour.
            const float bare = p.legLength * 0.45f;
            // Begins where the shorts end and uses half their cloth, so the shorts stand out over
            // it. It covers the figure's own leg colour.
            Part(leg, "Shin", Shape::Box, {thick + kCloth * 0.3f, bare, thick * 1.05f + kCloth * 0.3f},
                 {0.0f, -length - bare * 0.5f, 0.0f}, LookColor(HeroColorId::HERO_YELLOW));
        }
    }
}

// ---- pieces on the head (centre of the head; the face looks along +z) ----------------------------

void AddHeadPiece(engine::GameObject* head, const Proportions& p, const HeroSkinLook::Piece& piece) {
    // Everything here is a multiple of the head radius, so a piece scales with the head. The skull
    // is 2r wide, so widths slightly above 2r wrap it closely: the cap's 2.06r is 0.371 over the
    // hero's 0.36 skull.
    const float r = p.headRadius;
    const glm::vec4 c = piece.colour;
    const glm::vec4 dark = Shade(c, 0.6f);
    // A fixed near-black, whatever the colour of the piece.
    const glm::vec4 lens{0.06f, 0.06f, 0.08f, 1.0f};
    switch (piece.kind) {
        case SkinAccessory::Cap:
            Part(head, "Cap", Shape::Cylinder, {r * 2.06f, r * 0.55f, r * 2.06f}, {0, r * 0.72f, 0}, c);
            // The bill's underside is at 0.42r and the visor's top at 0.375r, so the cap leaves
            // the face readable.
            Part(head, "Bill", Shape::Box, {r * 1.4f, r * 0.12f, r * 0.9f}, {0, r * 0.48f, r * 1.05f}, dark);
            break;
        case SkinAccessory::ChefHat:
            Part(head, "Band", Shape::Cylinder, {r * 2.04f, r * 0.4f, r * 2.04f}, {0, r * 0.75f, 0}, c);
            Part(head, "Puff", Shape::Sphere, {r * 2.5f, r * 1.4f, r * 2.5f}, {0, r * 1.45f, 0}, c);
            break;
        case SkinAccessory::PoliceCap:
            Part(head, "Cap", Shape::Cylinder, {r * 2.08f, r * 0.45f, r * 2.08f}, {0, r * 0.72f, 0}, c);
            Part(head, "Top", Shape::Cylinder, {r * 2.5f, r * 0.2f, r * 2.5f}, {0, r * 1.02f, r * 0.08f}, c);
            Part(head, "Bill", Shape::Box, {r * 1.5f, r * 0.1f, r * 0.8f}, {0, r * 0.52f, r * 1.1f}, lens);
            // The badge keeps its own gold. It spans 1.01r to 1.11r forward, so it breaks through
            // the cap's side at 1.04r.
            Part(head, "CapBadge", Shape::Box, {r * 0.34f, r * 0.3f, r * 0.1f}, {0, r * 0.78f, r * 1.06f},
                 {0.95f, 0.76f, 0.31f, 1.0f});
            break;
        case SkinAccessory::Beanie:
            Part(head, "Beanie", Shape::Sphere, {r * 2.1f, r * 1.2f, r * 2.1f}, {0, r * 0.8f, 0}, c);
            Part(head, "Fold", Shape::Cylinder, {r * 2.14f, r * 0.34f, r * 2.14f}, {0, r * 0.58f, 0}, dark);
            // Its centre lies just above the beanie's top at 1.4r, so the lower part is sunk in
            // and it does not float.
            Part(head, "Bobble", Shape::Sphere, glm::vec3(r * 0.55f), {0, r * 1.45f, 0}, dark);
            break;
        case SkinAccessory::EyeMask:
            Part(head, "Mask", Shape::Cylinder, {r * 2.12f, r * 0.36f, r * 2.12f}, {0, r * 0.12f, 0}, c);
            for (float side : {-1.0f, 1.0f}) {
                // These are light boxes standing out from the band, not openings in it.
                Part(head, "EyeHole", Shape::Box, {r * 0.36f, r * 0.16f, r * 0.1f},
                     {side * r * 0.38f, r * 0.14f, r * 1.06f}, {0.96f, 0.96f, 0.94f, 1.0f});
            }
            break;
        case SkinAccessory::Balaclava:
            // With a radius of 1.05r the hood swallows the skull, but the nose and the outer ends
            // of the visor still poke out and show the facing.
            Part(head, "Hood", Shape::Sphere, glm::vec3(r * 2.1f), {}, c);
            break;
        case SkinAccessory::Helmet:
            Part(head, "Shell", Shape::Sphere, {r * 2.2f, r * 1.5f, r * 2.25f}, {0, r * 0.5f, -r * 0.1f}, c);
            Part(head, "Fin", Shape::Box, {r * 0.2f, r * 0.5f, r * 1.6f}, {0, r * 1.22f, -r * 0.25f}, dark);
            break;
        case SkinAccessory::WingedHelmet:
            Part(head, "Band", Shape::Cylinder, {r * 2.14f, r * 0.6f, r * 2.14f}, {0, r * 0.7f, 0}, c);
            Part(head, "Dome", Shape::Sphere, {r * 2.1f, r * 1.1f, r * 2.1f}, {0, r * 0.98f, 0}, c);
            for (float side : {-1.0f, 1.0f}) {
                // The tilt changes sign with the side, so the two wings mirror each other.
                Part(head, "Wing", Shape::Box, {r * 0.16f, r * 0.9f, r * 1.0f}, {side * r * 1.12f, r * 1.0f, 0},
                     Shade(c, 1.15f), {0, 0, -side * 25.0f});
            }
            break;
        case SkinAccessory::Goggles:
            for (float side : {-1.0f, 1.0f}) {
                // A cylinder stands upright by default; 90 degrees about x turns its flat end to
                // the front, and its height becomes the lens's depth.
                Part(head, "Lens", Shape::Cylinder, {r * 0.72f, r * 0.24f, r * 0.72f},
                     {side * r * 0.4f, r * 0.15f, r * 0.98f}, c, {90, 0, 0});
                // Reaches 1.17r forward against the lens's 1.10r, so it stays visible in front of
                // it.
                Part(head, "Pupil", Shape::Cylinder, {r * 0.3f, r * 0.1f, r * 0.3f},
                     {side * r * 0.4f, r * 0.15f, r * 1.12f}, lens, {90, 0, 0});
            }
            break;
        case SkinAccessory::Sunglasses:
            Part(head, "Frame", Shape::Box, {r * 1.9f, r * 0.38f, r * 0.16f}, {0, r * 0.12f, r * 1.0f}, c);
            for (float side : {-1.0f, 1.0f}) {
                // Set 0.05r proud of the frame, or the frame would hide it.
                Part(head, "Lens", Shape::Box, {r * 0.72f, r * 0.28f, r * 0.1f},
                     {side * r * 0.42f, r * 0.12f, r * 1.08f}, lens);
            }
            break;
        case SkinAccessory::Afro:
            // Set back so the hair does not bury the face: at the middle of the visor it reaches
            // about 0.86r forward, behind the visor's front at 0.97r.
            Part(head, "Hair", Shape::Sphere, {r * 2.8f, r * 2.3f, r * 2.6f}, {0, r * 0.62f, -r * 0.3f}, c);
            break;
        case SkinAccessory::Mohawk:
            Part(head, "Crest", Shape::Box, {r * 0.36f, r * 0.75f, r * 1.9f}, {0, r * 1.12f, -r * 0.1f}, c);
            break;
        default:
            break;
    }
}

// ---- pieces on the torso (the hips' pivot; the torso runs up to its height, front at +z) -----------

void AddBodyPiece(const SkinGroups& g, const Proportions& p, const HeroSkinLook::Piece& piece) {
    engine::GameObject* body = g.body;
    const float w = p.torsoWidth;
    const float h = p.torsoHeight;
    const float d = p.torsoDepth;
    // A shirt's front is at d / 2 + 0.035, so a piece 0.02 thick centred here spans 0.035 to 0.055
    // and lies right on the cloth. If the shirt's depth in AddShirt grows, this must grow with it.
    const float front = d * 0.5f + 0.045f;  // in front of a shirt
    const float back = -front;
    const glm::vec4 c = piece.colour;
    switch (piece.kind) {
        case SkinAccessory::Tie:
            Part(body, "Tie", Shape::Box, {0.08f, h * 0.62f, 0.02f}, {0, h * 0.56f, front}, c);
            // A little thicker than the tie, so it shows in front of the tie's upper end.
            Part(body, "Knot", Shape::Box, {0.11f, 0.07f, 0.03f}, {0, h * 0.9f, front}, Shade(c, 0.8f));
            break;
        case SkinAccessory::Scarf:
            Part(body, "Scarf", Shape::Cylinder, {w * 0.62f, 0.08f, d * 0.95f}, {0, h + 0.01f, 0}, c);
            // A square turned by 45 degrees, which hangs as a pointed tip.
            Part(body, "Tip", Shape::Box, {0.11f, 0.11f, 0.02f}, {0, h * 0.88f, front}, c, {0, 0, 45});
            break;
        case SkinAccessory::Braces:
            for (float side : {-1.0f, 1.0f}) {
                Part(body, "Brace", Shape::Box, {0.045f, h * 0.96f, 0.02f}, {side * w * 0.25f, h * 0.5f, front},
                     c);
                Part(body, "BraceBack", Shape::Box, {0.045f, h * 0.96f, 0.02f},
                     {side * w * 0.25f, h * 0.5f, back}, c);
            }
            break;
        case SkinAccessory::Belt:
            // Wider and deeper than the shirt, so it rings the waist outside the cloth; the buckle
            // then starts at the belt's front face.
            Part(body, "Belt", Shape::Box, {w + 0.06f, 0.06f, d + 0.09f}, {0, 0.04f, 0}, c);
            Part(body, "Buckle", Shape::Box, {0.08f, 0.06f, 0.02f}, {0, 0.04f, d * 0.5f + 0.055f},
                 {0.92f, 0.82f, 0.45f, 1.0f});
            break;
        case SkinAccessory::Checks:
            for (float x : {-0.22f, 0.22f}) {
                Part(body, "CheckUp", Shape::Box, {0.035f, h * 0.9f, 0.015f}, {x * w, h * 0.5f, front}, c);
            }
            for (float y : {0.35f, 0.7f}) {
                Part(body, "CheckAcross", Shape::Box, {w + 0.02f, 0.035f, 0.015f}, {0, y * h, front}, c);
            }
            break;
        case SkinAccessory::Stripes:
            for (float y : {0.25f, 0.5f, 0.75f}) {
                // Each stripe is a full box around the torso, slightly larger than the shirt, so
                // it shows from all sides.
                Part(body, "Stripe", Shape::Box, {w + 0.05f, 0.05f, d + 0.085f}, {0, y * h, 0}, c);
            }
            break;
        case SkinAccessory::SideStripes:
            for (float side : {-1.0f, 1.0f}) {
                Part(body, "SideStripe", Shape::Box, {0.02f, h * 0.95f, 0.05f}, {side * (w * 0.5f + 0.03f), h * 0.5f, 0},
                     c);
            }
            // Down the outside of each leg.
            for (int i = 0; i < 2; ++i) {
                // 0.17 of the torso's width is half a leg's thickness, and the extra 0.02 puts the
                // stripe on the outer face of the pants. It must follow any change to the leg's
                // 0.34.
                const float outside = (i == 0 ? -1.0f : 1.0f) * (w * 0.17f + 0.02f);
                Part(g.legs[i], "SideStripe", Shape::Box, {0.02f, p.legLength * 0.8f, 0.05f},
                     {outside, -p.legLength * 0.42f, 0}, c);
            }
            break;
        case SkinAccessory::Number:
            // A seven, in two strokes.
            Part(body, "NumberTop", Shape::Box, {w * 0.3f, 0.04f, 0.015f}, {0, h * 0.74f, front}, c);
            Part(body, "NumberStem", Shape::Box, {0.04f, h * 0.45f, 0.015f}, {w * 0.04f, h * 0.52f, front}, c,
                 {0, 0, -18});
            break;
        case SkinAccessory::Obi:
            Part(body, "Obi", Shape::Box, {w + 0.06f, h * 0.28f, d + 0.09f}, {0, h * 0.42f, 0}, c);
            // Sits on the back, overlapping the sash so that no gap shows.
            Part(body, "Bow", Shape::Box, {0.18f, 0.11f, 0.07f}, {0, h * 0.42f, back - 0.02f}, Shade(c, 0.85f));
            break;
        case SkinAccessory::Medallion:
            for (float side : {-1.0f, 1.0f}) {
                Part(body, "Chain", Shape::Box, {0.02f, h * 0.34f, 0.012f}, {side * 0.06f, h * 0.8f, front}, c,
                     {0, 0, side * 25.0f});
            }
            // Turned to face the front like the goggles' lenses, and moved forward so it covers
            // the chain where they meet.
            Part(body, "Medal", Shape::Cylinder, {0.13f, 0.025f, 0.13f}, {0, h * 0.6f, front + 0.01f}, c, {90, 0, 0});
            break;
        case SkinAccessory::Star:
            // Two squares, one turned by 45 degrees, make an eight-pointed star; the badge is made
            // the same way.
            for (float turn : {0.0f, 45.0f}) {
                Part(body, "Star", Shape::Box, {0.14f, 0.14f, 0.015f}, {0, h * 0.62f, front}, c, {0, 0, turn});
            }
            break;
        case SkinAccessory::Bolt:
            Part(body, "BoltTop", Shape::Box, {0.05f, 0.15f, 0.015f}, {0.035f, h * 0.76f, front}, c, {0, 0, -25});
            // A level bar that joins the upper stroke on one side to the lower stroke on the
            // other, making the zigzag.
            Part(body, "BoltMid", Shape::Box, {0.13f, 0.04f, 0.015f}, {0, h * 0.63f, front}, c);
            Part(body, "BoltLow", Shape::Box, {0.05f, 0.15f, 0.015f}, {-0.035f, h * 0.5f, front}, c, {0, 0, -25});
            break;
        case SkinAccessory::Badge:
            for (float turn : {0.0f, 45.0f}) {
                Part(body, "Badge", Shape::Box, {0.07f, 0.07f, 0.015f}, {w * 0.24f, h * 0.74f, front}, c,
                     {0, 0, turn});
            }
            break;
        case SkinAccessory::Cape: {
            // Hangs from the top of the torso past the hips: for the hero 0.4 + 0.224 = 0.624,
            // which ends about 0.1 above the floor before the slight tilt. It belongs to the body
            // group, so swinging legs do not move it.
            const float length = h + p.legLength * 0.7f;
            Part(body, "Cape", Shape::Box, {w * 1.08f, length, 0.03f}, {0, h - length * 0.5f, back - 0.02f}, c,
                 {-6, 0, 0});
            Part(body, "Clasp", Shape::Box, {w * 0.7f, 0.05f, d + 0.1f}, {0, h * 0.97f, 0}, Shade(c, 0.8f));
            break;
        }
        case SkinAccessory::Bag:
            // The offset is the sack's half depth less 0.01, which makes its front just touch the
            // back of a shirt. Its size is fixed and does not follow the figure's build.
            Part(body, "Sack", Shape::Sphere, {0.3f, 0.34f, 0.22f}, {0, h * 0.58f, back - 0.1f}, c);
            Part(body, "Strap", Shape::Box, {0.03f, h * 1.05f, 0.012f}, {0, h * 0.55f, front}, Shade(c, 0.7f),
                 {0, 0, 35});
            break;
        default:
            break;
    }
}

// Relies on the order of SkinAccessory: kinds up to and including Mohawk go on the head, later
// ones on the body. A head piece added after Mohawk would reach AddBodyPiece, match no case and
// draw nothing.
bool IsHeadPiece(SkinAccessory kind) {
    return static_cast<int>(kind) <= static_cast<int>(SkinAccessory::Mohawk);
}

}  // namespace

std::string HeroSkinGroupName(HeroSkinName skin) {
    return std::string(kGroupPrefix) + std::string(ToName(skin));
}

void AddHeroSkin(engine::GameObject& model, const Proportions& p, HeroSkinName name, const HeroSkinLook& look) {
    SkinGroups g;
    // All six groups are made even if the look leaves some of them empty, and they share one name
    // under different pivots.
    g.head = Group(model, look_parts::kHead, name);
    g.body = Group(model, look_parts::kBody, name);
    g.arms[0] = Group(model, look_parts::kArmLeft, name);
    g.arms[1] = Group(model, look_parts::kArmRight, name);
    g.legs[0] = Group(model, look_parts::kLegLeft, name);
    g.legs[1] = Group(model, look_parts::kLegRight, name);
    AddShirt(g, p, look);
    AddPants(g, p, look);
    for (const HeroSkinLook::Piece& piece : look.pieces) {
        if (IsHeadPiece(piece.kind)) {
            AddHeadPiece(g.head, p, piece);
        } else {
            AddBodyPiece(g, p, piece);
        }
    }
}

void AddHeroSkins(engine::GameObject& model, const Proportions& p, const HeroSkinsSettings& skins) {
    // Every skin is built up front, so switching skins later only has to show and hide groups, at
    // the cost of six objects plus parts per skin.
    for (const HeroSkin& skin : skins.Items) {
        AddHeroSkin(model, p, skin.Name, skin.Look);
    }
}

}  // namespace duskveil::looks
