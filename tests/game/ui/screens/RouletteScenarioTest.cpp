/*
 * Scenario tests that seed the store with a level and held bonuses, start the game headless and
 * play the ability roulette by touch. A test opens the screen, waits until the reels rest, takes
 * reels by kind and presses Play or Spin again. The result is then checked in the screen's chosen
 * list, the stored bonus strings, the analytics log and the hero or weapon in play. The order of
 * the kinds across the reels is not relied on, so reels are looked up by kind and offers are
 * compared sorted. The store has to be seeded before the game starts, and a reel's symbol or title
 * means something only after the wait.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "LevelLoopFixture.h"
#include "engine/core/Transform.h"
#include "game/gameplay/enemies/EyeDetector.h"
#include "game/gameplay/hero/AbilityToBox.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/ui/screens/FlyingPopupController.h"
#include "game/ui/screens/HorizontalAbilitiesController.h"
#include "game/ui/screens/HorizontalAbilitiesViewTemplate.h"
#include "game/ui/screens/HorizontalRouletteView.h"
#include "game/ui/screens/HorizontalSlotView.h"
#include "game/ui/screens/InGameController.h"
#include "game/ui/screens/RateUsViewTemplate.h"
#include "game/ui/screens/UnlockSkinViewTemplate.h"

namespace duskveil {
namespace {

using Kinds = std::vector<AbilitySlotKind>;
using testing::LevelLoopFixture;

constexpr std::string_view kPlay = HorizontalAbilitiesViewTemplate::PlayButtonName;
constexpr std::string_view kReroll = HorizontalAbilitiesViewTemplate::RerollButtonName;

// The ability roulette through the real game: the first touch on a roulette level opens it, the
// reels are tapped as a player taps them, and the choice is read back from the store and from
// the hero who plays with it.
struct Roulette : LevelLoopFixture {
    // Left empty so that no game starts before the test has seeded its store. Each test therefore
    // calls StartBefore or StartWith before it uses the world, the host or a screen.
    void SetUp() override {}

    // A player about to play `level`, holding the bonuses stored under their keys ("" for none).
    void StartBefore(int level, std::string weapon = "", std::string abilities = "") {
        StartWith([=](engine::Preferences& prefs) {
            prefs.SetInt(StoredKeys::CurrentLevel, level);
            // An empty argument leaves its key absent instead of storing a blank value, and the
            // first test's HasKey check on the weapon key depends on that.
            if (!weapon.empty()) {
                prefs.SetString(StoredKeys::RouletteBonusWeapon, weapon);
            }
            if (!abilities.empty()) {
                prefs.SetString(StoredKeys::RouletteBonusAbilities, abilities);
            }
        });
    }

    // This hides the fixture's Screen template of the same name, so other screens have to be
    // reached as LevelLoopFixture::Screen<T>().
    HorizontalAbilitiesController& Screen() {
        return *LevelLoopFixture::Screen<HorizontalAbilitiesController>();
    }
    HorizontalRouletteView& Reels() { return *Screen().View()->rouletteRef; }

    // The first touch opens the roulette; then until every reel on screen has stopped and shows
    // its title.
    void OpenAndWaitForTheReels() {
        TouchAt(ScreenPoint(0.5f, 0.7f));
        // A failed ASSERT returns from this helper only. The test that called it carries on, so
        // its later failures may just follow from this one.
        ASSERT_EQ(State(), GameState::EquipmnetChoose);
        ASSERT_TRUE(Screen().IsActive());
        WaitForTheReels();
    }
    void WaitForTheReels() {
        // A fixed wait comes first, then at most 180 single frames, ending as soon as the reels
        // rest. The check is repeated after the loop so that running out of frames fails the test
        // instead of passing unnoticed.
        Run(0.6f);
        for (int i = 0; i < 60 * 3 && !Stopped(); ++i) {
            Frames(1);
        }
        ASSERT_TRUE(Stopped()) << "the reels never stopped";
        Run(0.3f);  // the titles and Spin again have faded in
    }
    bool Stopped() {
        const auto reels = Reels().ShownSlots();
        // Both conditions are needed: the view has finished its spin, and each shown reel has its
        // title up. With no reels shown, all_of is true and the spin flag alone decides.
        return !Reels().IsSpinning() && std::all_of(reels.begin(), reels.end(),
                                                    [](HorizontalSlotView* r) { return r->IsTitleShown(); });
    }
    Kinds Shown() {
        Kinds kinds;
        for (HorizontalSlotView* reel : Reels().ShownSlots()) {
            kinds.push_back(reel->Kind());
        }
        return kinds;
    }
    // Takes its own copy, so the caller's list keeps its reel order. Expected lists compared with
    // the result must be written in the enum's order, as in Coins, Speed, Pistol.
    static Kinds Sorted(Kinds kinds) {
        std::sort(kinds.begin(), kinds.end());
        return kinds;
    }
    // The drawn symbol resting in the middle of a reel's window.
    static std::string RestingSymbol(const HorizontalSlotView& reel) {
        for (const SpriteItem& symbol : reel.Symbols()) {
            // Unused symbols are skipped. A used one counts as resting when its local y lies
            // within one unit of the reel's scroll offset: with an offset of 240, a symbol at
            // 240.4 matches and one at 241.5 does not. If none lines up the result is empty, and
            // the comparison with a sprite name fails.
            if (symbol.IsUsed() &&
                std::abs(symbol.sprite->transform().localPosition().y - reel.scrollOffset) < 1.0f) {
                return symbol.sprite->spriteName();
            }
        }
        return "";
    }
    // Gives null when the kind is not on offer. Tests that dereference the result directly first
    // assert which kinds are shown.
    HorizontalSlotView* ReelOf(AbilitySlotKind kind) {
        for (HorizontalSlotView* reel : Reels().ShownSlots()) {
            if (reel->Kind() == kind) {
                return reel;
            }
        }
        return nullptr;
    }
    void TakeReel(AbilitySlotKind kind) {
        HorizontalSlotView* reel = ReelOf(kind);
        ASSERT_NE(reel, nullptr) << ToName(kind) << " is not on a reel";
        // Tap finds its target by name, so the reel's object name is handed over, whichever
        // position the kind landed in.
        Tap(reel->gameObject().name());
    }
    // Turns fractions of the screen into pixels, so that touches do not depend on the resolution:
    // on a 1000 by 2000 screen, (0.5, 0.7) gives (500, 1400).
    glm::vec2 ScreenPoint(float x, float y) {
        auto* screen = World().GetService<engine::Screen>();
        return {screen->width() * x, screen->height() * y};
    }
    std::string Stored(std::string_view key) { return host->store().GetString(key); }
    // Whether the world's bonuses hold what a kind gives.
    static bool Holds(AbilitySlotKind kind) {
        // Reads the live bonuses the game is using, not the stored strings, which the tests check
        // separately.
        const RouletteBonusData& bonuses = GameData::Current()->UserGameProgressData.RouletteBonusData;
        const auto ability = [&](RouletteAbilityBonusType type) {
            return std::any_of(bonuses.AbilityBonusList.begin(), bonuses.AbilityBonusList.end(),
                               [type](const RouletteAbilityBonus& b) { return b.AbilityType == type; });
        };
        const auto weapon = [&](HeroWeaponName name) {
            // The weapon bonus may be unset, so it is tested before it is read. The match is
            // exact: holding the Uzi does not count as holding the pistol.
            return bonuses.WeaponBonus && bonuses.WeaponBonus->WeaponName == name;
        };
        // A new kind needs its own case here. Without one it falls through to false and looks as
        // if it were never held.
        switch (kind) {
            case AbilitySlotKind::Coins:
                return ability(RouletteAbilityBonusType::MONEY_BONUS);
            case AbilitySlotKind::Stealth:
                return ability(RouletteAbilityBonusType::STEALTH);
            case AbilitySlotKind::Speed:
                return ability(RouletteAbilityBonusType::SPEED_BONUS);
            case AbilitySlotKind::Pistol:
                return weapon(HeroWeaponName::R_PISTOL);
            case AbilitySlotKind::Uzi:
                return weapon(HeroWeaponName::R_UZI);
            case AbilitySlotKind::Ak47:
                return weapon(HeroWeaponName::R_AK47);
        }
        return false;
    }
    // Looked up again on each call, so it finds the current hero after a restart as well.
    HeroController& Hero() { return *World().FindObjectOfType<HeroController>(); }
    bool ToastShowing() { return LevelLoopFixture::Screen<FlyingPopupController>()->IsShowing(); }
    std::string EventLog() {
        // The file is read from the start on each call. If it does not exist the text is empty,
        // and Logged then answers false.
        std::ifstream in(dataDir / "analytics" / "events.jsonl");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Logged(const std::string& designEvent) {
        // The closing quote is part of the search, so an event whose name merely begins with the
        // wanted text does not match.
        return EventLog().find("\"designEvent\":\"" + designEvent + "\"") != std::string::npos;
    }
};

TEST_F(Roulette, BeforeLevelFourTheBoxAloneIsTakenAndTheHeroHidesInIt) {
    StartBefore(4);
    OpenAndWaitForTheReels();
    ASSERT_EQ(Shown(), Kinds{AbilitySlotKind::Stealth});
    EXPECT_NEAR(Reels().ShownSlots().front()->transform().localPosition().x, 0.0f, 1e-3f)
        << "one reel, centred";
    EXPECT_EQ(RestingSymbol(*Reels().ShownSlots().front()), "ability_stealth");
    EXPECT_TRUE(Reels().ShownSlots().front()->IsSelected()) << "taken as the free pick by itself";
    EXPECT_EQ(Screen().Chosen(), Kinds{AbilitySlotKind::Stealth});
    EXPECT_TRUE(IsShown(kPlay));
    EXPECT_FALSE(IsShown(kReroll)) << "no spin again before level 4";
    EXPECT_EQ(Stored("ABILITY_STEALTH"), R"({"currentPoints":3,"isClaimed":true})")
        << "the box is unlocked outright";
    EXPECT_TRUE(Logged("FreeBonus:itemStealth"));

    glm::vec2 play;
    // The centre is taken while Play is still on screen, because WidgetCentre fails for a hidden
    // widget and the thumb needs this spot after the tap.
    ASSERT_TRUE(testing::WidgetCentre(World(), kPlay, &play));
    Tap(kPlay);
    EXPECT_EQ(State(), GameState::Gameplay);
    EXPECT_EQ(Stored(StoredKeys::RouletteBonusAbilities), "ABILITY:STEALTH:1");
    EXPECT_FALSE(host->store().HasKey(StoredKeys::RouletteBonusWeapon));
    EXPECT_EQ(host->store().GetInt(StoredKeys::RouletteLastLevelChoosed, 0), 4);
    ASSERT_TRUE(Hero().AbilityToBox->IsEnabled());

    // The thumb goes straight back down where Play was, on the stick beneath the screen that is
    // still fading out: a step, and a stand turns the hero into the box.
    const glm::vec3 start = Hero().transform().position();
    auto* input = World().GetService<engine::TouchInput>();
    // The finger is driven by separate down, move and up events, because it has to stay down while
    // frames pass for the stick to move the hero.
    input->PointerDown(1, play);
    Frames(2);
    // ScreenPoint(1, 1).x is the full width, so the thumb moves left by a twentieth of it: 50
    // pixels on a screen 1000 wide.
    input->PointerMove(1, play + glm::vec2(-0.05f * ScreenPoint(1.0f, 1.0f).x, 0.0f));
    Frames(12);
    EXPECT_GT(glm::length(Hero().transform().position() - start), 0.1f) << "the stick took the thumb";
    input->PointerUp(1, play);
    Frames(10);
    EXPECT_TRUE(Hero().IsTransparent()) << "hidden in the box";
    EXPECT_EQ(Hero().AbilityToBox->State(), EquipmentState::USING);
    Run(0.3f);
    EXPECT_FALSE(Screen().IsActive());

    // The choice outlives the run: the same level is played again without the roulette.
    Restart();
    EXPECT_EQ(Stored(StoredKeys::RouletteBonusAbilities), "ABILITY:STEALTH:1");
    TouchAt(ScreenPoint(0.5f, 0.7f));
    EXPECT_EQ(State(), GameState::Gameplay) << "the roulette was already used on this level";
    EXPECT_TRUE(Hero().AbilityToBox->IsEnabled());
}

TEST_F(Roulette, BeforeLevelEightOneReelIsFreeAndAnotherCostsAVideoAndTheHeroPlaysWithBoth) {
    StartBefore(8, "", "ABILITY:STEALTH:1");
    OpenAndWaitForTheReels();
    ASSERT_EQ(Sorted(Shown()),
              (Kinds{AbilitySlotKind::Coins, AbilitySlotKind::Speed, AbilitySlotKind::Pistol}))
        << "the box is held, so the offer is the pistol, coins and speed";
    EXPECT_EQ(RestingSymbol(*ReelOf(AbilitySlotKind::Speed)), "bonus_speed") << "each reel stops on its kind";
    EXPECT_EQ(RestingSymbol(*ReelOf(AbilitySlotKind::Coins)), "coin");
    EXPECT_TRUE(IsShown(kReroll));
    EXPECT_FALSE(IsShown(kPlay)) << "nothing taken yet";

    TakeReel(AbilitySlotKind::Pistol);
    EXPECT_EQ(Screen().Chosen(), Kinds{AbilitySlotKind::Pistol});
    EXPECT_TRUE(Logged("FreeBonus:itemPistol"));
    // The choice is checked straight after the tap, but Play and the video marks only after this
    // short run.
    Run(0.3f);
    EXPECT_TRUE(IsShown(kPlay));
    EXPECT_FALSE(ReelOf(AbilitySlotKind::Pistol)->IsAdShown());
    EXPECT_TRUE(ReelOf(AbilitySlotKind::Speed)->IsAdShown()) << "a second reel costs a video";

    TakeReel(AbilitySlotKind::Speed);  // no video yet: nothing happens
    // A reel tapped without a video stays quiet, unlike Spin again, which raises the toast in the
    // next test.
    EXPECT_FALSE(ToastShowing());
    EXPECT_TRUE(ads->shownPlacements.empty());
    EXPECT_EQ(Screen().Chosen(), Kinds{AbilitySlotKind::Pistol});

    ads->SetAvailable(true);
    TakeReel(AbilitySlotKind::Speed);
    Run(0.3f);
    // While the video runs the second reel is still pending, and both buttons are away until
    // FinishVideo reports back.
    ASSERT_TRUE(ads->IsShowing());
    EXPECT_EQ(ads->shownPlacements.back(), "RouletteUnlock");
    EXPECT_FALSE(IsShown(kPlay));
    EXPECT_FALSE(IsShown(kReroll));
    ads->FinishVideo(true);
    Run(0.3f);
    // Chosen keeps the order in which the reels were taken, so this list is compared without
    // sorting.
    EXPECT_EQ(Screen().Chosen(), (Kinds{AbilitySlotKind::Pistol, AbilitySlotKind::Speed}));
    EXPECT_TRUE(ReelOf(AbilitySlotKind::Speed)->IsSelected());
    EXPECT_TRUE(Logged("RvBonus:itemSpeed"));
    EXPECT_TRUE(IsShown(kPlay));
    EXPECT_FALSE(IsShown(kReroll)) << "no spin again once a pick was paid for";

    Tap(kPlay);
    ASSERT_EQ(State(), GameState::Gameplay);
    EXPECT_EQ(Stored(StoredKeys::RouletteBonusWeapon), "RANGE_WEAPON:R_PISTOL:1");
    // The new ability is added behind the one already held, with a semicolon between them, while
    // the weapon goes under a key of its own.
    EXPECT_EQ(Stored(StoredKeys::RouletteBonusAbilities), "ABILITY:STEALTH:1;ABILITY:SPEED_BONUS:1");
    EXPECT_EQ(host->store().GetInt(StoredKeys::RouletteLastLevelChoosed, 0), 8);
    const WeaponModel* weapon = GameData::Current()->BattleSessionData.WeaponName();
    EXPECT_EQ(weapon->ItemName(), "WEAPON_RANGE_PISTOL");
    EXPECT_EQ(weapon->weaponType, WeaponType::RANGE);
    EXPECT_FLOAT_EQ(Hero().EyeDetector->viewRadius, HeroController::EYE_RANGE_SHOOT) << "the pistol's reach";
    // The expected speed comes from the settings, so tuning does not break the test: a move speed
    // of 5 and a factor of 1.2 would have to give 6.
    EXPECT_FLOAT_EQ(Hero().CurrentMoveSpeed,
                    Hero().MoveSpeed * GameSettings::Current()->AbilitySettings.SpeedUpKoef);
    EXPECT_TRUE(Hero().AbilityToBox->IsEnabled()) << "the box held from before stays";
}

TEST_F(Roulette, ASpinAgainForAVideoDropsWhatWasTakenAndWithoutAVideoStaysOnOffer) {
    StartBefore(8);
    OpenAndWaitForTheReels();
    // This offer is not pinned to particular kinds; the test takes whatever the first reel shows
    // and remembers it for the check at the end.
    const Kinds first = Shown();
    ASSERT_EQ(first.size(), 3u);
    TakeReel(first[0]);
    ASSERT_EQ(Screen().Chosen(), Kinds{first[0]});

    Tap(kReroll);  // no video yet
    EXPECT_TRUE(ToastShowing());
    EXPECT_TRUE(IsShown(kReroll));
    EXPECT_TRUE(Screen().View()->IsRerollArmed()) << "the button still works";
    EXPECT_TRUE(ads->shownPlacements.empty());

    ads->SetAvailable(true);
    Tap(kReroll);
    Run(0.3f);
    ASSERT_TRUE(ads->IsShowing());
    EXPECT_EQ(ads->shownPlacements.back(), "RouletteReroll");
    ads->FinishVideo(true);
    // No frames are run in between: the pick has to be gone as soon as the video ends, before the
    // reels stop again.
    EXPECT_TRUE(Screen().Chosen().empty()) << "the free pick is dropped";
    EXPECT_FALSE(Screen().View()->IsPlayArmed());
    WaitForTheReels();
    for (HorizontalSlotView* reel : Reels().ShownSlots()) {
        EXPECT_FALSE(reel->IsSelected());
    }
    EXPECT_TRUE(IsShown(kReroll));
    EXPECT_FALSE(IsShown(kPlay));

    // Something other than the coins this time, so nothing pays out.
    const Kinds second = Shown();
    const auto notCoins = std::find_if(second.begin(), second.end(),
                                       [](AbilitySlotKind k) { return k != AbilitySlotKind::Coins; });
    TakeReel(*notCoins);
    Run(0.3f);
    Tap(kPlay);
    ASSERT_EQ(State(), GameState::Gameplay);
    // Gives a payout time to arrive, so that the zero coins checked below mean something.
    Run(1.0f);
    EXPECT_TRUE(Holds(*notCoins));
    // The second offer may bring the same kind back, and then holding it is right. If Speed was
    // taken both times, only the check that it is held applies.
    if (*notCoins != first[0]) {
        EXPECT_FALSE(Holds(first[0])) << "the pick before the spin again is not stored";
    }
    // This also covers a first pick of coins: once dropped by the spin again, they must not be
    // paid.
    EXPECT_EQ(StoredCoins(), 0);
}

// With the box held and the ranged line finished only coins and speed are left: two reels,
// centred, and the third stays away.
TEST_F(Roulette, WithTwoKindsLeftTwoReelsShowAndTheCoinsArePaid) {
    StartBefore(8, "RANGE_WEAPON:R_AK47:3", "ABILITY:STEALTH:1");
    OpenAndWaitForTheReels();
    ASSERT_EQ(Sorted(Shown()), (Kinds{AbilitySlotKind::Coins, AbilitySlotKind::Speed}));
    const auto reels = Reels().ShownSlots();
    // Centred means mirrored about zero, for example at -150 and 150, so the two positions must
    // cancel out whatever the spacing.
    EXPECT_NEAR(reels[0]->transform().localPosition().x, -reels[1]->transform().localPosition().x, 1e-3f);
    // Slots also lists reels that are not shown, which ShownSlots leaves out.
    EXPECT_FALSE(Reels().Slots()[2]->gameObject().activeSelf()) << "the third reel is not shown";

    TakeReel(AbilitySlotKind::Coins);
    Run(0.3f);
    Tap(kPlay);
    ASSERT_EQ(State(), GameState::Gameplay);
    const int coins = GameSettings::Current()->AbilitySettings.AbilityCoinsNum;
    Run(1.0f);
    // The store was seeded without coins, so equality also shows that the bonus was paid exactly
    // once.
    EXPECT_EQ(StoredCoins(), coins);
    EXPECT_EQ(LevelLoopFixture::Screen<InGameController>()->Cash(), coins);
    EXPECT_EQ(Stored(StoredKeys::RouletteBonusAbilities), "ABILITY:STEALTH:1;ABILITY:MONEY_BONUS:1");
    EXPECT_EQ(Stored(StoredKeys::RouletteBonusWeapon), "RANGE_WEAPON:R_AK47:3");
    EXPECT_EQ(GameData::Current()->BattleSessionData.WeaponName()->ItemName(), "WEAPON_RANGE_AK47");
}

// The last level of a world won: the world's bonuses end (both keys go) and the next world's
// first level opens the roulette again with the ranged line from its start.
TEST_F(Roulette, TheBonusesEndWithTheWorldAndTheNextWorldStartsAfresh) {
    // StartWith is called directly because this test also stores the level on which the roulette
    // was last used, which StartBefore does not set.
    StartWith([](engine::Preferences& prefs) {
        prefs.SetInt(StoredKeys::CurrentLevel, 10);
        prefs.SetString(StoredKeys::RouletteBonusWeapon, "RANGE_WEAPON:R_UZI:2");
        prefs.SetString(StoredKeys::RouletteBonusAbilities, "ABILITY:SPEED_BONUS:1");
        prefs.SetInt(StoredKeys::RouletteLastLevelChoosed, 8);
    });
    WinLevel();
    // Checked before the debriefing is passed: the bonuses go with the win itself, not with the
    // loading of the next level.
    EXPECT_FALSE(host->store().HasKey(StoredKeys::RouletteBonusWeapon));
    EXPECT_FALSE(host->store().HasKey(StoredKeys::RouletteBonusAbilities));
    EXPECT_EQ(StoredLevel(), 11);
    PassTheDebriefing();
    TapWhenShown(UnlockSkinViewTemplate::NoThanksButtonName);  // the world's end offers a skin
    TapWhenShown(RateUsViewTemplate::MaybeLaterButtonName);     // and the rate-us popup is due
    // Counted from the loads so far, so the wait is for the one load that follows the popups.
    WaitForLoads(loads + 1);

    OpenAndWaitForTheReels();
    for (AbilitySlotKind kind : Shown()) {
        EXPECT_NE(kind, AbilitySlotKind::Uzi);
        EXPECT_NE(kind, AbilitySlotKind::Ak47) << "the ranged line starts again at the pistol";
    }
    EXPECT_EQ(Shown().size(), 3u);
}

}  // namespace
}  // namespace duskveil
