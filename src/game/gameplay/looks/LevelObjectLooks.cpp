/*
 * Assembles the level's props and floor markers from scaled primitive shapes, placed in the frame
 * of the object passed in. The builders keep no state between calls. What has to move or switch
 * later hangs under a group of its own (beam, blades, lid, cage bars), so one transform or active
 * flag carries its parts along. The trailing false in many part lists is the lit flag of PartSpec,
 * which leaves that part unlit. Thin layers that lie on one another differ slightly in height or
 * size so that their faces do not coincide and flicker.
 */
#include "game/gameplay/looks/LevelObjectLooks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticlePresets.h"
#include "engine/particles/ParticleSystem.h"
#include "game/gameplay/looks/FaceCamera.h"
#include "game/gameplay/looks/LookShapes.h"

namespace duskveil {

namespace {

using looks::AddPart;
using looks::AddPivot;
using looks::Shape;

const glm::vec4 kSteel{0.46f, 0.48f, 0.53f, 1.0f};
const glm::vec4 kDarkSteel{0.22f, 0.23f, 0.27f, 1.0f};
const glm::vec4 kLaserRed{1.0f, 0.12f, 0.18f, 1.0f};
const glm::vec4 kLaserGlow{1.0f, 0.25f, 0.3f, 0.35f};
const glm::vec4 kLaserPath{0.55f, 0.08f, 0.1f, 0.55f};
const glm::vec4 kGold{1.0f, 0.80f, 0.18f, 1.0f};
const glm::vec4 kGoldDark{0.78f, 0.55f, 0.08f, 1.0f};
const glm::vec4 kWood{0.55f, 0.32f, 0.16f, 1.0f};
const glm::vec4 kWoodDark{0.38f, 0.21f, 0.10f, 1.0f};
const glm::vec4 kCardboard{0.74f, 0.56f, 0.34f, 1.0f};
const glm::vec4 kTape{0.86f, 0.78f, 0.58f, 1.0f};
const glm::vec4 kPit{0.03f, 0.03f, 0.04f, 1.0f};
const glm::vec4 kHazard{1.0f, 0.78f, 0.1f, 1.0f};
const glm::vec4 kPointer{1.0f, 0.85f, 0.2f, 0.9f};
const glm::vec4 kAim{1.0f, 0.16f, 0.12f, 0.95f};
const glm::vec4 kBubble{1.0f, 1.0f, 1.0f, 0.95f};

engine::ParticleSystem& LaserSparks(engine::GameObject& at) {
    engine::ParticleSettings settings = engine::ParticlePresets::Sparks();
    settings.looping = true;
    settings.duration = 0.5f;
    settings.emissionRate = 30.0f;
    // With the bursts gone, the steady rate is what remains: 30 a second living 0.2 to 0.4 seconds
    // keeps roughly 6 to 12 sparks in the air at each emitter.
    settings.bursts.clear();
    settings.startColor = {1.0f, 0.35f, 0.3f, 1.0f};
    settings.startSize = {0.03f, 0.06f};
    settings.startLifetime = {0.2f, 0.4f};
    return at.AddComponent<engine::ParticleSystem>(settings);
}

}  // namespace

LaserLook BuildLaserLook(engine::GameObject& root, float length, float thickness) {
    LaserLook look;
    const float half = length * 0.5f;
    // The side is also the sign of x. A length of 4 puts the posts at -2 and 2, and the lens and
    // sparks use -side so that they sit on the face turned to the other post.
    for (float side : {-1.0f, 1.0f}) {
        engine::GameObject& post =
            AddPivot(root, side < 0.0f ? "EmitterA" : "EmitterB", {side * half, 0.0f, 0.0f});
        AddPart(post, "Post", {Shape::Cylinder, {0.22f, 0.9f, 0.22f}, {0.0f, 0.45f, 0.0f}, {}, kDarkSteel});
        AddPart(post, "Cap", {Shape::Cylinder, {0.28f, 0.06f, 0.28f}, {0.0f, 0.92f, 0.0f}, {}, kSteel});
        AddPart(post, "Lens",
                {Shape::Sphere,
                 {0.12f, 0.12f, 0.12f},
                 {-side * 0.1f, kLaserBeamHeight, 0.0f},
                 {},
                 kLaserRed,
                 false});
        engine::GameObject& sparks = AddPivot(post, "Sparks", {-side * 0.12f, kLaserBeamHeight, 0.0f});
        (side < 0.0f ? look.sparksA : look.sparksB) = &LaserSparks(sparks);
    }
    // The 0.3 takes 0.15 off each end, so the beam stops at the lens and not inside the post:
    // length 4 gives a span of 3.7. The lower bound keeps a box of positive size when the posts
    // stand closer than 0.4.
    const float span = std::max(0.1f, length - 0.3f);
    AddPart(root, "Path",
            {Shape::Box,
             {span, 0.01f, std::max(0.06f, thickness * 0.6f)},
             {0.0f, 0.006f, 0.0f},
             {},
             kLaserPath,
             false});
    // One group holds the core, the glow and the lit floor strip, so a single active flag switches
    // them together. The path stripe stays outside it under the root and remains visible while the
    // beam is off.
    engine::GameObject& beam = AddPivot(root, "Beam", {0.0f, 0.0f, 0.0f});
    AddPart(beam, "Core",
            {Shape::Box, {span, 0.05f, 0.05f}, {0.0f, kLaserBeamHeight, 0.0f}, {}, kLaserRed, false});
    AddPart(beam, "Glow",
            {Shape::Box, {span, 0.16f, 0.16f}, {0.0f, kLaserBeamHeight, 0.0f}, {}, kLaserGlow, false});
    // The strip's top lies at 0.014, just above the path's 0.011, so it covers the dim stripe when
    // the beam is on.
    AddPart(
        beam, "Floor",
        {Shape::Box, {span, 0.012f, std::max(0.1f, thickness)}, {0.0f, 0.008f, 0.0f}, {}, kLaserGlow, false});
    beam.SetActive(false);
    look.beam = &beam;
    return look;
}

void BuildSpikesPlateLook(engine::GameObject& root, glm::vec2 size) {
    AddPart(root, "Plate", {Shape::Box, {size.x, 0.04f, size.y}, {0.0f, 0.02f, 0.0f}, {}, kSteel});
    // The rim stands out 0.04 on each side, and its top at about 0.025 stays below the plate's
    // 0.04, so it shows just as a border.
    AddPart(root, "Rim",
            {Shape::Box, {size.x + 0.08f, 0.025f, size.y + 0.08f}, {0.0f, 0.012f, 0.0f}, {}, kDarkSteel});
}

void BuildSpikesBladesLook(engine::GameObject& blades, glm::vec2 size) {
    // One blade per quarter unit, rounded: a width of 1 gives 4 columns, and a width of 0.1 rounds
    // to 0 and is raised to 1, which also keeps the divisions below from dividing by zero.
    const int columns = std::max(1, static_cast<int>(std::round(size.x / 0.25f)));
    const int rows = std::max(1, static_cast<int>(std::round(size.y / 0.25f)));
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            // Blades stand at the centres of equal cells round the group's origin. A width of 1
            // with 4 columns gives x = -0.375, -0.125, 0.125 and 0.375, half a cell clear of the
            // edge.
            const float x = (c + 0.5f) * size.x / columns - size.x * 0.5f;
            const float z = (r + 0.5f) * size.y / rows - size.y * 0.5f;
            // A blade is a narrow box turned on its corner; its top is the point.
            AddPart(blades, "Blade", {Shape::Box, {0.07f, 0.46f, 0.07f}, {x, 0.27f, z}, {0, 45, 0}, kSteel});
            AddPart(
                blades, "Tip",
                {Shape::Box, {0.05f, 0.08f, 0.05f}, {x, 0.52f, z}, {45, 45, 0}, {0.8f, 0.82f, 0.86f, 1.0f}});
        }
    }
}

