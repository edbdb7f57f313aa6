/*
 * Dresses an enemy figure in its skins and picks the one that shows. AddEnemySkins builds the
 * parts of all three skins under the head and the torso, then calls ApplyEnemySkin to hide the
 * others. Because every skin stays in the tree, a later change of skin only toggles objects and
 * builds nothing. The link between the two steps is the group name, a common prefix followed by
 * the skin's name.
 */
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/gameplay/looks/CharacterLooks.h"
#include "game/gameplay/looks/FigureBuilder.h"
#include "game/gameplay/looks/LookShapes.h"

namespace duskveil {

namespace looks {

namespace {

// ApplyEnemySkin switches every object whose name begins with this, so other parts of a figure
// must not use it.
constexpr std::string_view kSkinPrefix = "Skin_";
const glm::vec4 kWhite{0.96f, 0.96f, 0.94f, 1.0f};
const glm::vec4 kKhaki{0.74f, 0.67f, 0.44f, 1.0f};
const glm::vec4 kNavy{0.14f, 0.16f, 0.26f, 1.0f};

std::string SkinGroupName(EnemySkinId skin) {
    return std::string(kSkinPrefix) + std::string(EnemySkinIdName(skin));
}

// One skin's parts on the head and on the torso, each in its own group so
// that they follow the part they sit on.
void AddSkinParts(engine::GameObject& head, engine::GameObject& body, const looks::Proportions& p,
                  EnemySkinId skin, const glm::vec4& color) {
    // Head parts are sized in head radii and torso parts mostly in torso sizes, so one set of
    // factors fits every build.
    const float r = p.headRadius;
    engine::GameObject& onHead = AddPivot(head, SkinGroupName(skin), {});
    // Carries the same name as the group on the head, so one comparison switches both halves of a
    // skin.
    engine::GameObject& onBody = AddPivot(body, SkinGroupName(skin), {});
    switch (skin) {
        case EnemySkinId::NORMAL:
            // A cap whose bill points forward.
            AddPart(onHead, "Cap",
                    {Shape::Cylinder,
                     {r * 2.05f, r * 0.7f, r * 2.05f},
                     {0, r * 0.72f, 0},
                     {},
                     looks::Shade(color, 0.55f),
                     true,
                     true,
                     0.55f});
            // With r = 0.2 the bill spans z from 0.12 to 0.30: its back is sunk in the cap and its
            // front stands 0.1 past the head.
            AddPart(onHead, "Bill",
                    {Shape::Box,
                     {r * 1.4f, r * 0.12f, r * 0.9f},
                     {0, r * 0.45f, r * 1.05f},
                     {},
                     looks::Shade(color, 0.55f),
                     true,
                     true,
                     0.55f});
            // Slightly wider and deeper than the torso, so that its faces stand clear of the
            // torso's instead of coinciding with them.
            AddPart(
                onBody, "Belt",
                {Shape::Box, {p.torsoWidth * 1.04f, 0.05f, p.torsoDepth * 1.06f}, {0, 0.05f, 0}, {}, kNavy});
            break;
        case EnemySkinId::FISHER:
            // A bucket hat with a wide brim and a khaki vest.
            AddPart(onHead, "Brim",
                    {Shape::Cylinder, {r * 3.0f, r * 0.1f, r * 3.0f}, {0, r * 0.5f, 0}, {}, kKhaki});
            AddPart(onHead, "Crown",
                    {Shape::Cylinder, {r * 1.8f, r * 0.6f, r * 1.8f}, {0, r * 0.8f, 0}, {}, kKhaki});
            for (float side : {-1.0f, 1.0f}) {
                // On a torso 0.5 wide each panel spans 0.075 to 0.255 from the centre, leaving a
                // 0.15 strip of the body colour open in the middle.
                AddPart(onBody, side < 0 ? "VestL" : "VestR",
                        {Shape::Box,
                         {p.torsoWidth * 0.36f, p.torsoHeight * 0.85f, p.torsoDepth * 1.08f},
                         {side * p.torsoWidth * 0.33f, p.torsoHeight * 0.55f, 0},
                         {},
                         kKhaki});
            }
            break;
        case EnemySkinId::RUNNER:
            // A white headband and a bib number on the chest.
            AddPart(onHead, "Headband",
                    {Shape::Cylinder, {r * 2.08f, r * 0.3f, r * 2.08f}, {0, r * 0.42f, 0}, {}, kWhite});
            AddPart(onBody, "Bib",
                    {Shape::Box,
                     {p.torsoWidth * 0.5f, p.torsoHeight * 0.35f, 0.02f},
                     {0, p.torsoHeight * 0.45f, p.torsoDepth * 0.5f + 0.03f},
                     {},
                     kWhite});
            // Centred 0.015 further out than the bib and equally thick, so its front face stands
            // proud of the bib and stays visible. Its shade is given twice, as a colour and as a
            // factor, and the two must match.
            AddPart(onBody, "BibMark",
                    {Shape::Box,
                     {p.torsoWidth * 0.16f, p.torsoHeight * 0.2f, 0.02f},
                     {0, p.torsoHeight * 0.45f, p.torsoDepth * 0.5f + 0.045f},
                     {},
                     looks::Shade(color, 0.4f),
                     true,
                     true,
                     0.4f});
            break;
    }
}

}  // namespace

void AddEnemySkins(engine::GameObject& model, const looks::Proportions& p, EnemySkinId shown,
                   const glm::vec4& color) {
    // The model must already hold its head and torso, as both are dereferenced below.
    engine::GameObject* head = looks::FindDeep(model, look_parts::kHead);
    engine::GameObject* body = looks::FindDeep(model, look_parts::kBody);
    for (EnemySkinId skin : {EnemySkinId::NORMAL, EnemySkinId::FISHER, EnemySkinId::RUNNER}) {
        AddSkinParts(*head, *body, p, skin, color);
    }
    // Has to come after the loop, since new groups are not hidden when they are made.
    ApplyEnemySkin(model, shown);
}

namespace {

// Visits the root and then every descendant, without asking whether an object is active; that is
// how hidden skin groups are found again.
void ForEachDeep(engine::GameObject& root, const std::function<void(engine::GameObject&)>& visit) {
    visit(root);
    for (const auto& child : root.children()) {
        ForEachDeep(*child, visit);
    }
}

}  // namespace

}  // namespace looks

void ApplyEnemySkin(engine::GameObject& root, EnemySkinId skin) {
    const std::string shown = looks::SkinGroupName(skin);
    looks::ForEachDeep(root, [&](engine::GameObject& o) {
        if (o.name().starts_with(looks::kSkinPrefix)) {
            // Sets both ways, so repeating a call changes nothing: for RUNNER, both "Skin_RUNNER"
            // groups go on and the NORMAL and FISHER ones go off.
            o.SetActive(o.name() == shown);
        }
    });
}

}  // namespace duskveil
