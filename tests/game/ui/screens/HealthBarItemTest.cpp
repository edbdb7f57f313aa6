/*
 * Checks the health bar's widths and colours as its value changes. SetValue moves the fill at once
 * and leaves a trail that Tick draws in after it, while SetValueNow sets a value without that
 * animation. Widths are a fixed 16 units plus a rounded share of 168, so the tests compare them
 * exactly.
 */
#include "game/ui/screens/HealthBarItem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"

namespace duskveil {
namespace {

// A bar with the class defaults (16 + 168 units of fill) and its three sprites.
struct HealthBarItemTest : ::testing::Test {
    HealthBarItemTest() {
        engine::GameObject& root = world.CreateObject("Bar");
        bar = &root.AddComponent<HealthBarItem>();
        bar->background = &world.CreateObject("Back", &root).AddComponent<engine::ui::Sprite>();
        bar->fill = &world.CreateObject("Fill", &root).AddComponent<engine::ui::Sprite>();
        bar->previousFill = &world.CreateObject("Trail", &root).AddComponent<engine::ui::Sprite>();
        bar->defaultColor = {0.1f, 0.1f, 0.1f, 1.0f};
        bar->blinkColors = {{1.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
        bar->SetValueNow(1.0f);
    }
    float Fill() const { return bar->fill->width(); }
    float Trail() const { return bar->previousFill->width(); }

    engine::World world;
    HealthBarItem* bar = nullptr;
};

TEST_F(HealthBarItemTest, AHitJumpsTheFillAndTheTrailFollowsWithinTheFillDuration) {
    EXPECT_EQ(Fill(), 16.0f + 168.0f);
    EXPECT_EQ(Trail(), 16.0f + 168.0f);

    bar->SetValue(0.4f);
    // 168 * 0.4 is 67.2, which rounds to 67, so the fill is 83 units wide.
    EXPECT_EQ(Fill(), 16.0f + std::round(168.0f * 0.4f));
    EXPECT_EQ(Trail(), 16.0f + 168.0f) << "the trail starts where the health was";
    bar->Tick(0.125f);
    EXPECT_GT(Trail(), Fill());
    EXPECT_LT(Trail(), 16.0f + 168.0f);
    // The two ticks add up to 0.25 s, by which time the trail must equal the fill exactly and the
    // animation be over.
    bar->Tick(0.125f);
    EXPECT_EQ(Trail(), Fill());
    EXPECT_FALSE(bar->IsAnimating());

    bar->SetValueNow(0.5f);
    EXPECT_EQ(Fill(), 16.0f + 84.0f);
}

TEST_F(HealthBarItemTest, OnlyALowPlayerBarBlinks) {
    struct Case {
        HealthBarKind kind;
        float value;
        bool blinks;
    };
    // The limit is exclusive: 0.19 blinks but 0.2 does not, and an enemy bar stays steady even at
    // 0.05.
    for (const Case c : {Case{HealthBarKind::Player, 0.19f, true}, Case{HealthBarKind::Player, 0.2f, false},
                         Case{HealthBarKind::Enemy, 0.05f, false}}) {
        bar->SetKind(c.kind);
        // Back to full first, so each case drops from the same state and takes no blinking over
        // from the one before.
        bar->SetValueNow(1.0f);
        bar->SetValue(c.value);
        EXPECT_EQ(bar->IsBlinking(), c.blinks) << static_cast<int>(c.kind) << " at " << c.value;
        bar->Tick(0.3f);  // past one blink interval
        EXPECT_EQ(bar->background->color(), c.blinks ? bar->blinkColors[1] : bar->defaultColor);
    }
}

}  // namespace
}  // namespace duskveil
