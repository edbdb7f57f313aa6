#pragma once

#include <array>
#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "game/data/WeaponNames.h"
#include "game/gameplay/enemies/EnemyModelID.h"
#include "game/gameplay/enemies/EnemySkinId.h"
#include "game/gameplay/enemies/EnemyWeapons.h"
#include "game/gameplay/enemies/HeroColorId.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace duskveil {

class HeroSkinsSettings;

// Names of the parts a look builds under its root. Game code finds them by
// name (the pose animator moves them, weapon containers fill from them).
namespace look_parts {
inline constexpr std::string_view kModel = "Model";  // everything drawn; scale it to hide the look
inline constexpr std::string_view kBody = "Body";    // torso pivot at the hips
inline constexpr std::string_view kHead = "Head";
inline constexpr std::string_view kFront = "Front";   // bright visor on the face, always towards +z
inline constexpr std::string_view kArmLeft = "ArmL";  // shoulder pivots; arms hang along -y
inline constexpr std::string_view kArmRight = "ArmR";
inline constexpr std::string_view kLegLeft = "LegL";  // hip pivots
inline constexpr std::string_view kLegRight = "LegR";
inline constexpr std::string_view kHandRight = "HandR";        // weapon mount at the end of the right arm
inline constexpr std::string_view kProjectile = "Projectile";  // muzzle child of a ranged weapon model
inline constexpr std::string_view kBulletStart =
    "BulletStart";                                           // enemy muzzle: bullets leave along its up axis
inline constexpr std::string_view kHitVolume = "HitVolume";  // enemy hammer head, where its hit collider goes
inline constexpr std::string_view kSignAnchor = "SignAnchor";        // above the head, where signs hang
inline constexpr std::string_view kBloodPoint = "BloodPoint";        // chest height, where blood sprays
inline constexpr std::string_view kDeadBodyPoint = "DeadBodyPoint";  // on the floor, where the body lies
}  // namespace look_parts

// What a character builder made, so callers can wire their components
// without searching. Every pointer observes an object under the root.
struct CharacterLook {
    engine::GameObject* model = nullptr;
    engine::GameObject* rightHand = nullptr;
    engine::GameObject* signAnchor = nullptr;
    engine::GameObject* bloodPoint = nullptr;
    engine::GameObject* deadBodyPoint = nullptr;
    // Enemies only: the muzzle of the carried weapon (or of the hand when unarmed).
    engine::GameObject* bulletStart = nullptr;
};

// The hero's weapon models held in the right hand, indexed by WeaponNames
// (all start inactive: the hero shows one while it attacks). Object names
// are the weapon container's field names: "Knife", "Fire_Axe", ..., "Ak47",
// "Uzi", "Gun", "wrench", "golf". Ranged ones have a "Projectile" child.
struct HeroWeaponLooks {
    std::array<engine::GameObject*, 21> byWeapon{};
    engine::GameObject* Get(WeaponNames weapon) const { return byWeapon[static_cast<std::size_t>(weapon)]; }
};

// The enemy's weapon models ("Hammer", "Gun", "Uzi", "Ak47"), by EnemyWeapons.
struct EnemyWeaponLooks {
    std::array<engine::GameObject*, 4> byWeapon{};
    engine::GameObject* Get(EnemyWeapons weapon) const { return byWeapon[static_cast<std::size_t>(weapon)]; }
};

// Display colours of the palette: enemy bodies, blood and the hero's yellow.
glm::vec4 LookColor(HeroColorId color);
// One shared lit material per colour (dead bodies swap to these).
std::shared_ptr<engine::Material> LookMaterial(HeroColorId color);

// The living hero: a yellow figure (or `skinColor`) with a dark visor on the
// front, facing +z. Adds a ProceduralPoseAnimator to the model; the caller
// adds the Animator (and its event relay) to `look.model`.
CharacterLook BuildHeroLook(engine::GameObject& root, const glm::vec4& skinColor);
CharacterLook BuildHeroLook(engine::GameObject& root);
// Every hero weapon model under `hand`, inactive.
HeroWeaponLooks BuildHeroWeaponLooks(engine::GameObject& hand);
// One hero weapon model as a child of `parent` (the blade or barrel along +z).
engine::GameObject& BuildWeaponLook(engine::GameObject& parent, WeaponNames weapon);

// A living enemy of a build, colour and skin. All four weapon models are
// built under the right hand and hidden; when `armed`, `weapon` is shown.
// Adds a ProceduralPoseAnimator to the model.
CharacterLook BuildEnemyLook(engine::GameObject& root, EnemyModelID model, HeroColorId color,
                             EnemySkinId skin, EnemyWeapons weapon, bool armed);
// The weapons built by BuildEnemyLook, found again under an enemy root.
EnemyWeaponLooks FindEnemyWeaponLooks(engine::GameObject& root);
engine::GameObject& BuildEnemyWeaponLook(engine::GameObject& parent, EnemyWeapons weapon);

// A body lying on its back, head towards +z, in the build's proportions.
// Every skin's parts are built (objects named "Skin_NORMAL", "Skin_FISHER",
// "Skin_RUNNER"); `skin` is the one shown. The parts that take the colour
// carry a TintedPart; ApplyBodyMaterial and ApplyEnemySkin re-dress a cached body.
void BuildDeadBodyLook(engine::GameObject& root, EnemyModelID model, HeroColorId color, EnemySkinId skin);
// The hero's body wears every skin of the catalogue (when given), all hidden; its skinnable shows
// the one the hero wore.
void BuildHeroDeadBodyLook(engine::GameObject& root, const HeroSkinsSettings* skins = nullptr);
void ApplyBodyMaterial(engine::GameObject& root, const std::shared_ptr<engine::Material>& material);
void ApplyEnemySkin(engine::GameObject& root, EnemySkinId skin);

}  // namespace duskveil
