#include "engine/core/GameObject.h"
#include "game/gameplay/looks/CharacterLooks.h"
#include "game/gameplay/looks/FigureBuilder.h"
#include "game/gameplay/looks/HeroSkinLooks.h"
#include "game/gameplay/looks/LookShapes.h"

// Dead bodies: the character's own figure knocked onto its back, limbs
// flung out, crosses for eyes, a dark pool under it.
namespace duskveil {

namespace {

using looks::AddPart;
using looks::Shape;

const glm::vec4 kEyes{0.08f, 0.08f, 0.1f, 1.0f};
const glm::vec4 kPool{0.24f, 0.04f, 0.06f, 1.0f};

void SetPose(engine::GameObject& model, std::string_view part, const glm::vec3& euler) {
    if (engine::GameObject* o = looks::FindDeep(model, part)) {
        o->transform().SetLocalEulerAngles(euler);
    }
}

engine::GameObject& KnockDown(engine::GameObject& root, const looks::Proportions& p,
                              const looks::FigureColors& colors) {
    // Built at the living size: the death code shrinks it to 0.7, and a body
    // sprawled at full length would look larger than the guard standing.
    engine::GameObject& holder = looks::AddPivot(root, "Body", {});
    const float height = p.legLength + p.torsoHeight + 2.0f * p.headRadius;
    AddPart(holder, "Pool",
            {Shape::Disc, {height * 0.8f, 1.0f, height * 1.1f}, {0, 0.004f, 0}, {}, kPool, false});

    // On its back: standing up (+y) turns to -z, the front (+z) to the sky.
    engine::GameObject& lying =
        looks::AddPivot(holder, "Lying", {0.0f, p.torsoDepth * 0.5f, height * 0.5f}, {-90, 0, 0});
    CharacterLook look = looks::BuildFigure(lying, p, colors, false);
    engine::GameObject& model = *look.model;
    SetPose(model, look_parts::kArmLeft, {0, 0, -110});
    SetPose(model, look_parts::kArmRight, {0, 0, 110});
    SetPose(model, look_parts::kLegLeft, {0, 0, -18});
    SetPose(model, look_parts::kLegRight, {0, 0, 18});
    SetPose(model, look_parts::kHead, {-15, 0, 20});

    engine::GameObject* head = looks::FindDeep(model, look_parts::kHead);
    looks::FindDeep(*head, look_parts::kFront)->SetActive(false);
    const float r = p.headRadius;
    for (float side : {-1.0f, 1.0f}) {
        for (float roll : {45.0f, -45.0f}) {
            AddPart(*head, "EyeCross",
                    {Shape::Box,
                     {r * 0.5f, r * 0.12f, r * 0.2f},
                     {side * r * 0.38f, r * 0.15f, r * 0.9f},
                     {0, 0, roll},
                     kEyes});
        }
    }
    // The anchors of a living figure mean nothing on a body.
    for (std::string_view anchor :
         {look_parts::kSignAnchor, look_parts::kBloodPoint, look_parts::kDeadBodyPoint}) {
        if (engine::GameObject* o = looks::FindDeep(lying, anchor)) {
            o->SetActive(false);
        }
    }
    return model;
}

}  // namespace

void BuildDeadBodyLook(engine::GameObject& root, EnemyModelID model, HeroColorId color, EnemySkinId skin) {
    const glm::vec4 body = LookColor(color);
    looks::FigureColors colors;
    colors.body = body;
    colors.visor = {0.96f, 0.96f, 0.94f, 1.0f};
    colors.stripe = colors.visor;
    colors.legs = looks::Shade(body, 0.45f);
    colors.legsShade = 0.45f;
    const looks::Proportions p = looks::ProportionsOf(model);
    engine::GameObject& figure = KnockDown(root, p, colors);
    looks::AddEnemySkins(figure, p, skin, body);
}

void BuildHeroDeadBodyLook(engine::GameObject& root, const HeroSkinsSettings* skins) {
    looks::FigureColors colors;
    colors.body = LookColor(HeroColorId::HERO_YELLOW);
    colors.visor = {0.08f, 0.08f, 0.1f, 1.0f};
    colors.stripe = {0.12f, 0.12f, 0.14f, 1.0f};
    colors.legs = {0.16f, 0.16f, 0.2f, 1.0f};
    engine::GameObject& figure = KnockDown(root, looks::HeroProportions(), colors);
    if (skins != nullptr) {
        looks::AddHeroSkins(figure, looks::HeroProportions(), *skins);
    }
}

}  // namespace duskveil