void BuildKillVolumeLook(engine::GameObject& root, glm::vec2 size) {
    AddPart(root, "Pit", {Shape::Box, {size.x, 0.02f, size.y}, {0.0f, 0.005f, 0.0f}, {}, kPit, false});
    const float stripe = 0.12f;
    // Sides 0 and 1 run along x at the +z and -z edges, sides 2 and 3 along z at the +x and -x
    // edges.
    for (int side = 0; side < 4; ++side) {
        const bool alongX = side < 2;
        const float sign = side % 2 == 0 ? 1.0f : -1.0f;
        const float length = alongX ? size.x : size.y;
        // The count is cut down and the pieces are stretched to fill the side: a length of 2 gives
        // 6 pieces of 0.333. At least two are made, so even a short side shows both colours.
        const int pieces = std::max(2, static_cast<int>(length / 0.3f));
        for (int i = 0; i < pieces; ++i) {
            const float t = (i + 0.5f) * length / pieces - length * 0.5f;
            // Half a stripe is added to the half size, so the stripe's inner edge meets the pit's
            // edge and the band lies outside the given size.
            const glm::vec3 at = alongX ? glm::vec3(t, 0.015f, sign * (size.y * 0.5f + stripe * 0.5f))
                                        : glm::vec3(sign * (size.x * 0.5f + stripe * 0.5f), 0.015f, t);
            const glm::vec3 piece = alongX ? glm::vec3(length / pieces, 0.02f, stripe)
                                           : glm::vec3(stripe, 0.02f, length / pieces);
            AddPart(root, "Stripe", {Shape::Box, piece, at, {}, i % 2 == 0 ? kHazard : kPit, false});
        }
    }
}

