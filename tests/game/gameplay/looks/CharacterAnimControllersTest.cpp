#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/World.h"

namespace duskveil {
namespace {

const engine::AnimatorControllerLibrary& Library() {
    static const engine::AnimatorControllerLibrary library =
        engine::AnimatorControllerLoader::LoadFolder(DUSKVEIL_CONTENT_DIR "/anim");
    return library;
}

std::shared_ptr<const engine::AnimatorController> Controller(const std::string& name) {
    const auto it = Library().controllers.find(name);
    return it == Library().controllers.end() ? nullptr : it->second;
}

// Plays the part of the hero or enemy code: records the clip events and
// lowers "IsAttacking" where the game would (the end of a melee clip, the
// end of the burst's last shot cycle).
class AttackScript : public engine::Component {
  public:
    int burst = 1;
    std::vector<std::string> events;

    bool OnMessage(std::string_view name) override {
        events.emplace_back(name);
        auto& animator = *gameObject().GetComponent<engine::Animator>();
        if (name == "OnKnifeAnimationEnd" || name == "OnMeleeAttackEnd") {
            animator.SetBool("IsAttacking", false);
        } else if (name == "OnShootAnimEnd" && ++_shots >= burst) {
            animator.SetBool("IsAttacking", false);
        }
        return true;
    }
    int Count(std::string_view name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }

  protected:
    bool WantsUpdates() const override { return false; }

