/*
 * Plays the game's sounds through a live player component on a silent mixer and checks which audio
 * sources start, with what clip, pitch and volume. The fixture builds settings and player afresh
 * for each test; the tests then call the player directly or click a UI button, and read the effect
 * back from the sources' own state. One table runs a case per sound name, and the other tests each
 * follow one rule, such as the sound setting or the mute for ads. Time moves only through
 * world.Frame, so calls without it in between fall into the same frame.
 */
#include "game/services/AppSoundPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "game/data/DataLoadSave.h"
#include "game/data/GameSettings.h"
#include "game/data/PlayerDataFixture.h"
#include "game/services/GameSounds.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {
namespace {

// The sound player with the game's own sounds, on a silent mixer, and the player's settings.
class SoundPlayerTest : public ::testing::Test {
  protected:
    // Members are built from top to bottom and later ones need earlier ones: the store takes
    // prefs, the settings take the store, and the mixer is in the world before the player is
    // added. They are destroyed in reverse, so the world and its components go before the store
    // and prefs.
    std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenInMemory();
    DataLoadSave store{*prefs};
    engine::World world;
    engine::AudioSystem& mixer = world.AddService<engine::AudioSystem>(engine::AudioOptions{.silent = true});
    GameSettings& settings =
        world.CreateObject("GameSettings").AddComponent<GameSettings>(store, PlayerDataContent{});
    AppSoundPlayer& player = world.CreateObject("AppSoundPlayer").AddComponent<AppSoundPlayer>();

