/*
 * Puts a guard at the origin facing +z, places a hero or a body around it, and checks how its
 * state, sign and current action change as time runs. Sightings come from the guard's own cone,
 * which scans every 0.2 s, so the waits are chosen to contain a scan. Run advances the world
 * alone; the test that needs DeathSystem steps its entity engine by hand.
 */
#include "engine/core/MathUtil.h"
#include "engine/ecs/Engine.h"
#include "game/gameplay/enemies/AttackHeroAction.h"
#include "game/gameplay/enemies/DeathSystem.h"
#include "game/gameplay/enemies/EnemyTestWorld.h"
#include "game/gameplay/enemies/Health.h"
#include "game/gameplay/enemies/ReportDeadBodyAction.h"

namespace duskveil::testing {
namespace {

class EnemyControllerTest : public EnemyTestWorld {
  protected:
    int noticed = 0;
};

TEST_F(EnemyControllerTest, UnarmedGuardRaisesTheNoticeAndWatches) {
    EnemyController& guard = Guard(GuardSpec(false));
    // Subscribed before the hero exists, so the first sighting is counted.
    guard.OnEnemyNoticedMainHero.Subscribe([this](EnemyController*) { ++noticed; });
    Marker(DetectableObjectType::MAIN_HERO, {0.0f, 0.0f, 2.0f});
    Run(0.3f);
    EXPECT_EQ(noticed, 1);
    EXPECT_EQ(guard.State(), EnemyState::SPECIAL_AI_ACTION);
    EXPECT_EQ(guard.SignState(), DisplaySignState::QUESTION);
    ASSERT_NE(guard.curAction(), nullptr);
    EXPECT_EQ(guard.curAction()->ActionType, ActionType::WATCHING_FOR_HERO);
}

TEST_F(EnemyControllerTest, ArmedGuardAttacksWithoutRaisingTheNoticeAndCoolsDownWhenTheHeroLeaves) {
    EnemyController& guard = Guard(GuardSpec(true));
    guard.OnEnemyNoticedMainHero.Subscribe([this](EnemyController*) { ++noticed; });
    EyeDetectableObject& hero = Marker(DetectableObjectType::MAIN_HERO, {0.0f, 0.0f, 2.0f});
    Run(0.3f);
    EXPECT_EQ(noticed, 0);
    EXPECT_EQ(guard.SignState(), DisplaySignState::ATTENTION);
    ASSERT_NE(guard.curAction(), nullptr);
    EXPECT_EQ(guard.curAction()->ActionType, ActionType::ATTACKING_HERO);
    EXPECT_FALSE(guard.canAttack) << "the attack started and its cooldown runs";

    hero.transform().SetPosition({0.0f, 0.0f, -10.0f});  // beyond the cone's reach, whichever way it turns
    // Long enough for one more scan, which finds the hero gone.
    Run(0.25f);
    // The attack stays the current action while the guard calms down; only its cooldown flag shows
    // that the hero was lost.
    auto* attack = dynamic_cast<AttackHeroAction*>(guard.curAction());
    ASSERT_NE(attack, nullptr);
    EXPECT_TRUE(attack->IsCooldown);
    EXPECT_EQ(guard.SignState(), DisplaySignState::FEAR);
    Run(5.1f);
    EXPECT_EQ(guard.State(), EnemyState::AI_CHAIN) << "after the alert the chain resumes";
    EXPECT_EQ(guard.curAction()->ActionType, ActionType::STAND);
    EXPECT_EQ(guard.SignState(), DisplaySignState::NONE);
}

TEST_F(EnemyControllerTest, GuardWithTwoHitsLeftSurvivesOneAndTurnsToTheHero) {
    EnemySpec spec = GuardSpec(false);
    // At 25 a hit, 50 health is two hits: the one below leaves 25, so DeathSystem must keep the
    // guard alive.
    spec.maxHealth = 50;
    EnemyController& guard = Guard(spec);
    engine::ecs::Engine ecs;
    ecs.Add<DeathSystem>(1);
    ecs.AddEntity(guard.gameObject());
    Run(0.05f);

    const glm::vec3 heroPosition(3.0f, 0.0f, 0.0f);  // to the guard's right, outside its cone
    guard.gameObject().GetComponent<Health>()->GetDamage(25);
    guard.RotateToPlayerOnDamageTaken(heroPosition);
    // Run would leave the entity engine standing, so both are stepped here, for 40 frames or two
    // thirds of a second.
    for (int i = 0; i < 40; ++i) {
        world.Frame(kFrame);
        ecs.Execute(kFrame);
    }
    EXPECT_FALSE(guard.IsKilled());
    EXPECT_TRUE(guard.gameObject().GetComponent<CharacterDeath>()->IsAlive);
    // Both vectors have length one, so the dot product is the cosine of the angle between them:
    // above 0.99 means within about 8 degrees of the hero's direction.
    EXPECT_GT(glm::dot(guard.transform().forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 0.99f);
}

// A stand with a facing turns the guard there as fast as he turns while walking (360 degrees a
// second: a quarter turn takes a quarter of a second); a stand without one keeps his heading.
TEST_F(EnemyControllerTest, AStandWithAFacingTurnsTheGuardAtHisTurnRateAndOneWithoutKeepsHisHeading) {
    // Facings are degrees clockwise from +z seen from above: 90 is +x and 180 is -z. The checks
    // fall at about 0.1, 0.4, 1.4 and 2.4 s, so the last three each land in a different one-second
    // stand, after any quarter turn has had time to finish.
    EnemyController& guard = Guard(GuardSpec(false), {Stand(1.0f, 90.0f), Stand(1.0f), Stand(1.0f, 180.0f)});
    const glm::vec3 right(1.0f, 0.0f, 0.0f);
    const glm::vec3 back(0.0f, 0.0f, -1.0f);
    const auto facing = [&guard](const glm::vec3& way) { return glm::dot(guard.transform().forward(), way); };
    Run(0.1f);
    // After 0.1 s at 360 degrees a second he has turned about 36 degrees, and the sine of that is
    // about 0.59, between the two bounds.
    EXPECT_GT(facing(right), 0.2f) << "turning";
    EXPECT_LT(facing(right), 0.95f) << "not there at once";
    Run(0.3f);
    EXPECT_GT(facing(right), 0.99f);
    Run(1.0f);
    EXPECT_EQ(guard.curAction()->ActionType, ActionType::STAND);
    EXPECT_GT(facing(right), 0.99f) << "the stand without a facing keeps the heading";
    Run(1.0f);
    EXPECT_GT(facing(back), 0.99f);
}

TEST_F(EnemyControllerTest, ADeadBodyIsReportedOnceAndTheGuardGoesBackToItsChain) {
    EnemySpec spec = GuardSpec(false);
    // Without this the default cooldown would still be running and the body would be ignored, as
    // the last test shows.
    spec.fearCooldown = 0.0f;
    spec.timeSpectateDeadBody = 0.5f;
    EnemyController& guard = Guard(spec);
    EyeDetectableObject& body = Marker(DetectableObjectType::DEAD_ENEMY_BODY, {0.0f, 0.0f, 0.7f});
    Run(0.3f);
    ASSERT_NE(guard.curAction(), nullptr);
    EXPECT_EQ(guard.curAction()->ActionType, ActionType::REPORT_DEAD_BODY);
    EXPECT_EQ(guard.SignState(), DisplaySignState::FEAR);
    Run(1.0f);  // it stops 0.3 short of the body, close enough at once: it watches, then goes back
    EXPECT_EQ(guard.State(), EnemyState::AI_CHAIN);

    // Calls the handler directly, as if the cone had just found the body, so the result doesn't
    // depend on where the guard now looks.
    guard.OnEyeTargetEntered(&body);  // seen again
    EXPECT_EQ(guard.State(), EnemyState::AI_CHAIN);
    EXPECT_EQ(guard.NoticedBodies().size(), 1u);
    // Still one component, so the second sighting did not add another report.
    EXPECT_EQ(guard.customActionGO()->GetComponents<ReportDeadBodyAction>().size(), 1u);
}

TEST_F(EnemyControllerTest, NoBodyIsReportedWithinTheFearCooldownOfTheStart) {
    EnemyController& guard = Guard(GuardSpec(false));  // 15 s
    Marker(DetectableObjectType::DEAD_ENEMY_BODY, {0.0f, 0.0f, 1.0f});
    Run(0.3f);
    EXPECT_EQ(guard.State(), EnemyState::AI_CHAIN);
    // A body passed over during the cooldown is not recorded as noticed either.
    EXPECT_TRUE(guard.NoticedBodies().empty());
}

}  // namespace
}  // namespace duskveil::testing
