/*
 * Drives the vibration manager with a recording device in place of real hardware and checks what
 * reaches it. A request passes three gates before it plays: the component's own switch, the
 * player's vibration setting and the device support read on the first frame. Start therefore
 * initializes the settings, adds the manager and runs one frame before a test asks for haptics.
 */
#include "game/services/VibroManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/haptics/HapticsDevice.h"
#include "engine/prefs/Preferences.h"
#include "game/data/DataLoadSave.h"
#include "game/data/GameSettings.h"

namespace duskveil {
namespace {

// Records what it is asked to play and does not check supported itself, so an empty list proves
// that the manager held the request back.
class RecordingHaptics : public engine::haptics::HapticsDevice {
  public:
    bool supported = true;
    std::vector<engine::haptics::HapticType> played;
    int transients = 0;

    bool IsSupported() const override { return supported; }
    void Play(engine::haptics::HapticType type) override { played.push_back(type); }
    void PlayTransient(float, float) override { ++transients; }
};

class VibroManagerTest : public ::testing::Test {
  protected:
    std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenInMemory();
    DataLoadSave store{*prefs};
    engine::World world;
    RecordingHaptics device;
    // Declared after store and world because its initializer uses both; members are built in
    // declaration order.
    GameSettings& settings =
        world.CreateObject("GameSettings").AddComponent<GameSettings>(store, PlayerDataContent{});

    VibroManager& Start() {
        settings.Init();
        auto& vibro = world.CreateObject("VibroManager").AddComponent<VibroManager>(device);
        world.Frame(1.0f / 60.0f);  // it takes the device's support on its first frame
        return vibro;
    }
};

TEST_F(VibroManagerTest, PlaysTheKindOfTheSameNameOnceStarted) {
    VibroManager::Play(HapticKind::MediumImpact);  // before any manager: nothing, no crash
    VibroManager& vibro = Start();
    EXPECT_EQ(VibroManager::Current(), &vibro);
    VibroManager::Play(HapticKind::MediumImpact);
    vibro.Haptic(HapticKind::Soft);
    vibro.TransientHaptic(0.5f, 0.5f);
    // The list keeps call order, and the transient is counted apart from it, so it adds no third
    // entry.
    EXPECT_EQ(device.played,
              (std::vector{engine::haptics::HapticType::MediumImpact, engine::haptics::HapticType::Soft}));
    EXPECT_EQ(device.transients, 1);
}

TEST_F(VibroManagerTest, TheVibrationSettingOffPlaysNothing) {
    VibroManager& vibro = Start();
    settings.SetVibration(false);
    vibro.Haptic(HapticKind::HeavyImpact);
    vibro.TransientHaptic(1.0f, 1.0f);
    EXPECT_TRUE(device.played.empty());
    EXPECT_EQ(device.transients, 0);
    // The setting is consulted at each request, so no restart is needed. A size of 1 also shows
    // that the request refused earlier was dropped and not kept for later.
    settings.SetVibration(true);
    vibro.Haptic(HapticKind::HeavyImpact);
    EXPECT_EQ(device.played.size(), 1u);
}

TEST_F(VibroManagerTest, NoDeviceOrSwitchedOffPlaysNothing) {
    device.supported = false;
    VibroManager& vibro = Start();
    EXPECT_FALSE(vibro.IsSupported());
    vibro.Haptic(HapticKind::Success);
    device.supported = true;  // support is taken once, at the start
    vibro.Haptic(HapticKind::Success);
    EXPECT_TRUE(device.played.empty());
}

TEST_F(VibroManagerTest, TheSwitchOfTheComponentTurnsItOff) {
    VibroManager& vibro = Start();
    // Set after the first frame with support present and the setting left alone, so the switch by
    // itself must silence the manager.
    vibro.isActive = false;
    vibro.Haptic(HapticKind::Success);
    EXPECT_TRUE(device.played.empty());
}

}  // namespace
}  // namespace duskveil
