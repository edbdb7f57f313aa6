/*
 * Checks the use cycle of a piece of equipment on its own, without a hero. A table of cases
 * scripts actions and the state expected after each one; the parameterised test builds the
 * component, plays the steps and compares states, raised events and the number of uses. Separate
 * tests look at the timers, the enabled flag and the reasons for refusing a use. No world frame is
 * run here, so time passes only through explicit UpdateIt calls.
 */
#include "game/gameplay/hero/EquipmentCooldownComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace duskveil {
namespace {

using S = EquipmentState;

// One action on the equipment and the state expected after it.
struct Step {
    std::string action;  // "use", "stop", "reset", "enable", "disable" or a tick in seconds ("0.25")
    S expected;
};

// Weapon, Box and some table rows fill this by position, so a new or moved field shifts their
// values. Add fields at the end, with a default.
struct Equipment {
    float cooldown = 1.0f;
    float useDuration = 0.0f;
    bool autoFinish = true;
    bool stopable = false;
    bool consumable = false;
    int stock = 0;
    int consume = 0;
};

// A weapon finishes its use by itself and ignores a stop. With a use time of 0 it goes to COOLDOWN
// within the call to Use.
Equipment Weapon(float cooldown = 1.0f, float useDuration = 0.0f) {
    return {cooldown, useDuration, true, false};
}

// A box never finishes by itself: its use duration of 0 does not end the use, and only a stop
// does.
Equipment Box() {
    return {1.0f, 0.0f, false, true};
}

struct Case {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    std::string name;
    Equipment setup;
    std::vector<Step> steps;
    int uses;  // OnUse raised this often
};

class EquipmentCooldownComponentTest : public ::testing::TestWithParam<Case> {
  protected:
    EquipmentCooldownComponent& Make(const Equipment& setup) {
        auto& equipment = world.CreateObject("equipment").AddComponent<EquipmentCooldownComponent>();
        equipment.CooldownDuration = setup.cooldown;
        equipment.UseDuration = setup.useDuration;
        equipment.IsAutoFinishable = setup.autoFinish;
        equipment.IsStopable = setup.stopable;
        equipment.IsConsumable = setup.consumable;
        equipment.N = setup.stock;
        equipment.ConsumeCount = setup.consume;
        return equipment;
    }

    engine::World world;
};

// A word that is not listed here is read as a number of seconds. A mistyped action therefore makes
// std::stof throw and fails the case instead of passing unnoticed.
void Apply(EquipmentCooldownComponent& equipment, const std::string& action) {
    if (action == "use") {
        equipment.Use();
    } else if (action == "stop") {
        equipment.StopUse();
    } else if (action == "reset") {
        equipment.Reset();
    } else if (action == "enable") {
        equipment.SetIsEnabled(true);
    } else if (action == "disable") {
        equipment.SetIsEnabled(false);
    } else {
        equipment.UpdateIt(std::stof(action));
    }
}

TEST_P(EquipmentCooldownComponentTest, FollowsTheUseCycle) {
    const Case& c = GetParam();
    EquipmentCooldownComponent& equipment = Make(c.setup);
    // A new component starts disabled and UNACTIVE. This is read before subscribing and is the
    // state that the first step's change is measured against.
    EXPECT_EQ(equipment.State(), S::UNACTIVE);
    EXPECT_FALSE(equipment.IsEnabled());
    int uses = 0;
    std::vector<S> raised;
    equipment.OnUse.Subscribe([&] { ++uses; });
    equipment.OnStateChanged.Subscribe([&](S s) {
        EXPECT_EQ(equipment.State(), s);  // raised after the state is stored
        raised.push_back(s);
    });
    S previous = equipment.State();
    std::vector<S> expectedRaised;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i) + ": " + c.steps[i].action);
        Apply(equipment, c.steps[i].action);
        EXPECT_EQ(equipment.State(), c.steps[i].expected);
        // The expected events are derived from the expected states. States ACTIVE, ACTIVE,
        // COOLDOWN, COOLDOWN, ACTIVE give the events ACTIVE, COOLDOWN, ACTIVE. A step that passed
        // through a further state on its way, such as USING before an immediate COOLDOWN, would
        // raise one event too many and fail.
        if (c.steps[i].expected != previous) {
            expectedRaised.push_back(c.steps[i].expected);
        }
        previous = c.steps[i].expected;
    }
    EXPECT_EQ(uses, c.uses);
    EXPECT_EQ(raised, expectedRaised);  // one event per real change, none for a repeated state
}

