/*
 * Builds the signs over enemies, the particle effects and the shapes of shots, adding parts or
 * components to an object the caller supplies. The glyph signs are composed of rimmed bars, the
 * fear sign of drops plus particles, and a shared last step turns whichever was built to the
 * camera. The effect builders start from presets; the hero's builder calls two of them on new
 * child objects and returns pointers to the results, which are valid as long as those children
 * live.
 */
#include "game/gameplay/looks/LookEffects.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticlePresets.h"
#include "engine/particles/ParticleSystem.h"
#include "game/gameplay/looks/CharacterLooks.h"
#include "game/gameplay/looks/FaceCamera.h"
#include "game/gameplay/looks/LookShapes.h"

namespace duskveil {

namespace {

using looks::AddPart;
using looks::Shape;

const glm::vec4 kQuestion{1.0f, 0.84f, 0.2f, 1.0f};
const glm::vec4 kAttention{1.0f, 0.22f, 0.16f, 1.0f};
const glm::vec4 kSweat{0.45f, 0.75f, 1.0f, 1.0f};
const glm::vec4 kOutline{0.1f, 0.08f, 0.1f, 1.0f};

// A flat glyph stroke (in the sign's x-y plane, seen from -z) with a dark
// rim behind it so it reads against any floor.
void Stroke(engine::GameObject& sign, glm::vec2 size, glm::vec2 at, float roll, const glm::vec4& color) {
    AddPart(sign, "Stroke",
            {Shape::Box, {size.x, size.y, 0.04f}, {at.x, at.y, 0.0f}, {0, 0, roll}, color, false});
    // The rim is 0.025 wider on each side and touches the stroke's back at z = 0.02, so from -z
    // just its border shows. It takes the same roll to stay aligned.
    AddPart(sign, "Rim",
            {Shape::Box,
             {size.x + 0.05f, size.y + 0.05f, 0.02f},
             {at.x, at.y, 0.03f},
             {0, 0, roll},
             kOutline,
             false});
}

// Four overlapping bars form the hook and stem. The stem ends at y = 0.025 and the dot begins at
// about -0.02, which leaves the gap that separates them.
void QuestionMark(engine::GameObject& sign) {
    const float w = 0.075f;
    Stroke(sign, {0.24f, w}, {0.0f, 0.30f}, 0.0f, kQuestion);
    Stroke(sign, {w, 0.16f}, {0.09f, 0.22f}, 0.0f, kQuestion);
    Stroke(sign, {0.14f, w}, {0.045f, 0.14f}, 0.0f, kQuestion);
    Stroke(sign, {w, 0.09f}, {0.0f, 0.07f}, 0.0f, kQuestion);
    Stroke(sign, {w, w}, {0.0f, -0.06f}, 0.0f, kQuestion);
}

void AttentionMark(engine::GameObject& sign) {
    const float w = 0.085f;
    Stroke(sign, {w, 0.28f}, {0.0f, 0.17f}, 0.0f, kAttention);
    Stroke(sign, {w, w}, {0.0f, -0.06f}, 0.0f, kAttention);
}

void FearMark(engine::GameObject& sign) {
    // Sweat drops flying off the head, and a trickle of more of them.
    const glm::vec3 drops[] = {{-0.2f, 0.05f, 0.0f}, {0.2f, 0.1f, 0.0f}, {0.0f, 0.22f, 0.0f}};
    for (const glm::vec3& at : drops) {
        AddPart(sign, "Drop", {Shape::Sphere, {0.09f, 0.13f, 0.05f}, at, {}, kSweat, false});
        // A small box turned on its corner pokes about 0.03 above the sphere and gives the drop
        // its point.
        AddPart(sign, "DropTip",
                {Shape::Box,
                 {0.05f, 0.05f, 0.04f},
                 at + glm::vec3(0.0f, 0.06f, 0.0f),
                 {0, 0, 45},
                 kSweat,
                 false});
    }
    engine::ParticleSettings settings = engine::ParticlePresets::Dust();
    // BuildSign hands no particle system back to its caller, so the trickle has to start by
    // itself.
    settings.playOnAwake = true;
    settings.emissionRate = 8.0f;
    settings.startColor = kSweat;
    settings.startSize = {0.05f, 0.08f};
    settings.startSpeed = {0.6f, 1.0f};
    settings.startLifetime = {0.4f, 0.6f};
    settings.gravity = {0.0f, -4.0f, 0.0f};
    settings.shape = {engine::ParticleShapeType::Hemisphere, 0.12f, 25.0f};
    sign.AddComponent<engine::ParticleSystem>(settings);
}

}  // namespace

// A kind outside the three cases draws nothing but still gets the camera component.
void BuildSign(engine::GameObject& root, SignKind kind) {
    switch (kind) {
        case SignKind::QUESTION:
            QuestionMark(root);
            break;
        case SignKind::ATTENTION:
            AttentionMark(root);
            break;
        case SignKind::FEAR:
            FearMark(root);
            break;
    }
    root.AddComponent<FaceCamera>();
}

engine::ParticleSystem& BuildBloodEffect(engine::GameObject& root, HeroColorId color) {
    return root.AddComponent<engine::ParticleSystem>(engine::ParticlePresets::Blood(LookColor(color)));
}

engine::ParticleSystem& BuildConfettiEffect(engine::GameObject& root) {
    return root.AddComponent<engine::ParticleSystem>(engine::ParticlePresets::Confetti());
}

engine::ParticleSystem& BuildFeetDustEffect(engine::GameObject& root) {
    return root.AddComponent<engine::ParticleSystem>(engine::ParticlePresets::Dust());
}

HeroEffects BuildHeroEffects(engine::GameObject& hero) {
    engine::World& world = hero.world();
    HeroEffects effects;
    // The dust has a child of its own, so switching that object on or off leaves the hero and the
    // confetti alone.
    engine::GameObject& dust = world.CreateObject("FeetDust", &hero);
    effects.feetDust = &BuildFeetDustEffect(dust);
    // The shared builder passes the preset unchanged, so the automatic start is set here for the
    // hero's dust alone and the template made by the same builder keeps the preset's value.
    effects.feetDust->settings().playOnAwake = true;
    const glm::vec3 sides[] = {{-0.5f, 1.4f, 0.0f}, {0.5f, 1.4f, 0.0f}};
    // The slots run parallel to the sides: index 0 is confetti1 at x = -0.5, index 1 is confetti2
    // at x = 0.5. They point into the local struct and are used just before it is returned.
    engine::ParticleSystem** slots[] = {&effects.confetti1, &effects.confetti2};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& burst = world.CreateObject("Confetti" + std::to_string(i + 1), &hero);
        burst.transform().SetLocalPosition(sides[i]);
        *slots[i] = &BuildConfettiEffect(burst);
    }
    return effects;
}