    void SetUp() override {
        settings.Init();
        player.BuildSources();
    }
    // Looks through every audio source in the world rather than the player's own fields, so a
    // source started by mistake is caught as well.
    std::vector<engine::AudioSource*> PlayingSources() {
        std::vector<engine::AudioSource*> playing;
        for (engine::AudioSource* source : world.FindObjectsOfType<engine::AudioSource>()) {
            if (source->isPlaying()) {
                playing.push_back(source);
            }
        }
        return playing;
    }
    void StopAll() {
        for (engine::AudioSource* source : world.FindObjectsOfType<engine::AudioSource>()) {
            source->Stop();
        }
    }
};

struct SoundCase {
    SoundName name;
    const char* source;  // nullptr: nothing plays
};

class SoundTable : public SoundPlayerTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundTable, PlaysTheNamedSourceAndOnlyIt) {
    const SoundCase& c = GetParam();
    player.PlaySound(c.name);
    const std::vector<engine::AudioSource*> playing = PlayingSources();
    // A sound without a source must also give nullptr from SourceOf. The early return keeps these
    // cases away from playing[0] below, which does not exist for them.
    if (c.source == nullptr) {
        EXPECT_TRUE(playing.empty());
        EXPECT_EQ(player.SourceOf(c.name), nullptr);
        return;
    }
    // This has to be an ASSERT: with an empty list the next line would read past its end. The same
    // goes for the clip check before length().
    ASSERT_EQ(playing.size(), 1u);
    // The source is recognised by the name of its game object, so renaming that object breaks the
    // table. For example, SoundName::Win must leave "WinSound" as the one entry in the list.
    EXPECT_EQ(playing[0]->gameObject().name(), c.source);
    ASSERT_NE(playing[0]->clip(), nullptr);
    EXPECT_GT(playing[0]->clip()->length(), 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    EverySoundName, SoundTable,
    ::testing::Values(
        SoundCase{SoundName::Kill, "KillSound"}, SoundCase{SoundName::Win, "WinSound"},
        SoundCase{SoundName::Lose, "LoseSound"}, SoundCase{SoundName::Reveal, "RevealSound"},
        SoundCase{SoundName::Lift, "LiftSound"}, SoundCase{SoundName::ShootPistol, "ShootPistol"},
        SoundCase{SoundName::ShootRifle, "ShootRifle"}, SoundCase{SoundName::ShootUzi, "ShootUzi"},
        SoundCase{SoundName::MeleeAttack, "MeleeAttack"}, SoundCase{SoundName::LaserPrepare, nullptr},
        SoundCase{SoundName::LaserWorking, nullptr}, SoundCase{SoundName::ButtonTap, "ButtonTap"},
        SoundCase{SoundName::SpikesMoveUp, nullptr}, SoundCase{SoundName::SpikesMoveDown, nullptr}),
    [](const ::testing::TestParamInfo<SoundCase>& info) { return std::string(ToName(info.param.name)); });

// The clips are made on a worker while the game starts; each must reach its own source, the
// walk loop too, which only ever plays through its switch.
TEST_F(SoundPlayerTest, EverySourceGetsItsOwnClipFromTheWorker) {
    player.AttachClips();
    // Each pair holds a pointer to one of the player's Ref fields, which is why the loop
    // dereferences twice, as in (*source)->clip(). A new sound needs its own pair here, or a
    // mixed-up clip would go unnoticed.
    const std::pair<engine::Ref<engine::AudioSource>*, std::string_view> expected[] = {
        {&player.KillSound, GameSounds::BodyFall},     {&player.WalkSound, GameSounds::Footsteps},
        {&player.WinSound, GameSounds::WinJingle},     {&player.LoseSound, GameSounds::LoseSting},
        {&player.RevealSound, GameSounds::ChestChime}, {&player.ButtonTap, GameSounds::ButtonTap},
        {&player.LiftSound, GameSounds::Lift},         {&player.ShootPistol, GameSounds::Pistol},
        {&player.ShootRifle, GameSounds::Rifle},       {&player.ShootUzi, GameSounds::Uzi},
        {&player.MeleeAttack, GameSounds::BladeSwish},
    };
    for (const auto& [source, sound] : expected) {
        ASSERT_NE((*source)->clip(), nullptr) << sound;
        EXPECT_EQ((*source)->clip()->name(), sound);
    }
    EXPECT_TRUE(player.WalkSound->loop());
}

// With both spreads set to 10, the allowed pitches lie 0.1 either side of 1.0 for the rifle and
// 0.1 either side of 1.3 for the Uzi.
TEST_F(SoundPlayerTest, RifleAndUziPitchesSpreadWithinTheirRanges) {
    player.RifleRandomPitch = 10.0f;
    player.UziRandomPitch = 10.0f;
    // The lows start above and the highs below any allowed pitch, so the first shot replaces all
    // four.
    float rifleLow = 9.0f, rifleHigh = 0.0f, uziLow = 9.0f, uziHigh = 0.0f;
    for (int i = 0; i < 300; ++i) {
        world.Frame(1.0f / 60.0f);  // one shot a frame: a second start in the same frame is dropped
        player.PlaySound(SoundName::ShootRifle);
        player.PlaySound(SoundName::ShootUzi);
        rifleLow = std::min(rifleLow, player.ShootRifle->pitch());
        rifleHigh = std::max(rifleHigh, player.ShootRifle->pitch());
        uziLow = std::min(uziLow, player.ShootUzi->pitch());
        uziHigh = std::max(uziHigh, player.ShootUzi->pitch());
    }
    EXPECT_GE(rifleLow, 0.9f);
    EXPECT_LE(rifleHigh, 1.1f);
    EXPECT_GE(uziLow, 1.2f);
    EXPECT_LE(uziHigh, 1.4f);
    // The allowed range is 0.2 wide, so more than 0.15 asks the 300 shots to cover over three
    // quarters of it. A fixed pitch would give 0.
    EXPECT_GT(rifleHigh - rifleLow, 0.15f) << "the spread is used, not a fixed pitch";
    EXPECT_GT(uziHigh - uziLow, 0.15f);
    player.PlaySound(SoundName::ShootPistol);
    EXPECT_EQ(player.ShootPistol->pitch(), 1.0f) << "the pistol has no spread";
}

// The pitch shows whether a start went through: an accepted rifle shot draws a new one, so an
// unchanged value after 20 more calls means that all of them were dropped. The last check needs a
// non-zero default spread, since this test sets none, and two draws that differ.
TEST_F(SoundPlayerTest, ASecondStartInTheSameFrameIsDropped) {
    player.PlaySound(SoundName::ShootRifle);
    const float pitch = player.ShootRifle->pitch();
    for (int i = 0; i < 20; ++i) {
        player.PlaySound(SoundName::ShootRifle);
    }
    EXPECT_EQ(player.ShootRifle->pitch(), pitch);
    world.Frame(1.0f / 60.0f);
    player.PlaySound(SoundName::ShootRifle);
    EXPECT_NE(player.ShootRifle->pitch(), pitch);
}

// Muting is a state and not a count, so a single unmute undoes two mutes. The exact zero also
// matters: -280 dB converted to an amplitude is 10^(-14), small but not 0, so the mixer has to
// treat such a level as full silence.
TEST_F(SoundPlayerTest, MutingTwiceThenUnmutingOnceRestoresFullVolume) {
    player.MuteAllSoundsForAds(true);
    player.MuteAllSoundsForAds(true);
    EXPECT_EQ(mixer.masterVolumeDb(), -280.0f);
    EXPECT_EQ(mixer.masterVolume(), 0.0f);
    player.MuteAllSoundsForAds(false);
    EXPECT_EQ(mixer.masterVolumeDb(), 0.0f);
    EXPECT_EQ(mixer.masterVolume(), 1.0f);
}

TEST_F(SoundPlayerTest, WithTheSettingOffNothingStartsWhileARunningWalkLoopKeepsOn) {
    player.PlayWalkSoundBool(true);
    ASSERT_TRUE(player.WalkSound->isPlaying());
    settings.SetSound(false);
    player.PlaySound(SoundName::Win);
    player.PlaySound(SoundName::ButtonTap);
    EXPECT_FALSE(player.WinSound->isPlaying());
    EXPECT_FALSE(player.ButtonTap->isPlaying());
    // With the setting off, the request to stop is ignored just like a request to start. The same
    // call works below once the setting is on again.
    player.PlayWalkSoundBool(false);
    EXPECT_TRUE(player.WalkSound->isPlaying()) << "the loop only stops once the setting is back";
    settings.SetSound(true);
    player.PlayWalkSoundBool(false);
    EXPECT_FALSE(player.WalkSound->isPlaying());
}

// All four sounds start in the same frame, which also shows that the limit of one start per frame
// holds for each source separately. Kill is the control: it must outlive the call that ends the
// other three.
TEST_F(SoundPlayerTest, ANewLevelStopsTheLevelEndSoundsOnly) {
    for (SoundName name : {SoundName::Win, SoundName::Lose, SoundName::Reveal, SoundName::Kill}) {
        player.PlaySound(name);
    }
    player.StopStartLevelSounds();
    EXPECT_FALSE(player.WinSound->isPlaying());
    EXPECT_FALSE(player.LoseSound->isPlaying());
    EXPECT_FALSE(player.RevealSound->isPlaying());
    EXPECT_TRUE(player.KillSound->isPlaying());
}

TEST_F(SoundPlayerTest, EveryButtonTapSoundsUnlessTheButtonHasItsOwnSound) {
    // The button is not handed the player, so the tap has to find it by itself.
    auto& button = world.CreateObject("Button").AddComponent<UIButtonTrigger>();
    button.OnClick();
    EXPECT_TRUE(player.ButtonTap->isPlaying());
    StopAll();
    button.isTapSound = false;
    button.OnClick();
    EXPECT_FALSE(player.ButtonTap->isPlaying());
    StopAll();
    button.isTapSound = true;
    button.SetIsDisabled(true);
    button.OnClick();
    EXPECT_FALSE(player.ButtonTap->isPlaying()) << "a disabled button does nothing";
}

TEST_F(SoundPlayerTest, ASecondPlayerIsAnErrorAndTheFirstStaysCurrent) {
    // The capture must exist before the second player is added. No frame runs afterwards, so the
    // error has to be logged while the component is being added.
    testing::LogCapture log;
    world.CreateObject("Another").AddComponent<AppSoundPlayer>();
    EXPECT_EQ(log.Errors({"Sound player: should be only one instance"}), 1);
    EXPECT_EQ(AppSoundPlayer::Current(), &player);
}

}  // namespace
}  // namespace duskveil
