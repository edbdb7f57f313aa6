// The settings screen through the real game, headless: opened from the lobby's options button,
// its switches tapped, and what they store read back from the store and after a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/AddressOpener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/haptics/HapticsDevice.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITree.h"
#include "engine/ui/Widget.h"
#include "game/data/GameSettings.h"
#include "game/data/StoredKeys.h"
#include "game/frame/BuildState.h"
#include "game/frame/MenuControllers.h"
#include "game/frame/RunningGame.h"
#include "game/services/AppSoundPlayer.h"
#include "game/services/VibroManager.h"
#include "game/ui/screens/LobbyController.h"
#include "game/ui/screens/LobbyViewTemplate.h"
#include "game/ui/screens/SettingsController.h"
#include "game/ui/screens/SettingsToggle.h"
#include "game/ui/screens/SettingsViewTemplate.h"

namespace duskveil {
namespace {

// Counts the vibrations the game asks for instead of playing them. The game creates the device
// through a factory, so the test reads the count through a counter of its own.
class RecordingHaptics : public engine::haptics::HapticsDevice {
  public:
    explicit RecordingHaptics(int* played) : _played(played) {}
    // Claims support, so that a count of zero can be put down to the vibration switch and not to a
    // device that cannot vibrate.
    bool IsSupported() const override { return true; }
    void Play(engine::haptics::HapticType) override { ++*_played; }
    void PlayTransient(float, float) override {}

  private:
    // Points to the test's counter and does not own it, so the count carries on when a restart
    // builds a new device.
    int* _played;
};

// Notes each address it is given and reports success without opening anything, so a test can see
// exactly what the game handed on.
class RecordingOpener : public engine::AddressOpener {
  public:
    explicit RecordingOpener(std::vector<std::string>* opened) : _opened(opened) {}
    bool Open(const std::string& address) override {
        _opened->push_back(address);
        return true;
    }

  private:
    std::vector<std::string>* _opened;
};

// Collects error lines for as long as it lives. The log holds its address from construction to
// destruction, so it must not be copied or moved in between.
struct LogLines {
    LogLines() { id = engine::log::AddSink(&Sink, this); }
    ~LogLines() { engine::log::RemoveSink(id); }
    // Static because the log calls a plain function; the object comes back through the self
    // pointer given to AddSink. The text is copied into a string of its own.
    static void Sink(engine::LogLevel level, std::string_view text, void* self) {
        if (level == engine::LogLevel::Error) {
            static_cast<LogLines*>(self)->errors.emplace_back(text);
        }
    }
    int id;
    std::vector<std::string> errors;
};

struct SettingsScreen : ::testing::Test {
    testing::RunningGame game;
    int haptics = 0;
    std::vector<std::string> opened;