  private:
    int _shots = 0;
};

struct Attack {
    const char* controller;
    float attackId;
    int burst;
    std::map<std::string, int> expected;  // events of one whole attack
};

class AttackClips : public ::testing::TestWithParam<int> {};

// Every attack at several frame rates: each hit, shot and end fires exactly
// as often as one attack needs, then the layer rests until the next attack.
TEST_P(AttackClips, FireTheirEventsOncePerAttackAtAnyFrameRate) {
    const std::vector<Attack> attacks = {
        {"Hero", 1, 1, {{"OnKnifeKill", 1}, {"OnKnifeAnimationEnd", 1}}},
        {"Hero", 3, 3, {{"OnShootBullet", 3}, {"OnShootAnimEnd", 3}}},
        {"Hero", 4, 2, {{"OnShootBullet", 2}, {"OnShootAnimEnd", 2}}},
        {"Hero", 5, 1, {{"OnShootBullet", 1}, {"OnShootAnimEnd", 1}}},
        {"Enemy", 0, 1, {{"OnMeleeAttackHit", 1}, {"OnMeleeAttackEnd", 1}}},
        {"Enemy", 1, 1, {{"OnShootBullet", 1}, {"OnShootAnimEnd", 1}}},
        {"Enemy", 2, 1, {{"OnShootBullet", 2}, {"OnShootAnimEnd", 1}}},  // Uzi: a burst of two
        {"Enemy", 3, 1, {{"OnShootBullet", 3}, {"OnShootAnimEnd", 1}}},
    };
    const float dt = 1.0f / static_cast<float>(GetParam());
    for (const Attack& attack : attacks) {
        SCOPED_TRACE(std::string(attack.controller) + " AttackId " + std::to_string(attack.attackId));
        engine::World world;
        auto& go = world.CreateObject("Model");
        auto controller = Controller(attack.controller);
        ASSERT_NE(controller, nullptr);
        auto& animator = go.AddComponent<engine::Animator>(controller);
        auto& script = go.AddComponent<AttackScript>();
        script.burst = attack.burst;
        animator.SetFloat("AttackId", attack.attackId);
        animator.Advance(dt);
        animator.SetBool("IsAttacking", true);
        for (float t = 0.0f; t < 2.0f; t += dt) {
            animator.Advance(dt);
        }
        for (const auto& [event, count] : attack.expected) {
            EXPECT_EQ(script.Count(event), count) << event;
        }
        EXPECT_EQ(script.events.size(), [&] {
            std::size_t n = 0;
            for (const auto& e : attack.expected)
                n += static_cast<std::size_t>(e.second);
            return n;
        }());
        // The blow lands before the clip ends, each shot before its cycle ends.
        ASSERT_FALSE(script.events.empty());
        EXPECT_TRUE(script.events.front() == "OnKnifeKill" || script.events.front() == "OnShootBullet" ||
                    script.events.front() == "OnMeleeAttackHit");
        EXPECT_NE(script.events.back().find("End"), std::string::npos) << script.events.back();
        EXPECT_FALSE(animator.GetBool("IsAttacking"));
        EXPECT_EQ(animator.GetCurrentStateName(1), "Empty");
        if (std::string(attack.controller) == "Enemy") {
            EXPECT_FALSE(animator.IsInState(0, "Attack Tree"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, AttackClips, ::testing::Values(30, 60, 144));

TEST(CharacterAnimControllers, LoadWithTheSharedParametersAndTheEnemyAttackTree) {
    ASSERT_TRUE(Library().Ok()) << Library().errors.front();
    for (const char* name : {"Hero", "Enemy"}) {
        SCOPED_TRACE(name);
        auto controller = Controller(name);
        ASSERT_NE(controller, nullptr);
        for (const char* p :
             {"IsAttacking", "IsWalking", "IsStandingStraight", "IsFear", "IsQuest", "AttackId"}) {
            EXPECT_GE(controller->FindParameter(p), 0) << p;
        }
    }
    auto enemy = Controller("Enemy");
    EXPECT_GE(enemy->FindParameter("WalkId"), 0);

    // The enemy stays in "Attack Tree" for exactly as long as it attacks.
    engine::World world;
    auto& go = world.CreateObject("Model");
    auto& animator = go.AddComponent<engine::Animator>(enemy);
    go.AddComponent<AttackScript>();
    animator.SetFloat("AttackId", 0);
    animator.SetBool("IsAttacking", true);
    animator.Advance(0.1f);
    EXPECT_TRUE(animator.IsInState(0, "Attack Tree"));
    animator.Advance(1.0f);
    animator.Advance(0.01f);
    EXPECT_FALSE(animator.IsInState(0, "Attack Tree"));
}

struct BodyCase {
    std::vector<std::pair<const char*, bool>> flags;
    const char* state;
};

// Whatever flags the game leaves set, the body layer settles on the one state
// that has priority and stays there.
TEST(CharacterAnimControllers, BodyLayerPicksOneStateByPriority) {
    const std::vector<BodyCase> cases = {
        {{}, "Idle"},
        {{{"IsWalking", true}}, "Walk"},
        {{{"IsStandingStraight", true}}, "StandStraight"},
        {{{"IsWalking", true}, {"IsStandingStraight", true}}, "Walk"},
        {{{"IsFear", true}, {"IsWalking", true}}, "Fear"},
        {{{"IsQuest", true}, {"IsFear", true}}, "Quest"},
        {{{"IsAttacking", true}, {"IsQuest", true}, {"IsWalking", true}}, "Attack Tree"},
    };
    for (const char* name : {"Hero", "Enemy"}) {
        for (const BodyCase& c : cases) {
            SCOPED_TRACE(std::string(name) + " -> " + c.state);
            engine::World world;
            auto& go = world.CreateObject("Model");
            auto& animator = go.AddComponent<engine::Animator>(Controller(name));
            animator.SetFloat("AttackId", 9);  // no attack clip: only the body layer moves
            for (const auto& [flag, value] : c.flags) {
                animator.SetBool(flag, value);
            }
            animator.Advance(0.05f);
            EXPECT_EQ(animator.GetCurrentStateName(0), c.state);
            const float before = animator.GetNormalizedTime(0);
            animator.Advance(0.05f);
            EXPECT_GT(animator.GetNormalizedTime(0), before);  // not re-entered every frame
        }
    }
}

}  // namespace
}  // namespace duskveil
