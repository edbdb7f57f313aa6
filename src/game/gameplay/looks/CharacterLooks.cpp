/*
 * Turns palette colours and enemy builds into figures made of simple shapes, and re-dresses
 * finished ones. The hero and enemy builders choose colours and proportions, and
 * looks::BuildFigure makes the body; an enemy then gets its skins, its weapons and a muzzle pivot,
 * all of which hang on objects that BuildFigure returned. ApplyBodyMaterial works later on any
 * such figure, finding what to recolour by its TintedPart components.
 */
#include "game/gameplay/looks/CharacterLooks.h"

#include <cmath>

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/looks/FigureBuilder.h"
#include "game/gameplay/looks/LookShapes.h"
#include "game/gameplay/looks/TintedPart.h"

namespace duskveil {

namespace {

using looks::AddPart;
using looks::AddPivot;
using looks::Shape;

const glm::vec4 kWhite{0.96f, 0.96f, 0.94f, 1.0f};

}  // namespace

glm::vec4 LookColor(HeroColorId color) {
    switch (color) {
        case HeroColorId::CYAN:
            return {0.2f, 0.82f, 0.92f, 1.0f};
        case HeroColorId::BLUE:
            return {0.26f, 0.42f, 0.95f, 1.0f};
        case HeroColorId::GREEN:
            return {0.36f, 0.78f, 0.3f, 1.0f};
        case HeroColorId::RED:
            return {0.9f, 0.24f, 0.22f, 1.0f};
        case HeroColorId::PINK:
            return {0.95f, 0.46f, 0.76f, 1.0f};
        case HeroColorId::HERO_YELLOW:
            return {1.0f, 0.8f, 0.12f, 1.0f};
    }
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

// The six materials are made on the first call and shared by every caller, so changing one changes
// everything that wears it.
std::shared_ptr<engine::Material> LookMaterial(HeroColorId color) {
    static const std::array<std::shared_ptr<engine::Material>, 6> materials = [] {
        std::array<std::shared_ptr<engine::Material>, 6> out;
        for (std::size_t i = 0; i < out.size(); ++i) {
            // The index is cast to the colour, so the palette's values have to run from 0 to 5 for
            // each colour to get its own material.
            out[i] = std::make_shared<engine::Material>(LookColor(static_cast<HeroColorId>(i)), true);
        }
        return out;
    }();
    const auto index = static_cast<std::size_t>(color);
    // A value outside the palette gets the first material, whereas LookColor answers white for it.
    return index < materials.size() ? materials[index] : materials[0];
}

CharacterLook BuildHeroLook(engine::GameObject& root, const glm::vec4& skinColor) {
    looks::FigureColors colors;
    colors.body = skinColor;
    colors.visor = {0.08f, 0.08f, 0.1f, 1.0f};
    colors.stripe = {0.12f, 0.12f, 0.14f, 1.0f};
    colors.legs = {0.16f, 0.16f, 0.2f, 1.0f};
    CharacterLook look = looks::BuildFigure(root, looks::HeroProportions(), colors);
    return look;
}

CharacterLook BuildHeroLook(engine::GameObject& root) {
    return BuildHeroLook(root, LookColor(HeroColorId::HERO_YELLOW));
}

CharacterLook BuildEnemyLook(engine::GameObject& root, EnemyModelID model, HeroColorId color,
                             EnemySkinId skin, EnemyWeapons weapon, bool armed) {
    const glm::vec4 body = LookColor(color);
    looks::FigureColors colors;
    colors.body = body;
    colors.visor = kWhite;
    colors.stripe = kWhite;
    colors.legs = looks::Shade(body, 0.45f);
    // The same factor as in the line above: the first gives the colour now, this one lets a later
    // recolouring darken the legs equally. Change both together.
    colors.legsShade = 0.45f;
    const looks::Proportions p = looks::ProportionsOf(model);
    CharacterLook look = looks::BuildFigure(root, p, colors);
    looks::AddEnemySkins(*look.model, p, skin, body);

    // All four are built whatever the guard carries, so that a lookup by name finds each of them;
    // at most one is active.
    for (EnemyWeapons w : {EnemyWeapons::Hammer, EnemyWeapons::Gun, EnemyWeapons::Uzi, EnemyWeapons::Ak47}) {
        engine::GameObject& m = BuildEnemyWeaponLook(*look.rightHand, w);
        m.SetActive(armed && w == weapon);
    }
    // Bullets fly along the muzzle's up axis, which faces the enemy's front.
    // The gun is in the right hand, off the body's centre line, so the muzzle
    // toes in to cross that line at a typical shooting range: a guard who has
    // turned to the hero then hits him instead of shooting past his side.
    const float handHeight = p.legLength + p.torsoHeight * 0.55f;
    // How far the muzzle lies in front of the torso; the Ak47 puts it 0.2 units further out.
    const float reach = weapon == EnemyWeapons::Ak47 ? 0.62f : 0.42f;
    const float handSide = p.torsoWidth * 0.5f + p.armThickness * 0.5f;
    constexpr float kAimRange = 4.0f;
    // With a torso 0.5 wide and arms 0.14 thick, handSide is 0.32 and the angle atan(0.32 / 4),
    // about 4.6 degrees.
    const float toeIn = glm::degrees(std::atan2(handSide, kAimRange));
    // The 90 degree pitch lays the up axis along +z; the negative yaw turns it from the hand's +x
    // side back towards the centre.
    look.bulletStart = &AddPivot(root, std::string(look_parts::kBulletStart),
                                 {handSide, handHeight, p.torsoDepth * 0.5f + reach}, {90.0f, -toeIn, 0.0f});
    return look;
}

void ApplyBodyMaterial(engine::GameObject& root, const std::shared_ptr<engine::Material>& material) {
    // Shaded parts get one derived material per shade, shared within the body.
    std::vector<std::pair<float, std::shared_ptr<engine::Material>>> shades;
    // An unshaded part takes the given material itself. Other shades get a copy with only the
    // colour changed, so the shared original stays as it was. The list lives for one call, so each
    // call makes new copies.
    auto shaded = [&](float shade) {
        if (shade == 1.0f || !material) {
            return material;
        }
        for (const auto& [s, m] : shades) {
            // Exact comparison is enough, as parts of one shade carry the same constant; a near
            // miss would only cost another material.
            if (s == shade) {
                return m;
            }
        }
        auto m = std::make_shared<engine::Material>(*material);
        m->SetColor(looks::Shade(material->color(), shade));
        shades.emplace_back(shade, m);
        return m;
    };
    for (TintedPart* part : root.GetComponentsInChildren<TintedPart>(true)) {
        if (auto* renderer = part->gameObject().GetComponent<engine::MeshRenderer>()) {
            renderer->SetSharedMaterial(shaded(part->shade()));
        }
    }
}

}  // namespace duskveil