    void Start() {
        // The factories must be set before the game starts. Each run calls them for new devices,
        // which report to the same counter and list.
        game.options.makeHaptics = [this] { return std::make_unique<RecordingHaptics>(&haptics); };
        game.options.makeAddressOpener = [this] { return std::make_unique<RecordingOpener>(&opened); };
        game.Start();
        game.UntilLobby();
    }
    // A new run of the game on the same device.
    void Restart() {
        // The old host is torn down before the new one starts, so the second run can know the
        // switches only from what was stored. The haptics count and the opened addresses are not
        // reset.
        game.host.reset();
        Start();
    }
    SettingsController& Settings() { return *FindMenuController<SettingsController>(); }
    // The widget must exist, as nothing is checked for null. The reference belongs to the current
    // world and must be fetched again after Restart.
    SettingsToggle& Toggle(std::string_view name) {
        return *game.world().Find(name)->GetComponent<SettingsToggle>();
    }
    // A result of -1 means the key was never written, which keeps it apart from 0 for off and 1
    // for on.
    int Stored(std::string_view key) { return game.host->store().GetInt(key, -1); }
    // True only while the sound is still playing, so a test has to let an earlier tap fade before
    // it can expect silence.
    bool TapSounds() { return AppSoundPlayer::Current()->ButtonTap->isPlaying(); }
    void OpenSettings() {
        game.Tap(std::string(LobbyViewTemplate::OptionsButtonName));
        game.Frames(20);  // the panel has slid up
        ASSERT_TRUE(Settings().IsActive());
    }
    // Whether the first object's widget is drawn after every active widget under the second.
    bool DrawnAbove(std::string_view top, std::string_view below) {
        engine::GameObject* root = game.world().Find("UI Root");
        engine::GameObject* over = game.world().Find(top);
        engine::GameObject* under = game.world().Find(below);
        if (root == nullptr || over == nullptr || under == nullptr) {
            ADD_FAILURE() << "missing " << top << " or " << below;
            return false;
        }
        const std::vector<engine::ui::Widget*> order = engine::ui::tree::DrawOrder(*root);
        // Finds the top widget's place in the draw order and the last place taken by the other
        // object's subtree. If the hint fills places 1 and 2 and the toggle is at 3, then 3 > 2
        // and the toggle is above. A top widget missing from the order stays at 0 and gives false.
        std::size_t overAt = 0;
        std::size_t lastUnder = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const engine::GameObject* o = &order[i]->gameObject();
            if (o == over) {
                overAt = i;
            }
            // The climb starts at the widget itself, so the lower object's own widget counts as
            // well as its descendants.
            for (; o != nullptr; o = o->parent()) {
                if (o == under) {
                    lastUnder = i;
                }
            }
        }
        return overAt > lastUnder;
    }
    void CloseSettings() {
        game.Tap(std::string(SettingsViewTemplate::CloseButtonName));
        game.Frames(20);
        ASSERT_FALSE(Settings().IsActive());
    }
};

TEST_F(SettingsScreen, TheSwitchesAreStoredAtOnceKeptAfterARestartAndObeyed) {
    Start();
    OpenSettings();
    EXPECT_TRUE(Toggle(SettingsViewTemplate::SoundToggleName).Value());
    EXPECT_TRUE(Toggle(SettingsViewTemplate::VibrationToggleName).Value());
    EXPECT_FALSE(FindMenuController<LobbyController>()->IsShowed()) << "the lobby makes way";
    EXPECT_TRUE(DrawnAbove(SettingsViewTemplate::SoundToggleName, "TutorialMoveAnim"))
        << "the panel covers the first level's drag hint";
    game.Frames(60);  // the options button's tap has faded

    game.Tap(std::string(SettingsViewTemplate::SoundToggleName));
    EXPECT_EQ(Stored(StoredKeys::SettingsSound), 0);
    EXPECT_FALSE(GameSettings::Current()->IsSound);
    EXPECT_FALSE(Toggle(SettingsViewTemplate::SoundToggleName).Value());
    game.Tap(std::string(SettingsViewTemplate::VibrationToggleName));
    EXPECT_EQ(Stored(StoredKeys::SettingsVibration), 0);
    EXPECT_FALSE(TapSounds()) << "no tap sound on this screen";

    CloseSettings();
    EXPECT_TRUE(FindMenuController<LobbyController>()->IsShowed());
    game.Frames(40);
    game.Tap(std::string(LobbyViewTemplate::OptionsButtonName));
    EXPECT_FALSE(TapSounds()) << "the sound is off: the lobby's button is silent now";
    // Called directly, so the switch is tested without having to play a fight.
    VibroManager::Play(HapticKind::MediumImpact);  // what the hero's blow plays
    EXPECT_EQ(haptics, 0) << "vibration is off";

    Restart();
    // Checked before the settings screen is opened: the stored values must already apply from the
    // start of the run.
    EXPECT_FALSE(GameSettings::Current()->IsSound);
    EXPECT_FALSE(GameSettings::Current()->IsVibration);
    OpenSettings();
    SettingsToggle& sound = Toggle(SettingsViewTemplate::SoundToggleName);
    EXPECT_FALSE(sound.Value());
    EXPECT_EQ(sound.background->color(), sound.GetState(SettingsToggle::State::Off).color)
        << "shown as stored, without animation";
    EXPECT_EQ(sound.icon->spriteName(), sound.GetState(SettingsToggle::State::Off).iconSprite);

    game.Tap(std::string(SettingsViewTemplate::SoundToggleName));
    game.Tap(std::string(SettingsViewTemplate::VibrationToggleName));
    EXPECT_EQ(Stored(StoredKeys::SettingsSound), 1);
    EXPECT_EQ(Stored(StoredKeys::SettingsVibration), 1);
    CloseSettings();
    game.Frames(40);
    game.Tap(std::string(LobbyViewTemplate::OptionsButtonName));
    EXPECT_TRUE(TapSounds()) << "sound is back";
    VibroManager::Play(HapticKind::MediumImpact);
    // The counter has run since the first start, so exactly one also means that nothing vibrated
    // earlier in either run.
    EXPECT_EQ(haptics, 1) << "vibration is back";
}

TEST_F(SettingsScreen, ThePrivacyButtonOpensOnlyTheWebAddressOfTheSettingsAndTheVersionShows) {
    Start();
    OpenSettings();
    game.Tap(std::string(SettingsViewTemplate::PrivacyButtonName));
    // Comparing the whole list also proves that a single tap opened a single address.
    EXPECT_EQ(opened, (std::vector<std::string>{GameSettings::Current()->PrivacyPoliceURL}));
    EXPECT_TRUE(engine::AddressOpener::IsWebAddress(opened.front()));

    // Created after the first tap, so that only errors from the refused address are counted.
    LogLines log;
    GameSettings::Current()->PrivacyPoliceURL = "file:///etc/passwd";
    game.Tap(std::string(SettingsViewTemplate::PrivacyButtonName));
    EXPECT_EQ(opened.size(), 1u) << "nothing but a web address is handed on";
    EXPECT_EQ(log.errors.size(), 1u);

    const auto* version = Settings().View()->lblVersion.Get();
    ASSERT_NE(version, nullptr);
    // Built from the same build state the screen should show: version 1.2 with build 34 reads "Ver
    // 1.2 (build 34)".
    EXPECT_EQ(version->text(), "Ver " + BuildState::ApplicationVersion() + " (build " +
                                   BuildState::Current().buildVersion + ")");
    EXPECT_TRUE(version->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace duskveil