// The enabled flag does not cut a running phase short; it decides where the phase ends. A weapon
// disabled in COOLDOWN stays there until the time is up and then turns UNACTIVE, and one disabled
// while USING skips the cooldown altogether. Reset is the exception and gives ACTIVE whatever the
// flag or the stock, though with 0 in stock and 1 needed the following use still does nothing. The
// ticks are sums of halves and quarters, which floats hold exactly, so 0.75 + 0.25 meets a
// duration of 1 without a rounding gap.
INSTANTIATE_TEST_SUITE_P(
    Transitions, EquipmentCooldownComponentTest,
    ::testing::Values(
        Case{"WeaponWithoutUseTimeGoesStraightToCooldown",
             Weapon(),
             {{"reset", S::ACTIVE},
              {"enable", S::ACTIVE},
              {"use", S::COOLDOWN},
              {"0.5", S::COOLDOWN},
              {"0.5", S::ACTIVE}},
             1},
        Case{"WeaponUsesThenCoolsDown",
             Weapon(1.0f, 0.5f),
             {{"reset", S::ACTIVE},
              {"enable", S::ACTIVE},
              {"use", S::USING},
              {"0.25", S::USING},
              {"0.25", S::COOLDOWN},
              {"0.75", S::COOLDOWN},
              {"0.25", S::ACTIVE}},
             1},
        Case{"ZoneEmptiedDuringCooldownSettlesUnactive",
             Weapon(),
             {{"reset", S::ACTIVE},
              {"enable", S::ACTIVE},
              {"use", S::COOLDOWN},
              {"disable", S::COOLDOWN},
              {"1", S::UNACTIVE}},
             1},
        Case{"ZoneEmptiedDuringUseEndsUnactive",
             Weapon(1.0f, 0.5f),
             {{"reset", S::ACTIVE},
              {"enable", S::ACTIVE},
              {"use", S::USING},
              {"disable", S::USING},
              {"0.5", S::UNACTIVE}},
             1},
        Case{"EnablingDuringCooldownWaitsForItsEnd",
             Weapon(),
             {{"reset", S::ACTIVE},
              {"use", S::COOLDOWN},
              {"enable", S::COOLDOWN},
              {"0.5", S::COOLDOWN},
              {"0.5", S::ACTIVE}},
             1},
        Case{"ResetReadiesWhateverTheFlagAndCooldownThenSettlesByIt",
             Weapon(),
             {{"reset", S::ACTIVE}, {"use", S::COOLDOWN}, {"1", S::UNACTIVE}, {"use", S::UNACTIVE}},
             1},
        Case{"DisablingWhileIdleIsImmediate",
             Weapon(),
             {{"enable", S::ACTIVE}, {"disable", S::UNACTIVE}, {"enable", S::ACTIVE}},
             0},
        Case{"UseIsIgnoredUnlessActive",
             Weapon(),
             {{"use", S::UNACTIVE}, {"enable", S::ACTIVE}, {"use", S::COOLDOWN}, {"use", S::COOLDOWN}},
             1},
        Case{"ZeroCooldownEndsInTheFirstUpdate",
             Weapon(0.0f),
             {{"enable", S::ACTIVE}, {"use", S::COOLDOWN}, {"0.02", S::ACTIVE}},
             1},
        Case{"ResetDuringCooldownIsReadyAtOnce",
             Weapon(),
             {{"enable", S::ACTIVE}, {"use", S::COOLDOWN}, {"reset", S::ACTIVE}, {"use", S::COOLDOWN}},
             2},
        Case{"BoxIsUsedUntilStopped",
             Box(),
             {{"enable", S::ACTIVE},
              {"use", S::USING},
              {"10", S::USING},
              {"stop", S::COOLDOWN},
              {"stop", S::COOLDOWN},
              {"1", S::ACTIVE}},
             1},
        Case{"BoxStoppedAfterItWasDisabledGoesUnactive",
             Box(),
             {{"enable", S::ACTIVE}, {"use", S::USING}, {"disable", S::USING}, {"stop", S::UNACTIVE}},
             1},
        Case{"WeaponCannotBeStopped",
             Weapon(1.0f, 0.5f),
             {{"enable", S::ACTIVE}, {"use", S::USING}, {"stop", S::USING}, {"0.5", S::COOLDOWN}},
             1},
        Case{"ConsumableOutOfStockIsEmpty",
             Equipment{1.0f, 0.0f, true, false, true, 0, 1},
             {{"enable", S::EMPTY_STOCK}, {"use", S::EMPTY_STOCK}, {"reset", S::ACTIVE}, {"use", S::ACTIVE}},
             0},
        Case{"ConsumableInStockUsesAndReadies",
             Equipment{1.0f, 0.0f, true, false, true, 2, 1},
             {{"enable", S::ACTIVE}, {"use", S::COOLDOWN}, {"1", S::ACTIVE}},
             1}),
    [](const auto& info) { return info.param.name; });

