// The free-hostage offer through the real game, headless: the hero walks into a cage's zone
// with no key, the offer opens over the level, and its buttons are tapped with the rewarded
// video driven by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/ads/ManualRewardedVideoSdk.h"
#include "engine/core/World.h"
#include "game/frame/MenuControllers.h"
#include "game/gameplay/level_objects/Cage.h"
#include "game/gameplay/level_objects/HostageController.h"
#include "game/gameplay/level_objects/HostagesHandler.h"
#include "game/gameplay/level_objects/LevelObjectsScenario.h"
#include "game/ui/screens/FailViewTemplate.h"
#include "game/ui/screens/FlyingPopupController.h"
#include "game/ui/screens/FreeHostageController.h"
#include "game/ui/screens/FreeHostageViewTemplate.h"
#include "game/ui/screens/InGameController.h"
#include "game/ui/screens/InGameViewTemplate.h"
#include "game/ui/screens/TouchStickController.h"
#include "game/ui/screens/TouchStickView.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {
namespace {

constexpr std::string_view kFree = FreeHostageViewTemplate::FreeButtonName;
constexpr std::string_view kLeave = FreeHostageViewTemplate::ContinueButtonName;

// Level 3 has a cage and no key; a fresh device holds none either.
struct FreeHostageOffer : testing::LevelObjectsScenario {
    engine::ads::ManualRewardedVideoSdk* ads = nullptr;

    void SetUp() override {
        LevelObjectsScenario::SetUp();
        configure = [this](GameHostOptions& options) {
            options.makeAdsSdk = [this] {
                auto sdk = std::make_unique<engine::ads::ManualRewardedVideoSdk>();
                ads = sdk.get();
                return sdk;
            };
        };
        Start(3);
        Play();
        cage = World().FindObjectOfType<Cage>();
        ASSERT_NE(cage.Get(), nullptr);
    }

    FreeHostageController& Offer() { return *FindMenuController<FreeHostageController>(); }
    // The HUD's play controls (the coin and key bars stay).
    bool HudShown() { return World().Find(InGameViewTemplate::AttackButtonName) != nullptr; }
    bool StickEnabled() { return FindMenuController<TouchStickController>()->View()->isEnabled; }
    // Waits for the button to be up and faded in, then taps it as a player would.
    void Tap(std::string_view name) {
        ASSERT_TRUE(Until([&] { return hand->TapShownButton(name); }, 4.0f)) << name << " never showed";
        Frames(2);
    }
    void WalkIntoTheCage() {
        WalkTo(cage->transform().position() + glm::vec3(-0.8f, 0.0f, 0.0f), 8.0f);
        Frames(2);
    }
    void WalkOut() { WalkTo(cage->transform().position() + glm::vec3(-3.0f, 0.0f, 0.0f), 6.0f); }

    engine::Ref<Cage> cage;
};

TEST_F(FreeHostageOffer, ACageWithoutAKeyOpensTheOfferAndAVideoFreesTheHostage) {
    WalkIntoTheCage();
    ASSERT_TRUE(Offer().IsActive()) << "no key in hand: the offer opens";
    EXPECT_EQ(Offer().CurrentCage(), cage.Get());
    EXPECT_FALSE(cage->opened());
    EXPECT_FALSE(StickEnabled()) << "the stick makes way";
    EXPECT_EQ(Controller()->State(), GameState::Gameplay);
    Seconds(0.6f);
    EXPECT_FALSE(HudShown()) << "and the HUD";
    EXPECT_TRUE(Offer().View()->btnFree->IsLoading()) << "no video yet: the free button spins";

    Tap(kFree);
    EXPECT_TRUE(FindMenuController<FlyingPopupController>()->IsShowing()) << "the no-video toast";
    EXPECT_TRUE(Offer().IsActive());

    ads->SetAvailable(true);
    EXPECT_FALSE(Offer().View()->btnFree->IsLoading());
    Tap(kFree);
    Seconds(0.3f);
    ASSERT_TRUE(ads->IsShowing());
    EXPECT_EQ(ads->shownPlacements.back(), "FreeHostage");
    ads->FinishVideo(true);
    EXPECT_TRUE(cage->opened()) << "the cage opens at once";
    EXPECT_EQ(Keys()->GetKeysCount(), 0) << "a hostage freed for a video costs no key";
    ASSERT_EQ(Keys()->GetSavedHostagesCount(), 1);
    Seconds(0.7f);
    EXPECT_FALSE(Offer().IsActive()) << "the offer closed after the cage opened";
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(StickEnabled());

    HostageController* hostage = cage->hostageInCage.Get();
    ASSERT_NE(hostage, nullptr);
    EXPECT_EQ(hostage->currentStateName, "FreeState") << "two seconds of cheering";
    Seconds(1.8f);
    EXPECT_EQ(hostage->currentStateName, "FollowingState");
}

TEST_F(FreeHostageOffer, LeavingKeepsTheCageShutAndTheOfferComesBackAtTheNextVisit) {
    WalkIntoTheCage();
    ASSERT_TRUE(Offer().IsActive());
    Tap(kLeave);
    Seconds(0.6f);
    EXPECT_FALSE(Offer().IsActive());
    EXPECT_FALSE(cage->opened());
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(StickEnabled());

    WalkOut();
    ads->SetAvailable(true);
    WalkIntoTheCage();
    ASSERT_TRUE(Offer().IsActive()) << "a new visit, a new offer";
    Tap(kFree);
    Seconds(0.3f);
    ASSERT_TRUE(ads->IsShowing());
    ads->FinishVideo(false);  // closed before its end
    Seconds(0.6f);
    EXPECT_FALSE(Offer().IsActive()) << "a video without its reward leaves like the other button";
    EXPECT_FALSE(cage->opened());
    EXPECT_EQ(Keys()->GetSavedHostagesCount(), 0);
}

// A level lost with the offer open takes the offer away, and the replay starts as usual.
TEST_F(FreeHostageOffer, ALevelLostUnderTheOfferEndsItAndTheReplayStarts) {
    WalkIntoTheCage();
    ASSERT_TRUE(Offer().IsActive());
    Controller()->SetLevelFailed();
    Seconds(0.8f);
    EXPECT_FALSE(Offer().IsActive());
    Tap(FailViewTemplate::NoThanksButtonName);
    EXPECT_EQ(Controller()->State(), GameState::LevelReplay);
    Seconds(3.0f);  // the level is loaded again under the curtain
    EXPECT_TRUE(StickEnabled()) << "the stick the offer switched off works again";
    hand->Tap();
    Frames(3);
    EXPECT_EQ(Controller()->State(), GameState::Gameplay);
}

}  // namespace
}  // namespace duskveil