void BuildKeyLook(engine::GameObject& root) {
    AddPart(root, "Bow", {Shape::Cylinder, {0.2f, 0.05f, 0.2f}, {0.0f, 0.32f, 0.0f}, {90, 0, 0}, kGold});
    // The hole is a darker disc, 0.06 thick against the bow's 0.05, so it stands out by 0.005 on
    // both faces without cutting the mesh.
    AddPart(root, "Hole",
            {Shape::Cylinder, {0.09f, 0.06f, 0.09f}, {0.0f, 0.32f, 0.0f}, {90, 0, 0}, kGoldDark});
    AddPart(root, "Shaft", {Shape::Box, {0.05f, 0.3f, 0.05f}, {0.0f, 0.1f, 0.0f}, {}, kGold});
    AddPart(root, "Bit1", {Shape::Box, {0.1f, 0.04f, 0.05f}, {0.06f, 0.0f, 0.0f}, {}, kGold});
    AddPart(root, "Bit2", {Shape::Box, {0.07f, 0.04f, 0.05f}, {0.05f, 0.07f, 0.0f}, {}, kGold});
}

void BuildKeyBubbleLook(engine::GameObject& root) {
    // The bubble lies at z = 0.02, behind the key at 0 when seen from -z, so the key is drawn in
    // front of it.
    AddPart(root, "Bubble",
            {Shape::Disc, {0.5f, 0.5f, 0.5f}, {0.0f, 0.0f, 0.02f}, {-90, 0, 0}, kBubble, false});
    AddPart(root, "Tail",
            {Shape::Box, {0.12f, 0.12f, 0.02f}, {0.0f, -0.24f, 0.02f}, {0, 0, 45}, kBubble, false});
    // The key's frame starts near the lower end of its shaft, so the pivot is lowered by 0.12 to
    // bring the scaled, tilted key near the bubble's middle. Scaling the pivot shrinks the key's
    // parts and their offsets alike.
    engine::GameObject& key = AddPivot(root, "Key", {0.0f, -0.12f, 0.0f}, {0, 0, -30});
    key.transform().SetLocalScale(glm::vec3(0.7f));
    BuildKeyLook(key);
    root.AddComponent<FaceCamera>();
}

void BuildChestLook(engine::GameObject& root, engine::GameObject& lid) {
    AddPart(root, "Body", {Shape::Box, {0.8f, 0.4f, 0.6f}, {0.0f, 0.2f, 0.0f}, {}, kWood});
    AddPart(root, "Band", {Shape::Box, {0.82f, 0.06f, 0.62f}, {0.0f, 0.34f, 0.0f}, {}, kGoldDark});
    AddPart(root, "Coins", {Shape::Box, {0.68f, 0.04f, 0.48f}, {0.0f, 0.39f, 0.0f}, {}, kGold});
    // The pivot moves to the top back edge of the body, the hinge line. The numbers are in the
    // frame of the lid's parent, so they fit when that frame is the root's.
    lid.transform().SetLocalPosition({0.0f, 0.4f, -0.3f});
    // Parts are offset forward from the hinge: centre 0.31 and depth 0.62 make the lid run from
    // the hinge to 0.62, or from -0.3 to 0.32 in the chest's frame, a slight overhang in front.
    AddPart(lid, "Lid", {Shape::Box, {0.82f, 0.14f, 0.62f}, {0.0f, 0.07f, 0.31f}, {}, kWoodDark});
    AddPart(lid, "LidBand", {Shape::Box, {0.1f, 0.16f, 0.64f}, {0.0f, 0.07f, 0.31f}, {}, kGoldDark});
    AddPart(lid, "Lock", {Shape::Box, {0.12f, 0.14f, 0.04f}, {0.0f, -0.02f, 0.63f}, {}, kGold});
}