TEST(EquipmentCooldownComponentTimers, EnteringAPhaseStartsItsTimer) {
    engine::World world;
    auto& weapon = world.CreateObject("weapon").AddComponent<EquipmentCooldownComponent>();
    weapon.IsAutoFinishable = true;
    weapon.UseDuration = 0.5f;
    weapon.CooldownDuration = 2.0f;
    weapon.SetIsEnabled(true);
    weapon.Reset();
    weapon.Use();
    EXPECT_FLOAT_EQ(weapon.UseTimeLeft(), 0.5f);
    // The tick passes the 0.5 s of use by 0.25 s. That excess is dropped and not charged to the
    // cooldown, which starts with its full 2 s.
    weapon.UpdateIt(0.75f);  // overshoot
    EXPECT_FLOAT_EQ(weapon.UseTimeLeft(), 0.0f);
    EXPECT_FLOAT_EQ(weapon.CooldownTimeLeft(), 2.0f);
    weapon.UpdateIt(0.5f);
    EXPECT_FLOAT_EQ(weapon.CooldownTimeLeft(), 1.5f);
    // 3 s against the 1.5 s left: the timer stops at 0 and does not go negative.
    weapon.UpdateIt(3.0f);
    EXPECT_FLOAT_EQ(weapon.CooldownTimeLeft(), 0.0f);
    // The duration is read when the cooldown starts (the auto-attack variant changes it).
    weapon.CooldownDuration = 0.25f;
    weapon.Reset();
    // Without a use time the cooldown starts inside Use, so its timer can be read right after the
    // call.
    weapon.UseDuration = 0.0f;
    weapon.Use();
    EXPECT_FLOAT_EQ(weapon.CooldownTimeLeft(), 0.25f);
}

TEST(EquipmentCooldownComponentFlag, SettingTheSameValueRaisesNothingAndChangesNothing) {
    engine::World world;
    auto& weapon = world.CreateObject("weapon").AddComponent<EquipmentCooldownComponent>();
    std::vector<bool> changes;
    int states = 0;
    weapon.OnIsEnabledChanged.Subscribe([&](bool e) { changes.push_back(e); });
    weapon.OnStateChanged.Subscribe([&](S) { ++states; });
    weapon.Reset();  // ACTIVE while disabled
    // Reset has raised an event of its own, so the count starts over.
    states = 0;
    // The flag is already false, so this must do nothing. Had it been treated as a real change,
    // the idle weapon would have dropped from ACTIVE to UNACTIVE.
    weapon.SetIsEnabled(false);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(states, 0);
    EXPECT_EQ(weapon.State(), S::ACTIVE);
    weapon.SetIsEnabled(true);
    weapon.SetIsEnabled(true);
    EXPECT_EQ(changes, std::vector<bool>{true});
}

TEST(EquipmentCooldownComponentCanUse, NamesWhyNot) {
    engine::World world;
    auto& equipment = world.CreateObject("e").AddComponent<EquipmentCooldownComponent>();
    EXPECT_EQ(equipment.CanUse(), EquipmentCanUseReason::NOT_ACTIVE);
    equipment.Reset();
    EXPECT_EQ(equipment.CanUse(), EquipmentCanUseReason::CAN_USE);
    equipment.IsConsumable = true;
    equipment.N = 1;
    equipment.ConsumeCount = 2;
    // The state is still ACTIVE from the Reset, so the refusal comes from the stock alone: 1 held,
    // 2 needed for one use.
    EXPECT_EQ(equipment.CanUse(), EquipmentCanUseReason::NOT_ENOUGHT);
}

}  // namespace
}  // namespace duskveil
