/*
 * Checks tweens in a world stepped by frames of 0.125 s: timing, easing, killing, vanished targets
 * and callbacks. A rig owns the world and a float, and its tween writes that float through a
 * setter that counts, so a test can tell a value at rest from one still being written. The tests
 * alternate between stepping frames and looking at the value, the counters and the handle.
 */
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"

namespace engine {
namespace {

// Frames of an exact binary fraction, so elapsed times add up without rounding.
constexpr float kFrame = 0.125f;

struct TweenRig {
    World world;
    TweenManager& tweens = TweenManager::Of(world);
    float value = 0.0f;
    int writes = 0;
    int completions = 0;

    TweenHandle FloatTween(float to, float duration) {
        // The lambdas hold this, so a rig must not be moved while one of its tweens lives.
        return tweens
            .To([this] { return value; },
                [this](float v) {
                    value = v;
                    ++writes;
                },
                to, duration)
            .OnComplete([this] { ++completions; });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(kFrame);
        }
    }
};

TEST(Tween, CompletesAfterDelayPlusDurationFromTheValueAtItsStart) {
    TweenRig rig;
    TweenHandle h = rig.FloatTween(10.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
    rig.Frames(1);
    EXPECT_EQ(rig.writes, 0);
    rig.value = 2.0f;  // changed during the delay: the tween starts from here
    // Of the 0.5 s so far 0.25 s was delay, so half the duration has run: 2 + (10 - 2) * 0.5 = 6.
    // Starting from the 0 at creation would give 5.
    rig.Frames(3);     // 0.5 s: halfway
    EXPECT_FLOAT_EQ(rig.value, 6.0f);
    rig.Frames(1);  // 0.625 s
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(rig.completions, 0);
    rig.Frames(1);  // 0.75 s
    EXPECT_EQ(rig.value, 10.0f);
    EXPECT_EQ(rig.completions, 1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(h.IsComplete());
    const int writes = rig.writes;
    // A finished tween must let go of the value: more frames neither write nor complete it again.
    rig.Frames(4);
    EXPECT_EQ(rig.writes, writes);
    EXPECT_EQ(rig.completions, 1);
}

// A killed tween is neither active nor complete, which tells it from a finished one. Four frames
// are half of the 1 s, so the value stops at 4; the eight after the kill would have finished it.
TEST(Tween, KillWithoutCompletingLeavesValueAndDropsCallback) {
    TweenRig rig;
    TweenHandle h = rig.FloatTween(8.0f, 1.0f).SetEase(Ease::Linear);
    rig.Frames(4);
    ASSERT_FLOAT_EQ(rig.value, 4.0f);
    h.Kill();
    rig.Frames(8);
    EXPECT_FLOAT_EQ(rig.value, 4.0f);
    EXPECT_EQ(rig.completions, 0);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(h.IsComplete());
    h.Kill(true);          // dead handle: nothing happens
    TweenHandle().Kill();  // nor with an empty one
    EXPECT_FLOAT_EQ(rig.value, 4.0f);
    EXPECT_EQ(rig.completions, 0);
}

TEST(Tween, KillCompletingJumpsToEndAndRunsCallbackOnce) {
    TweenRig rig;
    TweenHandle h = rig.FloatTween(8.0f, 1.0f).SetDelay(5.0f);
    rig.Frames(1);
    // The tween is still in its 5 s delay. The end value is written and the callback run within
    // this call, before another frame.
    h.Kill(true);
    EXPECT_EQ(rig.value, 8.0f);
    EXPECT_EQ(rig.completions, 1);
    h.Kill(true);
    rig.Frames(2);
    EXPECT_EQ(rig.completions, 1);
}

TEST(Tween, DefaultEaseIsOutQuad) {
    TweenRig rig;
    rig.FloatTween(1.0f, 1.0f);
    rig.Frames(4);
    // Halfway, OutQuad gives 1 - (1 - 0.5)^2 = 0.75, where Linear would give 0.5.
    EXPECT_FLOAT_EQ(rig.value, 0.75f);
}

class TweenEase : public ::testing::TestWithParam<Ease> {};

// The curve's ends are checked to a tolerance, but the final value exactly: start + (end - start)
// * ease can miss 0.3f by a rounding step, so the last write has to be the target itself. Three
// frames make up the 0.375 s.
TEST_P(TweenEase, StartsAtZeroEndsExactlyOnTarget) {
    const Ease ease = GetParam();
    EXPECT_EQ(ParseEase(ToString(ease)), ease);
    EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-5f);
    TweenRig rig;
    rig.value = 0.1f;
    rig.FloatTween(0.3f, 0.375f).SetEase(ease);  // a target that float arithmetic misses
    rig.Frames(3);
    EXPECT_EQ(rig.value, 0.3f);
    EXPECT_EQ(rig.completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Eases, TweenEase,
                         ::testing::Values(Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine,
                                           Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                                           Ease::OutCubic, Ease::InOutCubic, Ease::InBack, Ease::OutBack,
                                           Ease::InOutBack, Ease::InElastic, Ease::OutElastic,
                                           Ease::InOutElastic, Ease::OutBounce),
                         [](const auto& info) { return std::string(ToString(info.param)); });

TEST(Tween, BackAndElasticOvershootOnTheWay) {
    // Clamping the result to the range 0 to 1 would flatten these curves.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.0f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.15f), 1.0f);
}

// Falling back to the default OutQuad would give 0.75 here; 0.5 shows that Linear was kept.
TEST(Tween, UnknownEaseNameKeepsTheEase) {
    TweenRig rig;
    rig.FloatTween(1.0f, 1.0f).SetEase("Linear").SetEase("OutWobble");
    rig.Frames(4);
    EXPECT_FLOAT_EQ(rig.value, 0.5f);
}

TEST(Tween, DestroyedTargetStopsTheTweenWithoutTouchingIt) {
    TweenRig rig;
    GameObject& box = rig.world.CreateObject("box");
    TweenHandle move = TweenLocalPosition(rig.tweens, box.transform(), {4, 0, 0}, 1.0f);
    // This tween writes to a float in the rig, which stays alive, so SetTarget is what ties it to
    // the box.
    TweenHandle custom = rig.FloatTween(1.0f, 1.0f).SetTarget(box);
    rig.Frames(2);
    const int writes = rig.writes;
    rig.world.Destroy(box);
    rig.Frames(1);  // the object is gone at the end of this frame
    rig.Frames(8);  // under ASan, a write to the freed transform would fail here
    // The box still exists during the frame after Destroy, so one more write is due and then none,
    // though the frames run on past the 1 s duration.
    EXPECT_EQ(rig.writes, writes + 1);
    EXPECT_EQ(rig.completions, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(custom.IsActive());
    EXPECT_EQ(rig.tweens.activeCount(), 0u);
}

TEST(Tween, UnscaledTimeIgnoresTimeScale) {
    TweenRig rig;
    rig.world.time().timeScale = 0.0f;
    float scaled = 0.0f;
    TweenHandle paused = rig.tweens.To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
    TweenHandle ui = rig.FloatTween(1.0f, 0.5f).SetUnscaledTime();
    // Four frames are 0.5 s of unscaled time, enough to finish one tween while the other stays at
    // its start.
    rig.Frames(4);
    EXPECT_EQ(rig.value, 1.0f);
    EXPECT_TRUE(ui.IsComplete());
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_TRUE(paused.IsActive());
}

TEST(Tween, TransformHelpersInterpolateAndLandOnTheTarget) {
    TweenRig rig;
    GameObject& box = rig.world.CreateObject("box");
    Transform& t = box.transform();
    TweenLocalPosition(rig.tweens, t, {2, 4, 0}, 0.5f).SetEase(Ease::Linear);
    TweenScale(rig.tweens, t, {3, 3, 3}, 0.5f).SetEase(Ease::Linear);
    TweenEuler(rig.tweens, t, {0, 90, 0}, 0.5f).SetEase(Ease::Linear);
    rig.Frames(2);
    EXPECT_FLOAT_EQ(t.localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(t.localScale().x, 2.0f);
    EXPECT_NEAR(math::YawDegrees(t.forward()), 45.0f, 1e-3f);
    rig.Frames(2);
    EXPECT_EQ(t.localPosition(), glm::vec3(2, 4, 0));
    EXPECT_EQ(t.localScale(), glm::vec3(3));
    EXPECT_NEAR(math::YawDegrees(t.forward()), 90.0f, 1e-3f);
}

TEST(Tween, CallbackMayStartTheNextTween) {
    TweenRig rig;
    TweenHandle second;
    // The callback runs while tweens are being advanced, so adding one there must not upset that
    // pass. The new tween does not move in the same frame: the value is still 1 after it, and the
    // next frame, half of 0.25 s, brings it to 0.5.
    rig.FloatTween(1.0f, 0.25f).OnComplete([&] {
        second = rig.FloatTween(0.0f, 0.25f).SetEase(Ease::Linear);
    });
    rig.Frames(2);
    EXPECT_EQ(rig.value, 1.0f);
    EXPECT_TRUE(second.IsActive());
    rig.Frames(1);
    EXPECT_FLOAT_EQ(rig.value, 0.5f);
}

}  // namespace
}  // namespace engine