void BuildCageLook(engine::GameObject& root, engine::GameObject& bars) {
    const float half = 0.5f;
    AddPart(root, "Floor", {Shape::Box, {1.0f, 0.06f, 1.0f}, {0.0f, 0.03f, 0.0f}, {}, kDarkSteel});
    AddPart(bars, "Roof", {Shape::Box, {1.04f, 0.06f, 1.04f}, {0.0f, 1.55f, 0.0f}, {}, kDarkSteel});
    for (float x : {-half, half}) {
        for (float z : {-half, half}) {
            // Posts and bars overlap the floor slab and the roof in height, so no gap shows at
            // either end while the cage is closed.
            AddPart(bars, "Post", {Shape::Box, {0.07f, 1.55f, 0.07f}, {x, 0.8f, z}, {}, kDarkSteel});
        }
    }
    const int perSide = 5;
    // Starts at 1 and stops before perSide because both ends are corners, where the posts stand.
    // The four steps give t = -0.3, -0.1, 0.1 and 0.3, each used on all four sides, 16 bars in
    // total.
    for (int i = 1; i < perSide; ++i) {
        const float t = -half + 2.0f * half * i / perSide;
        for (float s : {-half, half}) {
            AddPart(bars, "Bar", {Shape::Cylinder, {0.035f, 1.5f, 0.035f}, {t, 0.8f, s}, {}, kSteel});
            AddPart(bars, "Bar", {Shape::Cylinder, {0.035f, 1.5f, 0.035f}, {s, 0.8f, t}, {}, kSteel});
        }
    }
}

void BuildHideBoxLook(engine::GameObject& root) {
    AddPart(root, "Box", {Shape::Box, {0.9f, 0.8f, 0.9f}, {0.0f, 0.4f, 0.0f}, {}, kCardboard});
    // The tapes are 0.92 long on a 0.9 box, so they stick out 0.01 at each end and do not share a
    // face with the cardboard.
    AddPart(root, "Tape", {Shape::Box, {0.92f, 0.06f, 0.16f}, {0.0f, 0.8f, 0.0f}, {}, kTape});
    AddPart(root, "TapeSide", {Shape::Box, {0.16f, 0.3f, 0.92f}, {0.0f, 0.66f, 0.0f}, {}, kTape});
    AddPart(root, "Flap", {Shape::Box, {0.46f, 0.02f, 0.9f}, {0.22f, 0.81f, 0.0f}, {0, 0, 4}, kCardboard});
}

void BuildPointerLook(engine::GameObject& root) {
    // Two strokes meeting ahead of the hero, flat on the floor.
    for (float side : {-1.0f, 1.0f}) {
        // The opposite yaw turns the front ends inward: from x = 0.1 the right stroke's tip comes
        // to about 0.01 at z = 0.98, where it meets the left one.
        AddPart(root, "Stroke",
                {Shape::Box,
                 {0.08f, 0.02f, 0.32f},
                 {side * 0.1f, 0.03f, 0.85f},
                 {0, -side * 35, 0},
                 kPointer,
                 false});
    }
}

void BuildDirectionArrowLook(engine::GameObject& root) {
    AddPart(root, "Shaft", {Shape::Box, {0.09f, 0.05f, 0.35f}, {0.0f, 0.0f, 0.06f}, {}, kPointer, false});
    for (float side : {-1.0f, 1.0f}) {
        // Here the yaw has the other sign from the floor pointer's, so the strokes close at their
        // -z ends, near z = -0.26, and the tip lies opposite the shaft.
        AddPart(root, "Head",
                {Shape::Box,
                 {0.09f, 0.05f, 0.24f},
                 {side * 0.07f, 0.0f, -0.17f},
                 {0, side * 40, 0},
                 kPointer,
                 false});
    }
}

void BuildAimIconLook(engine::GameObject& root) {
    const int segments = 12;
    for (int i = 0; i < segments; i += 1) {
        const float angle = 360.0f * i / segments;
        const float r = glm::radians(angle);
        const glm::vec3 at(std::sin(r) * 0.55f, 0.03f, std::cos(r) * 0.55f);
        AddPart(root, "Ring", {Shape::Box, {0.26f, 0.02f, 0.05f}, at, {0, angle + 90.0f, 0}, kAim, false});
    }
    for (int i = 0; i < 4; ++i) {
        const float angle = 90.0f * i;
        const float r = glm::radians(angle);
        // Sine for x and cosine for z measure the angle from +z, the same way as the yaw, so a
        // tick's long z side points outward. At 90 degrees it sits at x = 0.72 and reaches from
        // 0.61 to 0.83.
        AddPart(root, "Tick",
                {Shape::Box,
                 {0.05f, 0.02f, 0.22f},
                 {std::sin(r) * 0.72f, 0.03f, std::cos(r) * 0.72f},
                 {0, angle, 0},
                 kAim,
                 false});
    }
}

}  // namespace duskveil
