/*
 * Builds weapon models out of simple coloured shapes and hangs them under a hand or another parent
 * object. HeroWeapon and EnemyWeapon turn an enum value into a WeaponDef, a plain table of parts,
 * and Build turns that table into a pivot with one child per part. Heroes get a full set of
 * inactive models indexed by weapon, while enemy models are built one at a time and found again
 * later by object name. The names and the positions along z are therefore relied on beyond the
 * drawing itself.
 */
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/gameplay/looks/CharacterLooks.h"
#include "game/gameplay/looks/LookShapes.h"

// Weapon models: held at the grip (the origin), blade or barrel along +z.
// Blades are wide along x, the axis the tilted camera sees best.
namespace duskveil {

namespace {

using looks::PartSpec;
using looks::Shape;

const glm::vec4 kSteel{0.8f, 0.82f, 0.88f, 1.0f};
const glm::vec4 kDarkSteel{0.34f, 0.36f, 0.42f, 1.0f};
const glm::vec4 kWood{0.55f, 0.34f, 0.17f, 1.0f};
const glm::vec4 kLightWood{0.82f, 0.64f, 0.4f, 1.0f};
const glm::vec4 kBlack{0.12f, 0.12f, 0.14f, 1.0f};
const glm::vec4 kRed{0.85f, 0.16f, 0.12f, 1.0f};
const glm::vec4 kGold{0.96f, 0.76f, 0.22f, 1.0f};
const glm::vec4 kSaber{0.55f, 1.0f, 1.0f, 1.0f};

// A cylinder or capsule lying along z.
constexpr glm::vec3 kAlongZ{90.0f, 0.0f, 0.0f};

// The name becomes the name of the model's root object, and FindEnemyWeaponLooks searches by such
// names, so renaming an enemy weapon here can make it impossible to find.
struct WeaponDef {
    std::string_view name;
    std::vector<PartSpec> parts;
    float muzzle = 0.0f;  // > 0: a ranged weapon whose shots leave at this z
};

// Takes the colour before the rotation, the reverse of PartSpec's own order, so that unrotated
// parts can leave the rotation out.
PartSpec P(Shape shape, glm::vec3 size, glm::vec3 position, glm::vec4 color, glm::vec3 euler = {},
           bool lit = true) {
    return {shape, size, position, euler, color, lit, false};
}

WeaponDef Ak47() {
    return {"Ak47",
            {P(Shape::Box, {0.06f, 0.08f, 0.36f}, {0, 0, 0.1f}, kDarkSteel),
             P(Shape::Box, {0.05f, 0.07f, 0.18f}, {0, -0.01f, -0.16f}, kWood),
             P(Shape::Box, {0.066f, 0.06f, 0.12f}, {0, 0, 0.22f}, kWood),
             P(Shape::Cylinder, {0.025f, 0.22f, 0.025f}, {0, 0.01f, 0.39f}, kBlack, kAlongZ),
             P(Shape::Box, {0.04f, 0.14f, 0.06f}, {0, -0.09f, 0.12f}, kBlack, {20, 0, 0})},
            0.5f};
}

// The barrel ends at 0.2 + 0.035 = 0.235, just short of the muzzle at 0.24.
WeaponDef Uzi() {
    return {"Uzi",
            {P(Shape::Box, {0.07f, 0.09f, 0.22f}, {0, 0, 0.06f}, kBlack),
             P(Shape::Box, {0.04f, 0.15f, 0.045f}, {0, -0.09f, 0.0f}, kDarkSteel),
             P(Shape::Cylinder, {0.025f, 0.07f, 0.025f}, {0, 0.01f, 0.2f}, kDarkSteel, kAlongZ)},
            0.24f};
}

WeaponDef Gun() {
    return {"Gun",
            {P(Shape::Box, {0.045f, 0.06f, 0.18f}, {0, 0.01f, 0.06f}, kDarkSteel),
             P(Shape::Box, {0.04f, 0.1f, 0.05f}, {0, -0.05f, -0.01f}, kBlack, {-12, 0, 0})},
            0.17f};
}

// Sizes are full lengths and positions are centres, so a part reaches half its size to either
// side. Neighbouring parts mostly overlap a little along z to leave no gap at the joints. Weapons
// without a muzzle value keep 0, which tells Build to add no projectile pivot.
WeaponDef HeroWeapon(WeaponNames weapon) {
    switch (weapon) {
        case WeaponNames::WEAPON_KNIFE:
            return {"Knife",
                    {P(Shape::Box, {0.04f, 0.05f, 0.1f}, {0, 0, 0.01f}, kBlack),
                     P(Shape::Box, {0.05f, 0.015f, 0.2f}, {0, 0, 0.16f}, kSteel)}};
        // The blade is shifted to +x and the smaller red back piece to -x, which makes the head
        // lopsided: it reaches 0.18 on one side and 0.13 on the other.
        case WeaponNames::WEAPON_FIRE_AXE:
            return {"Fire_Axe",
                    {P(Shape::Box, {0.04f, 0.04f, 0.6f}, {0, 0, 0.22f}, kRed),
                     P(Shape::Box, {0.2f, 0.03f, 0.13f}, {0.08f, 0, 0.48f}, kSteel),
                     P(Shape::Box, {0.12f, 0.03f, 0.04f}, {-0.07f, 0, 0.48f}, kRed)}};
        case WeaponNames::WEAPON_HAMMER:
            return {"Hammer",
                    {P(Shape::Box, {0.04f, 0.04f, 0.45f}, {0, 0, 0.16f}, kWood),
                     P(Shape::Box, {0.2f, 0.1f, 0.1f}, {0, 0, 0.38f}, kDarkSteel)}};
        // Two bars crossed at 45 and -45 degrees pass through the ball. They are 0.24 long against
        // its 0.16 width, so each end sticks out by 0.04.
        case WeaponNames::WEAPON_MACE:
            return {"Mace",
                    {P(Shape::Box, {0.04f, 0.04f, 0.4f}, {0, 0, 0.14f}, kDarkSteel),
                     P(Shape::Sphere, glm::vec3(0.16f), {0, 0, 0.4f}, kSteel),
                     P(Shape::Box, {0.24f, 0.04f, 0.04f}, {0, 0, 0.4f}, kDarkSteel, {0, 45, 0}),
                     P(Shape::Box, {0.24f, 0.04f, 0.04f}, {0, 0, 0.4f}, kDarkSteel, {0, -45, 0})}};
        // The two halves of the head mirror each other in position and yaw; change both signs
        // together or the head becomes uneven.
        case WeaponNames::WEAPON_PICK_AXE:
            return {"Pick_Axe",
                    {P(Shape::Box, {0.04f, 0.04f, 0.55f}, {0, 0, 0.2f}, kWood),
                     P(Shape::Box, {0.24f, 0.04f, 0.05f}, {0.1f, 0, 0.45f}, kDarkSteel, {0, -12, 0}),
                     P(Shape::Box, {0.24f, 0.04f, 0.05f}, {-0.1f, 0, 0.45f}, kDarkSteel, {0, 12, 0})}};
        // The curve is faked with two straight boxes, the outer one turned 18 degrees and shifted
        // sideways. Before the turn, the first ends at 0.37 and the second starts at 0.34, and
        // this overlap covers the bend.
        case WeaponNames::WEAPON_PIRAT_SABRE:
            return {"Pirat_Sabre",
                    {P(Shape::Box, {0.035f, 0.035f, 0.1f}, {0, 0, 0.0f}, kBlack),
                     P(Shape::Box, {0.12f, 0.03f, 0.03f}, {0, 0, 0.06f}, kGold),
                     P(Shape::Box, {0.06f, 0.015f, 0.3f}, {0, 0, 0.22f}, kSteel),
                     P(Shape::Box, {0.06f, 0.015f, 0.22f}, {0.035f, 0, 0.45f}, kSteel, {0, 18, 0})}};
        // Same two-piece curve as the pirate one, but with a gentler 10 degree bend and a narrower
        // blade.
        case WeaponNames::WEAPON_SABRE:
            return {"Sabre",
                    {P(Shape::Box, {0.035f, 0.035f, 0.1f}, {0, 0, 0.0f}, kBlack),
                     P(Shape::Box, {0.1f, 0.03f, 0.03f}, {0, 0, 0.06f}, kSteel),
                     P(Shape::Box, {0.045f, 0.015f, 0.34f}, {0, 0, 0.24f}, kSteel),
                     P(Shape::Box, {0.045f, 0.015f, 0.2f}, {0.02f, 0, 0.5f}, kSteel, {0, 10, 0})}};
        case WeaponNames::WEAPON_SCRAP:
            return {"Scrap",
                    {P(Shape::Box, {0.035f, 0.035f, 0.55f}, {0, 0, 0.2f}, kRed),
                     P(Shape::Box, {0.035f, 0.035f, 0.12f}, {0.04f, 0, 0.49f}, kRed, {0, 50, 0})}};
        case WeaponNames::WEAPON_SHOVEL:
            return {"Shovel",
                    {P(Shape::Box, {0.1f, 0.03f, 0.03f}, {0, 0, -0.04f}, kBlack),
                     P(Shape::Box, {0.04f, 0.04f, 0.5f}, {0, 0, 0.2f}, kWood),
                     P(Shape::Box, {0.17f, 0.02f, 0.22f}, {0, 0, 0.54f}, kDarkSteel)}};
        // The shaft runs from -0.28 to 0.72, so part of it trails behind the grip. The square head
        // is rolled 45 degrees to put its diagonal across x, about 0.1 wide instead of 0.07.
        case WeaponNames::WEAPON_SPEAR:
            return {"Spear",
                    {P(Shape::Box, {0.035f, 0.035f, 1.0f}, {0, 0, 0.22f}, kWood),
                     P(Shape::Box, {0.07f, 0.07f, 0.18f}, {0, 0, 0.8f}, kSteel, {0, 0, 45})}};
        case WeaponNames::WEAPON_AXE:
            return {"Axe",
                    {P(Shape::Box, {0.04f, 0.04f, 0.45f}, {0, 0, 0.16f}, kWood),
                     P(Shape::Box, {0.17f, 0.03f, 0.13f}, {0.07f, 0, 0.36f}, kSteel)}};
        case WeaponNames::WEAPON_BASEBALL_BAT:
            return {"BaseballBat",
                    {P(Shape::Cylinder, {0.04f, 0.26f, 0.04f}, {0, 0, 0.06f}, kLightWood, kAlongZ),
                     P(Shape::Capsule, {0.085f, 0.42f, 0.085f}, {0, 0, 0.36f}, kLightWood, kAlongZ)}};
        // The guard is a cylinder only 0.015 long; laid along z it becomes a thin disc facing down
        // the blade.
        case WeaponNames::WEAPON_KATANA:
            return {"Katana",
                    {P(Shape::Box, {0.035f, 0.035f, 0.16f}, {0, 0, 0.02f}, kRed),
                     P(Shape::Cylinder, {0.09f, 0.015f, 0.09f}, {0, 0, 0.11f}, kGold, kAlongZ),
                     P(Shape::Box, {0.045f, 0.015f, 0.62f}, {0, 0, 0.43f}, kSteel)}};
        // The blade passes false for lit, the one part in these tables that does so.
        case WeaponNames::WEAPON_LIGHTSABER:
            return {"Lightsaber",
                    {P(Shape::Cylinder, {0.05f, 0.18f, 0.05f}, {0, 0, 0.02f}, kDarkSteel, kAlongZ),
                     P(Shape::Capsule, {0.05f, 0.66f, 0.05f}, {0, 0, 0.44f}, kSaber, kAlongZ, false)}};
        case WeaponNames::WEAPON_MACHETE:
            return {"Machete",
                    {P(Shape::Box, {0.04f, 0.04f, 0.12f}, {0, 0, 0.0f}, kBlack),
                     P(Shape::Box, {0.085f, 0.015f, 0.38f}, {0.012f, 0, 0.25f}, kSteel)}};
        case WeaponNames::WEAPON_SWORD:
            return {"Sword",
                    {P(Shape::Box, {0.035f, 0.035f, 0.12f}, {0, 0, 0.0f}, kWood),
                     P(Shape::Box, {0.2f, 0.03f, 0.035f}, {0, 0, 0.07f}, kGold),
                     P(Shape::Box, {0.055f, 0.015f, 0.55f}, {0, 0, 0.36f}, kSteel)}};
        case WeaponNames::WEAPON_RANGE_AK47:
            return Ak47();
        case WeaponNames::WEAPON_RANGE_UZI:
            return Uzi();
        case WeaponNames::WEAPON_RANGE_PISTOL:
            return Gun();
        // The two prongs are centred at 0.05 either side and 0.03 wide, which leaves an open jaw
        // of 0.07 between them.
        case WeaponNames::WEAPON_WRENCH:
            return {"wrench",
                    {P(Shape::Box, {0.045f, 0.02f, 0.4f}, {0, 0, 0.16f}, kSteel),
                     P(Shape::Box, {0.13f, 0.025f, 0.05f}, {0, 0, 0.37f}, kSteel),
                     P(Shape::Box, {0.03f, 0.025f, 0.09f}, {0.05f, 0, 0.42f}, kSteel),
                     P(Shape::Box, {0.03f, 0.025f, 0.09f}, {-0.05f, 0, 0.42f}, kSteel)}};
        case WeaponNames::WEAPON_GOLF:
            return {"golf",
                    {P(Shape::Box, {0.035f, 0.035f, 0.14f}, {0, 0, 0.0f}, kBlack),
                     P(Shape::Cylinder, {0.02f, 0.6f, 0.02f}, {0, 0, 0.34f}, kSteel, kAlongZ),
                     P(Shape::Box, {0.12f, 0.05f, 0.05f}, {0.04f, 0, 0.65f}, kDarkSteel)}};
    }
    // Reached by a value that has no case above. BuildHeroWeaponLooks casts every index to the
    // enum, so this plain blade makes sure each slot still gets a model.
    return {"Knife", {P(Shape::Box, {0.05f, 0.015f, 0.2f}, {0, 0, 0.1f}, kSteel)}};
}

WeaponDef EnemyWeapon(EnemyWeapons weapon) {
    switch (weapon) {
        // Larger than the hero's hammer. The head's centre at z 0.48 is repeated in
        // BuildEnemyWeaponLook for the hit volume, so the two must move together.
        case EnemyWeapons::Hammer:
            return {"Hammer",
                    {P(Shape::Box, {0.045f, 0.045f, 0.55f}, {0, 0, 0.2f}, kWood),
                     P(Shape::Box, {0.24f, 0.13f, 0.15f}, {0, 0, 0.48f}, kDarkSteel)}};
        case EnemyWeapons::Gun:
            return Gun();
        case EnemyWeapons::Uzi:
            return Uzi();
        case EnemyWeapons::Ak47:
            return Ak47();
    }
    // A value outside the cases gets the rifle, muzzle included.
    return Ak47();
}

// Adds the parts below a pivot at the parent's origin, so the whole weapon can be moved or
// switched off through the returned root. Parts are named Part0, Part1 and so on in table order.
engine::GameObject& Build(engine::GameObject& parent, const WeaponDef& def) {
    engine::GameObject& root = looks::AddPivot(parent, std::string(def.name), {});
    int index = 0;
    for (const PartSpec& part : def.parts) {
        looks::AddPart(root, "Part" + std::to_string(index++), part);
    }
    if (def.muzzle > 0.0f) {
        // The height of 0.01 matches the barrels of the rifle and the Uzi and the body of the
        // pistol, so shots leave along the barrel's line.
        looks::AddPivot(root, std::string(look_parts::kProjectile), {0.0f, 0.01f, def.muzzle});
    }
    return root;
}

}  // namespace

engine::GameObject& BuildWeaponLook(engine::GameObject& parent, WeaponNames weapon) {
    return Build(parent, HeroWeapon(weapon));
}

HeroWeaponLooks BuildHeroWeaponLooks(engine::GameObject& hand) {
    HeroWeaponLooks looks;
    // The slot number is the enum value itself, so callers can look a model up by casting the
    // weapon to an index.
    for (std::size_t i = 0; i < looks.byWeapon.size(); ++i) {
        engine::GameObject& model = BuildWeaponLook(hand, static_cast<WeaponNames>(i));
        // All models share one hand and would be drawn inside each other, so each starts inactive
        // until one is chosen.
        model.SetActive(false);
        looks.byWeapon[i] = &model;
    }
    return looks;
}

engine::GameObject& BuildEnemyWeaponLook(engine::GameObject& parent, EnemyWeapons weapon) {
    engine::GameObject& model = Build(parent, EnemyWeapon(weapon));
    // The hammer strikes rather than shoots, so it gets a hit volume at the centre of its head
    // where the guns have a projectile pivot.
    if (weapon == EnemyWeapons::Hammer) {
        looks::AddPivot(model, std::string(look_parts::kHitVolume), {0.0f, 0.0f, 0.48f});
    }
    return model;
}

// Recovers the models from an existing hierarchy instead of building them. Without a right hand
// the result is returned untouched, and a weapon with no matching child keeps its default entry,
// so callers must expect gaps.
EnemyWeaponLooks FindEnemyWeaponLooks(engine::GameObject& root) {
    EnemyWeaponLooks found;
    engine::GameObject* hand = looks::FindDeep(root, look_parts::kHandRight);
    if (hand == nullptr) {
        return found;
    }
    for (std::size_t i = 0; i < found.byWeapon.size(); ++i) {
        const std::string_view name = EnemyWeaponsName(static_cast<EnemyWeapons>(i));
        // Looks at direct children only, which is where a model lands when the hand was its
        // parent. If two share a name, the later one wins.
        for (const auto& child : hand->children()) {
            if (child->name() == name) {
                found.byWeapon[i] = child.get();
            }
        }
    }
    return found;
}

}  // namespace duskveil
