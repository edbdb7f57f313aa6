/*
 * Plays the hero's real animator controller on a built hero look and checks where the procedural
 * poser puts the body parts. SetUp records every part's rest placement before any frame has run;
 * the tests then set animator parameters, step the world with Run and compare the parts with that
 * record. Parameters take effect only through those frames, so a check straight after a Set call
 * would still see the old pose.
 */
#include "game/gameplay/looks/ProceduralPoseAnimator.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/World.h"
#include "game/gameplay/looks/CharacterLooks.h"
#include "game/gameplay/looks/LookShapes.h"

namespace duskveil {
namespace {

using Part = ProceduralPoseAnimator::Part;

struct Placement {
    glm::vec3 position;
    glm::quat rotation;
};

class PoseAnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto loaded = engine::AnimatorControllerLoader::LoadFile(DUSKVEIL_CONTENT_DIR "/anim/hero.json");
        ASSERT_TRUE(loaded.Ok()) << loaded.error;
        engine::AnimationSystem::Of(world);
        auto& hero = world.CreateObject("Hero");
        look = BuildHeroLook(hero);
        animator = &look.model->AddComponent<engine::Animator>(loaded.controller);
        // The fixture adds only the Animator; the poser must already be on the model.
        poser = look.model->GetComponent<ProceduralPoseAnimator>();
        ASSERT_NE(poser, nullptr);
        for (int p = 0; p < Part::PART_COUNT; ++p) {
            ASSERT_NE(poser->part(Part(p)), nullptr) << p;
            rest[p] = {poser->part(Part(p))->localPosition(), poser->part(Part(p))->localRotation()};
        }
    }

    // Steps whole frames, so the time is rounded up: Run(0.13f) plays 8 frames, about 0.133
    // seconds.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60) {
            world.Frame(1.0f / 60);
        }
    }

    bool AtRest(int p) const {
        const engine::Transform& t = *poser->part(Part(p));
        // The dot product is taken without its sign because q and -q are the same rotation.
        return glm::all(glm::epsilonEqual(t.localPosition(), rest[p].position, 1e-5f)) &&
               std::abs(glm::dot(t.localRotation(), rest[p].rotation)) > 1.0f - 1e-6f;
    }

    engine::World world;
    CharacterLook look;
    engine::Animator* animator = nullptr;
    ProceduralPoseAnimator* poser = nullptr;
    Placement rest[Part::PART_COUNT];
};

TEST_F(PoseAnimatorTest, WalkSwingsLegsAndArmsThenIdleRestsEveryPart) {
    animator->SetBool("IsWalking", true);
    Run(0.13f);  // a quarter stride: the legs are far apart
    EXPECT_FALSE(AtRest(Part::LEG_LEFT));
    EXPECT_FALSE(AtRest(Part::LEG_RIGHT));
    EXPECT_FALSE(AtRest(Part::ARM_LEFT));
    // A point 0.3 below the leg's origin stands for the foot; in world space its z shows how far
    // the leg has swung.
    const float leftFoot = poser->part(Part::LEG_LEFT)->TransformPoint({0, -0.3f, 0}).z;
    const float rightFoot = poser->part(Part::LEG_RIGHT)->TransformPoint({0, -0.3f, 0}).z;
    EXPECT_GT(std::abs(leftFoot - rightFoot), 0.1f);
    EXPECT_GT(poser->part(Part::BODY)->localPosition().y, rest[Part::BODY].position.y);

    animator->SetBool("IsWalking", false);
    // The return to rest must be complete within this time, since AtRest allows almost no
    // remainder.
    Run(0.1f);
    for (int p = 0; p < Part::PART_COUNT; ++p) {
        EXPECT_TRUE(AtRest(p)) << p;
    }
}

TEST_F(PoseAnimatorTest, AttacksRaiseTheWeaponHandInFront) {
    const float restHandZ = look.rightHand->transform().position().z;
    // The id picks the attack: 3 holds the weapon ahead, 1 further down is the melee swing.
    animator->SetFloat("AttackId", 3);
    animator->SetBool("IsAttacking", true);
    Run(0.05f);
    EXPECT_GT(look.rightHand->transform().position().z, restHandZ + 0.2f);  // aiming ahead

    // Halfway through the melee swing the arm has come down in front.
    animator->SetBool("IsAttacking", false);
    // The pause with IsAttacking off lets the first attack end, so the second starts anew.
    Run(0.05f);
    animator->SetFloat("AttackId", 1);
    animator->SetBool("IsAttacking", true);
    Run(0.22f);
    EXPECT_GT(look.rightHand->transform().position().z, restHandZ + 0.1f);
}

TEST_F(PoseAnimatorTest, ADisabledAnimatorLeavesThePartsAtRest) {
    animator->SetBool("IsWalking", true);
    Run(0.13f);
    // IsWalking stays true, so the parts come to rest because of the disabling and not through a
    // change to idle.
    animator->SetEnabled(false);
    Run(0.05f);
    for (int p = 0; p < Part::PART_COUNT; ++p) {
        EXPECT_TRUE(AtRest(p)) << p;
    }
}

}  // namespace
}  // namespace duskveil