void BuildProjectileLook(engine::GameObject& root, ProjectileLook kind) {
    const glm::vec4 tracer{1.0f, 0.85f, 0.35f, 1.0f};
    switch (kind) {
        case ProjectileLook::AK47:
            // The capsule's length is its y size; the 90 degree turn about x lays it along z. The
            // three hero shots share this turn and differ in size.
            AddPart(root, "Tracer", {Shape::Capsule, {0.06f, 0.3f, 0.06f}, {}, {90, 0, 0}, tracer, false});
            break;
        case ProjectileLook::UZI:
            AddPart(root, "Tracer", {Shape::Capsule, {0.05f, 0.22f, 0.05f}, {}, {90, 0, 0}, tracer, false});
            break;
        case ProjectileLook::PISTOL:
            AddPart(root, "Tracer", {Shape::Capsule, {0.07f, 0.2f, 0.07f}, {}, {90, 0, 0}, tracer, false});
            break;
        case ProjectileLook::ENEMY_BULLET:
            AddPart(root, "Tracer",
                    {Shape::Capsule, {0.08f, 0.3f, 0.08f}, {}, {}, {1.0f, 0.3f, 0.15f, 1.0f}, false});
            // Centred 0.1 up the bullet's axis with a radius of 0.07, the glow reaches 0.17, just
            // past the tracer's end at 0.15, and so marks the leading end.
            AddPart(root, "Glow",
                    {Shape::Sphere, glm::vec3(0.14f), {0, 0.1f, 0}, {}, {1.0f, 0.6f, 0.3f, 0.5f}, false});
            break;
    }
}

}  // namespace duskveil
