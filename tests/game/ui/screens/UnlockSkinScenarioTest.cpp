#include <gtest/gtest.h>

#include <string>

#include "LevelLoopFixture.h"
#include "engine/ui/Sprite.h"
#include "game/flow/LevelsPreset.h"
#include "game/gameplay/enemies/HeroSkinable.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/ui/screens/FlyingPopupController.h"
#include "game/ui/screens/RateUsController.h"
#include "game/ui/screens/RateUsViewTemplate.h"
#include "game/ui/screens/UnlockSkinController.h"
#include "game/ui/screens/UnlockSkinLevelProgressView.h"
#include "game/ui/screens/UnlockSkinStarsProgressView.h"
#include "game/ui/screens/UnlockSkinViewTemplate.h"

namespace duskveil {
namespace {

using testing::LevelLoopFixture;

constexpr std::string_view kClaim = UnlockSkinViewTemplate::ClaimButtonName;
constexpr std::string_view kNoThanks = UnlockSkinViewTemplate::NoThanksButtonName;

LevelsPreset ShippedLevels() {
    LevelsPreset levels;
    EXPECT_TRUE(levels.LoadFile(LevelsPreset::DefaultPath(DUSKVEIL_CONTENT_DIR)).Ok());
    return levels;
}

// The number of the last level of world w (0-based), 1-based as the game counts levels.
int LastLevelOfWorld(std::size_t w) {
    const LevelsPreset levels = ShippedLevels();
    int number = 0;
    for (std::size_t b = 0; b <= w && b < levels.bioms.size(); ++b) {
        number += static_cast<int>(levels.bioms[b].levelsScenes.size());
    }
    return number;
}

// A world's last level won through the debriefing: the skin offer follows, and what it gives is
// read from the stored preferences and from the hero.
struct SkinOffer : LevelLoopFixture {
    SkinOffer() { startLevel = LastLevelOfWorld(0); }

    UnlockSkinController& Offer() { return *Screen<UnlockSkinController>(); }
    UnlockSkinView& View() { return *Offer().View(); }
    std::string Stored(std::string_view key) { return host->store().GetString(key); }
    std::string WornSkin() { return World().FindObjectOfType<HeroController>()->HeroSkin->initialSkin; }

