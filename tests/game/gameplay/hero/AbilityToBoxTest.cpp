/*
 * Drives the stealth box through real physics frames and checks when the hero vanishes into it and
 * when he comes out again. The setup plants the bonus and builds the hero; each test then only
 * sets the move-input flag, a zone, an observer or a state and lets the ability react. The result
 * is read from several sides that have to agree: the equipment state, the box object, the hero's
 * transparency and the marker that cones look for.
 */
#include "game/gameplay/hero/AbilityToBox.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/data/RouletteAbilityBonus.h"
#include "game/gameplay/enemies/EyeDetector.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/hero/HeroFixture.h"

namespace duskveil {
namespace {

constexpr float kStep = 1.0f / 50.0f;

// The stealth bonus the roulette hands out, held before the level starts.
class AbilityToBoxTest : public testing::HeroFixture {
  protected:
    void SetUp() override {
        // The bonus has to be in the data before BuildHeroWith, which already ends with
        // StartLevel.
        data->UserGameProgressData.RouletteBonusData.AbilityBonusList.push_back(
            {RouletteBonusType::ABILITY, 1, RouletteAbilityBonusType::STEALTH});
        BuildHeroWith(std::nullopt);
        box = hero->AbilityToBox.Get();
        ASSERT_NE(box, nullptr);
    }
    // One physics step of standing still, or of walking.
    void Stand(int steps = 3) {
        for (int i = 0; i < steps; ++i) {
            hero->SetWasMoveInput(false);
            // Run makes 0.02 * 50 + 0.5 = 1.5 into 1, so this call is exactly one frame.
            Run(kStep, 50.0f);
        }
    }
    void Step() {
        hero->SetWasMoveInput(true);
        Run(kStep, 50.0f);
    }
    bool Hidden() const { return box->State() == EquipmentState::USING; }

    AbilityToBox* box = nullptr;
};

TEST_F(AbilityToBoxTest, StandingStillHidesOnlyAfterTheHeroHasMovedOnceAndAStepEndsIt) {
    EXPECT_EQ(box->State(), EquipmentState::ACTIVE);
    Stand(10);
    EXPECT_FALSE(Hidden()) << "no hide before the conditions have failed once in the level";

    Step();
    Stand();
    ASSERT_TRUE(Hidden());
    ASSERT_NE(box->Box(), nullptr);
    EXPECT_TRUE(box->Box()->activeSelf());
    EXPECT_TRUE(hero->IsTransparent());
    EXPECT_EQ(hero->eyeDetectableObject.Get(), nullptr) << "a hidden hero has no marker for cones to see";

    Step();
    Run(kStep, 50.0f);
    EXPECT_FALSE(Hidden());
    EXPECT_FALSE(box->Box()->activeSelf());
    EXPECT_FALSE(hero->IsTransparent());
    ASSERT_NE(hero->eyeDetectableObject.Get(), nullptr);
    EXPECT_EQ(hero->eyeDetectableObject->Type, DetectableObjectType::MAIN_HERO);
    // The marker is gone while hidden and present again afterwards; the count catches a second one
    // piling up.
    EXPECT_EQ(hero->gameObject().GetComponents<EyeDetectableObject>().size(), 1u);
}

TEST_F(AbilityToBoxTest, NoHideWhileSeenOrAtAChestOrCageAndAnAttackUncovers) {
    engine::GameObject& eye = world.CreateObject("Cone");
    EyeDetector& cone = eye.AddComponent<EyeDetector>();
    // Without this first move the hero could not hide anyway, and the refusals below would prove
    // nothing.
    Step();

    hero->eyeDetectableObject->observers.emplace_back(&cone);
    Stand();
    EXPECT_FALSE(Hidden()) << "seen by a cone";
    hero->eyeDetectableObject->observers.clear();

    // Each flag is raised alone. No frame runs between lowering one and raising the next, so the
    // hero gets no chance to hide in between.
    for (bool* zone : {&hero->IsInChestZone, &hero->IsInCageZone}) {
        *zone = true;
        Stand();
        EXPECT_FALSE(Hidden()) << "at a chest or a cage";
        *zone = false;
    }
    Stand();
    ASSERT_TRUE(Hidden()) << "leaving the zone while standing still hides";

    // No frame runs before the checks, so the uncovering has to happen inside SetState itself.
    hero->SetState(HeroState::ATTACK_ANIM);
    EXPECT_FALSE(Hidden());
    EXPECT_FALSE(hero->IsTransparent());
    EXPECT_NE(hero->eyeDetectableObject.Get(), nullptr);
}

TEST_F(AbilityToBoxTest, WithoutTheStealthBonusTheBoxStaysOff) {
    data->UserGameProgressData.RouletteBonusData.AbilityBonusList.clear();
    hero->StartLevel();
    Step();
    Stand(5);
    EXPECT_NE(box->State(), EquipmentState::USING);
    EXPECT_FALSE(hero->IsTransparent());
}

}  // namespace
}  // namespace duskveil
