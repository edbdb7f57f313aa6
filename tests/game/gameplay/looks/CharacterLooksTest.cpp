/*
 * Builds the hero, enemy, weapon, dead body, sign and projectile models and checks their geometry
 * and state without drawing a picture. Each test makes its own world, so no models carry over
 * between tests. The helpers turn a model into numbers: one finds its bounds from the vertices,
 * another the position of a named part, and a third combines both to tell whether a figure faces
 * +z. Looks made by instantiating a path need the templates registered in that world first, while
 * the Build functions work directly on an object the test created.
 */
#include "game/gameplay/looks/CharacterLooks.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/looks/LookEffects.h"
#include "game/gameplay/looks/LookShapes.h"
#include "game/gameplay/looks/LookTemplates.h"
#include "game/gameplay/looks/TintedPart.h"

namespace duskveil {
namespace {

// Bounds start inside out, so the first vertex sets both corners. If nothing is drawn they stay
// that way: max.z is -1e9 and a check such as max.z > 0.12 fails instead of passing by accident.
struct Extent {
    int meshes = 0;
    glm::vec3 min{1e9f};
    glm::vec3 max{-1e9f};
};

// Drawn meshes under root that are active, and their world-space bounds.
Extent Measure(engine::GameObject& root) {
    Extent e;
    for (engine::MeshRenderer* r : root.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!r->mesh()) {
            continue;
        }
        ++e.meshes;
        for (const glm::vec3& v : r->mesh()->vertices()) {
            // Every vertex is transformed, not just the corners of a box, so the bounds stay tight
            // for rotated parts and include any scale set on the root.
            const glm::vec3 w = r->transform().TransformPoint(v);
            e.min = glm::min(e.min, w);
            e.max = glm::max(e.max, w);
        }
    }
    return e;
}

glm::vec3 WorldOf(engine::GameObject& root, std::string_view name) {
    engine::GameObject* o = looks::FindDeep(root, name);
    // EXPECT is used because ASSERT macros cannot return from a function with a result. A missing
    // part is reported, then counts as standing at the origin, so the caller goes on without a
    // null pointer.
    EXPECT_NE(o, nullptr) << name;
    return o != nullptr ? o->transform().position() : glm::vec3(0.0f);
}

// The visor sits in front of the head, the weapon hand on the right, and the
// model reaches further forward than back (shoes, nose, visor).
void ExpectFacesForward(engine::GameObject& root) {
    const glm::vec3 head = WorldOf(root, look_parts::kHead);
    const glm::vec3 front = WorldOf(root, look_parts::kFront);
    EXPECT_GT(front.z - head.z, 0.05f);
    EXPECT_NEAR(front.x, head.x, 1e-4f);
    EXPECT_GT(WorldOf(root, look_parts::kHandRight).x, 0.15f);
    const Extent e = Measure(root);
    EXPECT_GT(e.meshes, 10);
    // Compares reach on both sides of z = 0, so the root has to stand at the origin. With z from
    // -0.2 to 0.3 the check is 0.3 > 0.2.
    EXPECT_GT(e.max.z, -e.min.z);
    EXPECT_GT(e.max.y, 0.8f);
    EXPECT_NEAR(e.min.y, 0.0f, 0.02f);  // stands on the floor
}

TEST(CharacterLooks, HeroAndEveryEnemyBuildStandFacingForward) {
    engine::World world;
    auto& hero = world.CreateObject("Hero");
    const CharacterLook look = BuildHeroLook(hero);
    ASSERT_NE(look.model, nullptr);
    ExpectFacesForward(hero);

    // Starts huge so that the first model passes. The loop must run from tallest to smallest,
    // since each height is compared with the one before.
    float previousHeight = 1e9f;
    for (EnemyModelID model : {EnemyModelID::BIG, EnemyModelID::MEDIUM, EnemyModelID::SMALL}) {
        SCOPED_TRACE(std::string(EnemyModelIDName(model)));
        auto& enemy = world.CreateObject("Enemy");
        const CharacterLook e =
            BuildEnemyLook(enemy, model, HeroColorId::RED, EnemySkinId::NORMAL, EnemyWeapons::Ak47, true);
        ExpectFacesForward(enemy);
        const float height = Measure(enemy).max.y;
        EXPECT_LT(height, previousHeight);  // BIG towers over MEDIUM over SMALL
        previousHeight = height;
        // Bullets leave in front of the enemy, flying along +z.
        ASSERT_NE(e.bulletStart, nullptr);
        EXPECT_GT(e.bulletStart->transform().position().z, 0.3f);
        // The up axis is the flight direction here, matching the enemy bullet model, which is
        // longest along its own y. Above 0.99 means within about 8 degrees of +z.
        EXPECT_GT(e.bulletStart->transform().up().z, 0.99f);
    }
}

TEST(CharacterLooks, EnemyShowsOnlyItsWeaponAndSkinAndWearsItsColour) {
    engine::World world;
    for (bool armed : {true, false}) {
        auto& enemy = world.CreateObject("Enemy");
        BuildEnemyLook(enemy, EnemyModelID::MEDIUM, HeroColorId::GREEN, EnemySkinId::FISHER,
                       EnemyWeapons::Uzi, armed);
        const EnemyWeaponLooks weapons = FindEnemyWeaponLooks(enemy);
        // The index is the enum value of the weapon. When unarmed, the expected value is false for
        // every index, so even the Uzi must be hidden.
        for (std::size_t i = 0; i < weapons.byWeapon.size(); ++i) {
            ASSERT_NE(weapons.byWeapon[i], nullptr);
            EXPECT_EQ(weapons.byWeapon[i]->activeSelf(),
                      armed && i == static_cast<std::size_t>(EnemyWeapons::Uzi))
                << i;
        }
        int shownSkins = 0;
        for (EnemySkinId skin : {EnemySkinId::NORMAL, EnemySkinId::FISHER, EnemySkinId::RUNNER}) {
            engine::GameObject* group = looks::FindDeep(enemy, "Skin_" + std::string(EnemySkinIdName(skin)));
            ASSERT_NE(group, nullptr);
            shownSkins += group->activeSelf() ? 1 : 0;
            EXPECT_EQ(group->activeSelf(), skin == EnemySkinId::FISHER);
        }
        EXPECT_EQ(shownSkins, 1);
        // Passing true also returns parts in inactive groups, so the skins that are not shown must
        // wear the colour too.
        const auto tinted = enemy.GetComponentsInChildren<TintedPart>(true);
        ASSERT_FALSE(tinted.empty());
        for (TintedPart* part : tinted) {
            EXPECT_EQ(part->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial()->color(),
                      looks::Shade(LookColor(HeroColorId::GREEN), part->shade()));
        }
    }
}

// Every weapon reaches forward from the grip; the ranged ones have a muzzle there.
TEST(CharacterLooks, EveryWeaponPointsForwardAndRangedOnesHaveAMuzzle) {
    engine::World world;
    auto& hand = world.CreateObject("Hand");
    const HeroWeaponLooks weapons = BuildHeroWeaponLooks(hand);
    for (std::size_t i = 0; i < weapons.byWeapon.size(); ++i) {
        const auto name = static_cast<WeaponNames>(i);
        SCOPED_TRACE(std::string(ToName(name)));
        engine::GameObject* model = weapons.Get(name);
        ASSERT_NE(model, nullptr);
        // Weapons are built hidden. Measure skips inactive meshes, so the model has to be switched
        // on before it is measured.
        EXPECT_FALSE(model->activeSelf());
        model->SetActive(true);
        const Extent e = Measure(*model);
        EXPECT_GT(e.meshes, 0);
        EXPECT_GT(e.max.z, 0.12f);
        EXPECT_GT(e.max.z, -e.min.z);
        const bool ranged = name == WeaponNames::WEAPON_RANGE_AK47 || name == WeaponNames::WEAPON_RANGE_UZI ||
                            name == WeaponNames::WEAPON_RANGE_PISTOL;
        engine::GameObject* muzzle = looks::FindDeep(*model, look_parts::kProjectile);
        EXPECT_EQ(muzzle != nullptr, ranged);
        if (muzzle != nullptr) {
            // The muzzle may sit at most 0.05 behind the foremost vertex: a weapon reaching z =
            // 0.5 needs it beyond 0.45.
            EXPECT_GT(muzzle->transform().position().z, e.max.z - 0.05f);
        }
    }
    EXPECT_EQ(weapons.Get(WeaponNames::WEAPON_RANGE_PISTOL)->name(), "Gun");
    EXPECT_EQ(weapons.Get(WeaponNames::WEAPON_GOLF)->name(), "golf");
    EXPECT_NE(looks::FindDeep(BuildEnemyWeaponLook(hand, EnemyWeapons::Hammer), look_parts::kHitVolume),
              nullptr);
}

TEST(CharacterLooks, DeadBodiesLieFlatAndTakeAnotherColourAndSkin) {
    engine::World world;
    RegisterLookTemplates(world);
    for (EnemyModelID model : {EnemyModelID::BIG, EnemyModelID::MEDIUM, EnemyModelID::SMALL}) {
        SCOPED_TRACE(std::string(EnemyModelIDName(model)));
        engine::GameObject* body = world.Instantiate(DeadBodyTemplatePath(model));
        ASSERT_NE(body, nullptr);
        // The limits below apply to the scaled body. A height of 0.4 here is about 0.57 at full
        // size.
        body->transform().SetLocalScale(glm::vec3(0.7f));
        const Extent e = Measure(*body);
        EXPECT_GT(e.meshes, 10);
        EXPECT_LT(e.max.y, 0.4f);  // a standing guard is three times as tall
        EXPECT_GT(e.max.z - e.min.z, 0.5f);

        ApplyBodyMaterial(*body, LookMaterial(HeroColorId::PINK));
        ApplyEnemySkin(*body, EnemySkinId::RUNNER);
        for (TintedPart* part : body->GetComponentsInChildren<TintedPart>(true)) {
            const auto& material = part->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial();
            EXPECT_EQ(material->color(), looks::Shade(LookColor(HeroColorId::PINK), part->shade()));
            // An unshaded part must share the very same material object, not merely one of equal
            // colour, so LookMaterial has to return the same object on each call.
            if (part->shade() == 1.0f) {
                EXPECT_EQ(material, LookMaterial(HeroColorId::PINK));
            }
        }
        EXPECT_TRUE(looks::FindDeep(*body, "Skin_RUNNER")->activeSelf());
        EXPECT_FALSE(looks::FindDeep(*body, "Skin_NORMAL")->activeSelf());
    }
    engine::GameObject* hero = world.Instantiate(look_paths::kHeroDeadBody);
    ASSERT_NE(hero, nullptr);
    EXPECT_GT(Measure(*hero).meshes, 10);
}

TEST(CharacterLooks, SignsEffectsAndProjectilesAreRegisteredAndDrawn) {
    engine::World world;
    RegisterLookTemplates(world);
    for (std::string_view path :
         {look_paths::kQuestionSign, look_paths::kAttentionSign, look_paths::kFearSign}) {
        engine::GameObject* sign = world.Instantiate(path);
        ASSERT_NE(sign, nullptr) << path;
        EXPECT_GT(Measure(*sign).meshes, 1) << path;
    }
    // Blood is looked up by prefix plus colour name, so adding a hero colour without registering
    // its template fails here.
    for (std::string_view color : kHeroColorIdNames) {
        EXPECT_TRUE(world.resources().Has(std::string(look_paths::kBloodPrefix) + std::string(color)))
            << color;
    }
    EXPECT_TRUE(world.resources().Has(look_paths::kConfetti));
    EXPECT_TRUE(world.resources().Has(look_paths::kFeetDust));
    for (ProjectileLook kind : {ProjectileLook::AK47, ProjectileLook::UZI, ProjectileLook::PISTOL}) {
        auto& shot = world.CreateObject("Shot");
        BuildProjectileLook(shot, kind);
        const Extent e = Measure(shot);
        EXPECT_GT(e.max.z - e.min.z, e.max.y - e.min.y);  // lies along its flight
    }
    auto& bullet = world.CreateObject("Bullet");
    BuildProjectileLook(bullet, ProjectileLook::ENEMY_BULLET);
    const Extent e = Measure(bullet);
    EXPECT_GT(e.max.y - e.min.y, e.max.z - e.min.z);  // enemy bullets fly along their up axis
}

}  // namespace
}  // namespace duskveil