    // Wins the level, passes the unlock screen and declines the coins' video; returns once the
    // offer has slid in.
    void WinIntoTheOffer() {
        WinLevel();
        PassTheDebriefing();
        Run(1.8f + 0.6f);
    }
    // The rate-us popup, once due and not yet answered, closes the chain after the offer has
    // gone; it is answered "Maybe later". Then the next level waits in the lobby.
    void ExpectNextLevel(int loadsBefore) {
        RateUsController& rateUs = *Screen<RateUsController>();
        for (int i = 0; i < 60 * 4 && loads == loadsBefore && !rateUs.IsActive(); ++i) {
            Frames(1);
        }
        if (rateUs.IsActive()) {
            Run(RateUsController::kMaybeLaterDelay + 0.3f);
            EXPECT_FALSE(Offer().IsActive()) << "the offer has faded out under the popup";
            Tap(RateUsViewTemplate::MaybeLaterButtonName);
        }
        WaitForLoads(loadsBefore + 1);
        EXPECT_FALSE(Offer().IsActive());
        EXPECT_EQ(State(), GameState::StartMenu);
        EXPECT_EQ(StoredLevel(), startLevel + 1);
    }
};

TEST_F(SkinOffer, AfterAWorldsLastLevelAVideoGivesTheFirstFreeSkinAndPutsItOn) {
    const int loadsBefore = loads;
    WinIntoTheOffer();
    ASSERT_TRUE(Offer().IsActive());
    ASSERT_TRUE(Offer().OfferedSkin().has_value());
    const BuyedSkinData offered = *Offer().OfferedSkin();
    EXPECT_EQ(offered.SlotId, 1) << "the first free slot of a fresh install";
    const HeroSkin* skin = GameSettings::Current()->HeroSkins.Find(offered.SkinName);
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(View().skinIcon->spriteName(), skin->HeroBigSpriteId);
    const LevelsPreset levels = ShippedLevels();
    EXPECT_EQ(View().biomProgress->leftIcon->spriteName(), levels.bioms[0].bigSpriteName);
    EXPECT_EQ(View().biomProgress->rightIcon->spriteName(), levels.bioms[1].bigSpriteName);
    EXPECT_TRUE(IsShown(kClaim));
    EXPECT_FALSE(IsShown(kNoThanks)) << "No thanks comes 3 s after the screen";

    Tap(kClaim);  // no video yet: the toast, and the screen stays
    EXPECT_TRUE(Screen<FlyingPopupController>()->IsShowing());
    EXPECT_TRUE(ads->shownPlacements.empty());
    Run(2.6f);
    EXPECT_TRUE(IsShown(kNoThanks));

    ads->SetAvailable(true);
    Tap(kClaim);
    Run(0.5f);
    ASSERT_TRUE(ads->IsShowing());
    EXPECT_EQ(ads->shownPlacements.back(), "LevelEndSkin");
    EXPECT_FALSE(IsShown(kClaim));
    EXPECT_FALSE(IsShown(kNoThanks));
    ads->FinishVideo(true);
    const std::string entry = ShopAndItems::Entry(offered.SkinName, offered.SlotId);
    EXPECT_EQ(Stored(StoredKeys::BuyedSkins), "Basic:0;" + entry);
    EXPECT_EQ(Stored(StoredKeys::CurrentSkin), entry);
    EXPECT_EQ(WornSkin(), ToName(offered.SkinName)) << "worn at once";
    Run(0.5f);
    EXPECT_TRUE(View().sprClaimMark->gameObject().activeSelf());
    EXPECT_EQ(host->store().GetInt(StoredKeys::RarityCommonBuyedN, 0), 0) << "a gift is not a purchase";

    ExpectNextLevel(loadsBefore);
    EXPECT_EQ(WornSkin(), ToName(offered.SkinName)) << "and in the next world's first level";
}

TEST_F(SkinOffer, NoThanksAndAFailedVideoGiveNothingAndTheNextWorldEndOffersTheSameSkin) {
    int loadsBefore = loads;
    WinIntoTheOffer();
    Run(3.2f);
    Tap(kNoThanks);
    ExpectNextLevel(loadsBefore);
    EXPECT_EQ(Stored(StoredKeys::BuyedSkins), "");
    EXPECT_EQ(WornSkin(), "Basic");

    // The next world has a single level here or more; jump to its last and end it with a video
    // closed before its reward.
    Controller()->DevGotoLevel(LastLevelOfWorld(1));
    WaitForLoads(loads + 1);
    loadsBefore = loads;
    ads->SetAvailable(true);
    WinIntoTheOffer();
    ASSERT_TRUE(Offer().IsActive());
    EXPECT_EQ(Offer().OfferedSkin()->SlotId, 1) << "the skin refused before is offered again";
    Tap(kClaim);
    Run(0.5f);
    ASSERT_TRUE(ads->IsShowing());
    ads->FinishVideo(false);
    WaitForLoads(loadsBefore + 1);
    EXPECT_FALSE(Offer().IsActive());
    EXPECT_EQ(Stored(StoredKeys::BuyedSkins), "");
    EXPECT_EQ(WornSkin(), "Basic");
}

TEST_F(SkinOffer, SkippedAfterALevelInsideAWorldAndWhenNothingIsLeftToGive) {
    // Every open slot owned (the common page, at a level below the rare one).
    host->store().SetString(StoredKeys::BuyedSkins,
                            "Basic:0;Pants:1;Suspenders:2;Officeworker:3;Swimsuit:4;Football:5");
    Restart();
    Controller()->DevGotoLevel(LastLevelOfWorld(0));
    WaitForLoads(2);
    const int loadsBefore = loads;
    WinLevel();
    PassTheDebriefing();
    for (int i = 0; i < 60 * 4 && loads == loadsBefore; ++i) {
        Frames(1);
        ASSERT_FALSE(Offer().IsActive()) << "nothing to give: the screen is skipped";
    }
    ExpectNextLevel(loadsBefore);

    // A level that is not its world's last never shows it either.
    if (LastLevelOfWorld(0) > 1) {
        Controller()->DevGotoLevel(1);
        WaitForLoads(loads + 1);
        const int before = loads;
        WinLevel();
        PassTheDebriefing();
        for (int i = 0; i < 60 * 4 && loads == before; ++i) {
            Frames(1);
            ASSERT_FALSE(Offer().IsActive());
        }
        EXPECT_EQ(loads, before + 1);
    }
}

// After the last world the next world is the first; a star per saved hostage, never more stars
// than the screen has.
TEST_F(SkinOffer, TheLastWorldLeadsToTheFirstAndTheStarsCountSavedHostages) {
    const std::size_t worlds = ShippedLevels().bioms.size();
    Controller()->DevGotoLevel(LastLevelOfWorld(worlds - 1));
    WaitForLoads(2);
    WinIntoTheOffer();
    ASSERT_TRUE(Offer().IsActive());
    const LevelsPreset levels = ShippedLevels();
    EXPECT_EQ(View().biomProgress->leftIcon->spriteName(), levels.bioms[worlds - 1].bigSpriteName);
    EXPECT_EQ(View().biomProgress->rightIcon->spriteName(), levels.bioms[0].bigSpriteName);

    UnlockSkinStarsProgressView& stars = *View().starsProgress;
    const auto lit = [&stars] {
        int n = 0;
        for (const auto& star : stars.starsSprites) {
            n += star->color() == stars.litColor ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(lit(), 0) << "no hostage was saved";
    for (const auto& [saved, shown] :
         {std::pair{2, 2}, std::pair{UnlockSkinViewTemplate::kStars + 4, UnlockSkinViewTemplate::kStars}}) {
        Offer().SetActiveStarsCount(saved);
        EXPECT_EQ(lit(), shown) << saved << " saved";
    }
}

}  // namespace
}  // namespace duskveil
