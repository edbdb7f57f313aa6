/*
 * Builds a blocky character from boxes and spheres on a tree of pivots, so turning a hip, shoulder
 * or head pivot carries everything below it. BuildFigure runs the whole job: a model under the
 * root, legs on the model, torso, head and arms on a body pivot at hip height, a hand on the right
 * arm, then the anchor points. Most sizes and positions derive from Proportions, with the feet at
 * y = 0. Pivots take their names from look_parts, and the hero skins find them again by those
 * names, so naming and nesting matter.
 */
#include "game/gameplay/looks/FigureBuilder.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/looks/LookShapes.h"
#include "game/gameplay/looks/ProceduralPoseAnimator.h"
#include "game/gameplay/looks/SeeThroughTarget.h"
#include "game/gameplay/looks/SoftShadows.h"

namespace duskveil::looks {

namespace {

const glm::vec4 kShoe{0.12f, 0.11f, 0.13f, 1.0f};

// The leg hangs down from a pivot at hip height, so its lower end meets y = 0 and turning the
// pivot swings it from the hip. With a 0.42 wide torso the hips sit at x = -0.101 and 0.101 and
// each leg is 0.143 thick, which leaves a gap of about 0.06 between them.
void AddLeg(engine::GameObject& model, std::string_view name, float side, const Proportions& p,
            const FigureColors& c) {
    const float x = side * p.torsoWidth * 0.24f;
    engine::GameObject& hip = AddPivot(model, std::string(name), {x, p.legLength, 0.0f});
    // AddPants in HeroSkinLooks.cpp repeats this 0.34 to fit cloth over the leg, so change both
    // together.
    const float thick = p.torsoWidth * 0.34f;
    AddPart(hip, "Leg",
            {Shape::Box, {thick, p.legLength, thick * 1.05f}, {0.0f, -p.legLength * 0.5f, 0.0f}, {}, c.legs});
    // Shoes stick out in front: another cue for the facing.
    AddPart(hip, "Shoe",
            {Shape::Box,
             {thick * 1.05f, 0.07f, thick * 1.6f},
             {0.0f, -p.legLength + 0.035f, thick * 0.3f},
             {},
             kShoe});
}

// The pivot is placed half an arm outside the torso's side, so the arm's inner face just touches
// it: 0.21 + 0.055 = 0.265 for the default build. Returns the shoulder so that BuildFigure can
// hang the hand on the right one.
engine::GameObject& AddArm(engine::GameObject& body, std::string_view name, float side, const Proportions& p,
                           const FigureColors& c) {
    const float x = side * (p.torsoWidth * 0.5f + p.armThickness * 0.5f);
    engine::GameObject& shoulder =
        AddPivot(body, std::string(name), {x, p.torsoHeight - p.armThickness * 0.5f, 0.0f});
    AddPart(shoulder, "Arm",
            {Shape::Box,
             {p.armThickness, p.armLength, p.armThickness * 1.1f},
             {0.0f, -p.armLength * 0.5f, 0.0f},
             {},
             c.body,
             true,
             true});
    return shoulder;
}

// The head pivot is the centre of the skull. At 0.85 of the radius above the torso, the skull
// sinks 0.15 of a radius into it and no neck is needed.
void AddHead(engine::GameObject& body, const Proportions& p, const FigureColors& c) {
    const float r = p.headRadius;
    engine::GameObject& head =
        AddPivot(body, std::string(look_parts::kHead), {0.0f, p.torsoHeight + r * 0.85f, 0.0f});
    AddPart(head, "Skull", {Shape::Sphere, glm::vec3(2.0f * r), {}, {}, c.body, true, true});
    // The visor wraps the front of the face, wide and bright enough to read the
    // facing from above at phone size; the nose pokes out in front of it.
    AddPart(head, std::string(look_parts::kFront),
            {Shape::Box, {r * 1.7f, r * 0.55f, r * 0.7f}, {0.0f, r * 0.1f, r * 0.62f}, {}, c.visor});
    // Spans 0.7 to 1.2 radii forward, while the visor's front ends at 0.97.
    AddPart(head, "Nose",
            {Shape::Box,
             {r * 0.3f, r * 0.3f, r * 0.5f},
             {0.0f, -r * 0.3f, r * 0.95f},
             {},
             Shade(c.body, 0.8f),
             true,
             true,
             0.8f});
}

}  // namespace

Proportions ProportionsOf(EnemyModelID model) {
    Proportions p;
    switch (model) {
        case EnemyModelID::BIG:
            p.legLength = 0.36f;
            p.torsoHeight = 0.5f;
            p.torsoWidth = 0.6f;
            p.torsoDepth = 0.4f;
            p.headRadius = 0.18f;
            p.armLength = 0.42f;
            p.armThickness = 0.15f;
            break;
        // Keeps the defaults of Proportions, so changing those defaults changes this build too.
        case EnemyModelID::MEDIUM:
            break;
        case EnemyModelID::SMALL:
            p.legLength = 0.26f;
            p.torsoHeight = 0.32f;
            p.torsoWidth = 0.34f;
            p.torsoDepth = 0.24f;
            p.headRadius = 0.16f;
            p.armLength = 0.28f;
            p.armThickness = 0.09f;
            break;
    }
    return p;
}

Proportions HeroProportions() {
    Proportions p;
    p.legLength = 0.32f;
    p.torsoHeight = 0.4f;
    p.torsoWidth = 0.4f;
    p.torsoDepth = 0.26f;
    p.headRadius = 0.18f;
    p.armLength = 0.34f;
    p.armThickness = 0.1f;
    return p;
}

// The returned look points at objects inside the tree under `root`, so its pointers are good only
// while those objects live.
CharacterLook BuildFigure(engine::GameObject& root, const Proportions& p, const FigureColors& c,
                          bool animated) {
    CharacterLook look;
    engine::GameObject& model = AddPivot(root, std::string(look_parts::kModel), {});
    look.model = &model;

    AddLeg(model, look_parts::kLegLeft, -1.0f, p, c);
    AddLeg(model, look_parts::kLegRight, 1.0f, p, c);

    // The body pivot sits at the hips, so heights on the torso are measured from there and leaning
    // it moves head and arms but not the legs.
    engine::GameObject& body = AddPivot(model, std::string(look_parts::kBody), {0.0f, p.legLength, 0.0f});
    AddPart(body, "Torso",
            {Shape::Box,
             {p.torsoWidth, p.torsoHeight, p.torsoDepth},
             {0.0f, p.torsoHeight * 0.5f, 0.0f},
             {},
             c.body,
             true,
             true});
    // Stands 0.025 out from the torso's front. A hero shirt reaches 0.035 and so covers it.
    AddPart(body, "Stripe",
            {Shape::Box,
             {p.torsoWidth * 0.3f, p.torsoHeight * 0.8f, 0.03f},
             {0.0f, p.torsoHeight * 0.5f, p.torsoDepth * 0.5f + 0.01f},
             {},
             c.stripe});
    AddHead(body, p, c);

    AddArm(body, look_parts::kArmLeft, -1.0f, p, c);
    engine::GameObject& rightArm = AddArm(body, look_parts::kArmRight, 1.0f, p, c);
    // Placed at the lower end of the arm and parented to it, so a held weapon follows the arm's
    // swing.
    engine::GameObject& hand =
        AddPivot(rightArm, std::string(look_parts::kHandRight), {0.0f, -p.armLength, 0.02f});
    AddPart(
        hand, "Fist",
        {Shape::Sphere, glm::vec3(p.armThickness * 1.3f), {}, {}, Shade(c.body, 0.85f), true, true, 0.85f});
    look.rightHand = &hand;

    // Height of the figure from the floor, a little above the real skull because the head is sunk
    // in: 0.34 + 0.42 + 0.34 = 1.10 for the default build, which puts the sign at 1.45.
    const float top = p.legLength + p.torsoHeight + p.headRadius * 2.0f;
    // The three anchors hang on the root and not on the model, so a pose that moves the model
    // leaves them in place.
    look.signAnchor = &AddPivot(root, std::string(look_parts::kSignAnchor), {0.0f, top + 0.35f, 0.0f});
    look.bloodPoint = &AddPivot(root, std::string(look_parts::kBloodPoint),
                                {0.0f, p.legLength + p.torsoHeight * 0.6f, 0.0f});
    look.deadBodyPoint = &AddPivot(root, std::string(look_parts::kDeadBodyPoint), {});

    if (animated) {
        model.AddComponent<ProceduralPoseAnimator>();
        // A living figure stands on a soft shadow and is never hidden behind a wall.
        soft_shadows::AddBlob(model, p.torsoWidth * 0.8f + 0.2f);
        model.AddComponent<SeeThroughTarget>(top);
    }
    return look;
}

}  // namespace duskveil::looks
