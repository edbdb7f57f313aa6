/*
 * Plays the hero's attacks from the kill button to their end and checks hits, kills, the choice of
 * victim and the state the hero is left in. Tests hand enemy markers straight to
 * OnEyeTargetEntered instead of waiting for a cone to find them, press the button and let frames
 * run. The last two tests cover a level that ends in mid-attack and the hero's transparency.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "game/gameplay/hero/HeroAnimController.h"
#include "game/gameplay/hero/HeroFixture.h"
#include "game/gameplay/hero/HeroWeapon.h"

namespace duskveil::testing {
namespace {

struct AttackCase {
    std::optional<HeroWeaponName> weapon;
    int shotCycles;  // 0 for melee
    float fps;
};

// HeroFixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class HeroAttack : public HeroFixture, public ::testing::WithParamInterface<AttackCase> {};

// Whatever the frame rate, one attack deals exactly one hit, a ranged burst plays its full length
// and the hero walks again afterwards.
TEST_P(HeroAttack, OneHitPerAttackAndTheBurstLength) {
    const AttackCase c = GetParam();
    BuildHeroWith(c.weapon);
    Enemy enemy = AddEnemy({0.0f, 0.0f, 1.0f}, 100);
    int shotEnds = 0;
    int kills = 0;
    hero->HeroAnimController->OnAnimEvent.Subscribe([&](HeroAnimEventType t) {
        // A ranged attack ends each shot cycle with one event, while a melee attack has a single
        // kill frame instead. Counting both shows that neither kind leaks into the other.
        shotEnds += t == HeroAnimEventType::SHOOT_ANIM_END ? 1 : 0;
        kills += t == HeroAnimEventType::KNIFE_KILL_FRAME ? 1 : 0;
    });
    hero->OnEyeTargetEntered(enemy.marker);

    hero->OnKillButtonClicked();
    ASSERT_TRUE(hero->IsInState(HeroState::ATTACK_ANIM));
    Run(2.0f, c.fps);

    // One hit takes 25 of the 100, whatever the weapon; a second hit would leave 50.
    EXPECT_EQ(enemy.health->CurrentHealth(), 75);
    EXPECT_EQ(shotEnds, c.shotCycles);
    EXPECT_EQ(kills, c.shotCycles == 0 ? 1 : 0);
    EXPECT_TRUE(hero->IsInState(HeroState::INPUT_MOVING));
    EXPECT_FALSE(enemy.controller->IsWaitingForKill);
}

std::vector<AttackCase> AttackCases() {
    std::vector<AttackCase> cases;
    // Long frames could skip over an animation event and short ones could meet it twice, so each
    // weapon is played at a low, a middle and a high rate.
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        cases.push_back({std::nullopt, 0, fps});
        cases.push_back({HeroWeaponName::R_AK47, 3, fps});
        cases.push_back({HeroWeaponName::R_UZI, 2, fps});
        cases.push_back({HeroWeaponName::R_PISTOL, 1, fps});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Weapons, HeroAttack, ::testing::ValuesIn(AttackCases()));

using HeroControllerTest = HeroFixture;

TEST_F(HeroControllerTest, TheLastHealthMakesTheKillOnce) {
    BuildHeroWith(std::nullopt);
    // Exactly one hit's worth of health, so the first hit kills.
    Enemy enemy = AddEnemy({0.0f, 0.0f, 0.8f}, 25);
    std::vector<EnemyController*> killed;
    hero->OnMakeKill.Subscribe([&](HeroController*, EnemyController* e) { killed.push_back(e); });
    hero->OnEyeTargetEntered(enemy.marker);
    hero->OnKillButtonClicked();
    Run(1.0f, 60.0f);

    ASSERT_EQ(killed.size(), 1u);
    EXPECT_EQ(killed[0], enemy.controller);
    EXPECT_TRUE(enemy.controller->IsWaitingForKill);
    EXPECT_TRUE(hero->InsideAttackZones().empty());
    // Waiting for its death, it does not come back into the zone.
    hero->OnEyeTargetEntered(enemy.marker);
    EXPECT_TRUE(hero->InsideAttackZones().empty());
}

TEST_F(HeroControllerTest, VictimIsTheNearestAndTheEarlierOnATie) {
    BuildHeroWith(std::nullopt);
    Enemy first = AddEnemy({0.7f, 0.0f, 0.0f}, 100);
    Enemy second = AddEnemy({-0.7f, 0.0f, 0.0f}, 100);
    Enemy nearer = AddEnemy({0.0f, 0.0f, 0.5f}, 100);
    // Both stand 0.7 away on opposite sides, so only the order of entering can decide.
    hero->OnEyeTargetEntered(first.marker);
    hero->OnEyeTargetEntered(second.marker);
    hero->OnKillButtonClicked();
    EXPECT_EQ(hero->killTarget(), first.controller);

    // Lets the first attack finish. Its victim has 100 health and survives, so he still competes
    // with the nearer one.
    Run(1.0f, 60.0f);
    // Makes the weapon ready at once, whatever is left of its cooldown.
    hero->Weapon->Reset();
    hero->OnEyeTargetEntered(nearer.marker);
    hero->OnKillButtonClicked();
    EXPECT_EQ(hero->killTarget(), nearer.controller);
}

TEST_F(HeroControllerTest, ALevelEndDuringTheShootingPauseKeepsTheEndState) {
    for (bool endLevel : {false, true}) {
        SCOPED_TRACE(endLevel);
        BuildHeroWith(HeroWeaponName::R_PISTOL);
        Enemy enemy = AddEnemy({0.0f, 0.0f, 2.0f}, 100);
        hero->OnEyeTargetEntered(enemy.marker);
        hero->OnKillButtonClicked();
        // The pistol's one shot cycle is 0.35 s; the pause follows it.
        Run(0.4f, 60.0f);
        ASSERT_TRUE(hero->IsInState(HeroState::ATTACK_ANIM));
        if (endLevel) {
            hero->LevelEnded();
        }
        Run(0.5f, 60.0f);
        // The first pass shows that by now the pause has ended in INPUT_MOVING. The second can
        // therefore prove that the same ending does not overwrite LEVEL_END_MENU.
        EXPECT_TRUE(hero->IsInState(endLevel ? HeroState::LEVEL_END_MENU : HeroState::INPUT_MOVING));
        world.Destroy(hero->gameObject());
        world.Frame(1.0f / 60.0f);
    }
}

TEST_F(HeroControllerTest, TransparencyHidesAndFreezesAndVisibilityFreesTheBody) {
    BuildHeroWith(std::nullopt);
    engine::Rigidbody& body = *hero->RigidBody;
    // Taken before hiding, which sets the scale to zero, so the way back can be compared.
    const glm::vec3 scale = hero->HeroAnimController->transform().localScale();

    hero->SetTransparent(true);
    EXPECT_TRUE(body.isKinematic());
    EXPECT_EQ(hero->HeroAnimController->transform().localScale(), glm::vec3(0.0f));
    for (const auto& collider : hero->Colliders()) {
        if (collider && !collider->isTrigger()) {
            EXPECT_FALSE(collider->enabled());
        }
    }

    hero->SetTransparent(false);
    EXPECT_FALSE(body.isKinematic());
    EXPECT_EQ(hero->HeroAnimController->transform().localScale(), scale);
    // Out of the stick's hands (the shop), the freed body carries on by itself.
    hero->SetState(HeroState::IN_SHOP);
    body.SetVelocity({1.0f, 0.0f, 0.0f});
    Run(0.5f, 60.0f);
    // At 1 unit per second for 0.5 s a free body gets about 0.5 far. The bound of 0.3 leaves room
    // for damping, while a frozen body would stay near 0.
    EXPECT_GT(hero->transform().position().x, 0.3f);
}

}  // namespace
}  // namespace duskveil::testing
