/*
 * Runs the whole game without a window and checks what a player meets before play: the curtain
 * over a level load, the lobby with its optional shop and settings buttons, and the level-start
 * strip and label. A test calls Start, steps frames by hand and taps at pixels, then reads the
 * state of the screens' controllers and views. Start has to come first, since the other helpers
 * reach the game through the host it creates. Time moves only when frames are stepped, so a wait
 * has to be long enough for the load, fade or slide before it. The shop rule is also tested alone,
 * without a game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISpace.h"
#include "engine/ui/Widget.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelManager.h"
#include "game/frame/Game.h"
#include "game/frame/GameHost.h"
#include "game/frame/Menu.h"
#include "game/services/ParamTestId.h"
#include "game/services/RemoteConfig.h"
#include "game/services/TextLoader.h"
#include "game/ui/screens/InGameController.h"
#include "game/ui/screens/InGameViewTemplate.h"
#include "game/ui/screens/LobbyController.h"
#include "game/ui/screens/LobbyLevelProgressView.h"
#include "game/ui/screens/LobbyViewTemplate.h"
#include "game/ui/screens/NewPreloaderView.h"
#include "game/ui/screens/StartLevelController.h"
#include "game/ui/screens/TransitionController.h"
#include "game/ui/screens/TransitionView.h"
#include "game/ui/toolkit/GameSprites.h"
#include "game/ui/toolkit/LevelNumberView.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {
namespace {

using Kind = InGameProgressDot::DotKind;
// A fixed step: Frames(60) is one second of game time however long it takes to run.
constexpr float kFrame = 1.0f / 60.0f;

// The real game, headless, on a fresh data folder, driven by touches on its screen.
struct GameScreens : ::testing::Test {
    // Read once by Start, so a test sets it before that call. At 0 the game picks the level
    // itself, which is level 1 on an empty data folder.
    int startLevel = 0;
    std::unique_ptr<GameHost> host;

    // The debug keys are static and outlive the game, so a key set by one test would reach the
    // next one without this.
    void TearDown() override { RemoteConfig::ClearDebugKeys(); }

    // Called by the test and not from SetUp, to leave room for setting startLevel. The folder
    // carries the test's name and is emptied first, so no progress is left from an earlier run and
    // two tests do not share a store.
    void Start() {
        GameHostOptions options;
        options.contentDir = DUSKVEIL_CONTENT_DIR;
        options.dataDir = ::testing::TempDir() + "/duskveil-screens-" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(options.dataDir);
        std::filesystem::create_directories(options.dataDir);
        options.headless = true;
        options.startLevel = startLevel;
        options.adsMode = engine::ads::HouseVideoMode::NeverReady;
        std::string error;
        host = GameHost::Create(options, &error);
        ASSERT_TRUE(host) << error;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            host->Frame(kFrame);
        }
    }
    engine::World& World() { return host->world(); }
    GameController& Controller() { return *World().FindObjectOfType<GameController>(); }
    template <class T>
    T& Screen() {
        return *World().FindObjectOfType<Game>()->MenuScenario()->GetController<T>();
    }
    engine::ui::UIRoot& Root() { return *World().Find("UI Root")->GetComponent<engine::ui::UIRoot>(); }

    // A finger down and up at a screen point (pixels from the top-left), as a player taps.
    void TapAt(glm::vec2 platform) {
        // Down and up are both queued before a frame runs; the frames after them let the game
        // handle the tap.
        auto* input = World().GetService<engine::TouchInput>();
        input->PointerDown(4, platform);
        input->PointerUp(4, platform);
        Frames(3);
    }
    // Taps the middle of a button wherever the layout put it. The widget's rectangle goes from the
    // button's space to the root's and then to pixels. Those count up from the bottom while
    // touches count down from the top, hence the flip: on a screen 640 high, a centre at 100 is
    // touched at 540.
    void TapOn(const engine::GameObject& button) {
        const auto* widget = button.GetComponent<engine::ui::Widget>();
        const engine::ui::UIRect rect =
            engine::ui::space::ConvertRect(button.transform(), widget->localRect(), &Root().transform());
        const glm::vec2 pixel = Root().UnitsToPixel(rect.center());
        TapAt({pixel.x, static_cast<float>(Root().screenSize().y) - pixel.y});
    }
    // Where a player touches the floor to start: the lower middle, clear of every button.
    void TapTheFloor() {
        const glm::ivec2 size = Root().screenSize();
        TapAt({size.x * 0.5f, size.y * 0.7f});
    }

    // The raw text with its colour tags, so the tests check the number's colour along with its
    // wording.
    std::string LevelLabel() {
        return Screen<StartLevelController>().View()->levelNumberView->lblLevel->text();
    }
    std::vector<Kind> StripKinds() {
        std::vector<Kind> out;
        for (const auto& dot : Screen<StartLevelController>().View()->progress->Dots()) {
            out.push_back(dot->Kind());
        }
        return out;
    }
};

TEST_F(GameScreens, TheCurtainCoversTheStartThenLobbyAndLevelStartWaitForTheFirstTouch) {
    Start();
    Frames(1);
    TransitionController& curtain = Screen<TransitionController>();
    EXPECT_TRUE(curtain.IsVisible()) << "up from the first frame";
    EXPECT_TRUE(curtain.IsActive());
    EXPECT_FLOAT_EQ(curtain.View()->Alpha(), 1.0f) << "at once, not faded in";

    Frames(60);
    EXPECT_FALSE(curtain.IsVisible());
    EXPECT_FALSE(curtain.IsActive()) << "faded out once the level was there";
    LobbyController& lobby = Screen<LobbyController>();
    StartLevelController& start = Screen<StartLevelController>();
    EXPECT_TRUE(lobby.IsShowed());
    EXPECT_TRUE(lobby.View()->gameObject().activeInHierarchy());
    EXPECT_TRUE(start.IsVisible());
    EXPECT_EQ(LevelLabel(), "Level [FFC000]1[-]");
    EXPECT_EQ(StripKinds(), (std::vector<Kind>{Kind::Current, Kind::Inactive, Kind::Inactive, Kind::Inactive,
                                               Kind::Inactive, Kind::Inactive, Kind::Inactive, Kind::Inactive,
                                               Kind::Inactive, Kind::Inactive}))
        << "level 1 of the warehouse's ten";
    const LobbyLevelProgressView& strip = *start.View()->progress;
    EXPECT_EQ(strip.leftIcon->spriteName(), "BiomWarehouse");
    EXPECT_EQ(strip.rightIcon->spriteName(), "BiomOffices") << "the next world";
    EXPECT_EQ(World().Find(LobbyViewTemplate::OptionsButtonName), nullptr) << "no settings screen yet";
    EXPECT_EQ(World().Find(LobbyViewTemplate::ShopButtonName), nullptr) << "no shop yet";

    TapTheFloor();
    // Two thirds of a second, enough for both screens to slide out and be switched off.
    Frames(40);
    EXPECT_EQ(Controller().State(), GameState::Gameplay);
    EXPECT_FALSE(lobby.IsShowed());
    EXPECT_FALSE(lobby.View()->gameObject().activeSelf()) << "slid away";
    EXPECT_FALSE(start.IsVisible());
    EXPECT_FALSE(start.View()->gameObject().activeSelf());
    EXPECT_NE(World().Find(InGameViewTemplate::AttackButtonName), nullptr) << "the HUD took over";
}

TEST_F(GameScreens, TheStripShowsTheLevelsPlaceInItsWorld) {
    startLevel = 4;
    Start();
    Frames(60);
    EXPECT_EQ(LevelLabel(), "Level [FFC000]4[-]");
    // Level 4 of ten: three levels behind it, its own dot, six still ahead.
    EXPECT_EQ(StripKinds(), (std::vector<Kind>{Kind::Active, Kind::Active, Kind::Active, Kind::Current,
                                               Kind::Inactive, Kind::Inactive, Kind::Inactive, Kind::Inactive,
                                               Kind::Inactive, Kind::Inactive}));
    const LobbyLevelProgressView& strip = *Screen<StartLevelController>().View()->progress;
    // Centred on the strip's offset.
    const float first = strip.Dots().front()->transform().localPosition().x;
    const float last = strip.Dots().back()->transform().localPosition().x;
    // The middle of the row is (first + last) / 2, so a centred row gives a sum of twice the
    // offset. With an offset of 10, end dots at -35 and 55 add up to 20.
    EXPECT_NEAR(first + last, 2.0f * strip.dotOffset.x, 1e-3f);
}

TEST_F(GameScreens, TheLevelLabelIsTheWordOfTheLanguageAndTheNumberInAmber) {
    Start();
    Frames(60);
    TextLoader& texts = *World().FindObjectOfType<Game>()->Texts();
    struct Case {
        LanguageId language;
        const char* expected;
    };
    for (const Case& c :
         {Case{LanguageId::English, "Level [FFC000]12[-]"},
          Case{LanguageId::Japanese, "レベル [FFC000]12[-]"},
          Case{LanguageId::Arabic, "المستوى [FFC000]12[-]"}, Case{LanguageId::Thai, "ด่าน [FFC000]12[-]"}}) {
        texts.SetLanguage(c.language);
        // Set after the language, so that the label is written with the new word. It is read
        // straight away, with no frame between.
        Screen<StartLevelController>().SetLevel(12);
        EXPECT_EQ(LevelLabel(), c.expected);
    }
}

// A replay from the HUD's restart button: the level is exchanged only once the curtain is fully
// up, and the curtain comes down on the reloaded level, lobby and level start back.
TEST_F(GameScreens, TheCurtainIsUpWhileTheLevelIsExchanged) {
    Start();
    Frames(60);
    TapTheFloor();
    Frames(40);
    ASSERT_EQ(Controller().State(), GameState::Gameplay);

    TransitionController& curtain = Screen<TransitionController>();
    std::vector<float> alphaAtExchange;
    // Notes how closed the curtain is at the moment a level is about to be loaded. An inactive
    // curtain is noted as -1, which no alpha can equal, so it cannot pass for a closed one. The
    // first load is over by now and is not in the list.
    Controller().GetLevelManager()->OnLevelPreLoad.Subscribe(
        [&] { alphaAtExchange.push_back(curtain.IsActive() ? curtain.View()->Alpha() : -1.0f); });
    engine::GameObject* restart = World().Find("RestartButton");
    ASSERT_NE(restart, nullptr);
    TapOn(*restart);
    Frames(60);
    ASSERT_EQ(alphaAtExchange.size(), 1u) << "the level was reloaded once";
    EXPECT_FLOAT_EQ(alphaAtExchange[0], 1.0f) << "the old level went under a closed curtain";
    EXPECT_FALSE(curtain.IsVisible());
    EXPECT_FALSE(curtain.IsActive());
    EXPECT_TRUE(Screen<LobbyController>().IsShowed());
    EXPECT_TRUE(Screen<StartLevelController>().IsVisible());

    // Any load waits under the curtain: here a jump to another level.
    Controller().DevGotoLevel(2);
    // No frame has run since the jump: the curtain counts as visible as soon as it is asked for,
    // before its alpha has risen.
    EXPECT_TRUE(curtain.IsVisible());
    Frames(60);
    ASSERT_EQ(alphaAtExchange.size(), 2u);
    EXPECT_FLOAT_EQ(alphaAtExchange[1], 1.0f) << "a level loads faster than the curtain closes";
    EXPECT_FALSE(curtain.IsActive());
    EXPECT_EQ(LevelLabel(), "Level [FFC000]2[-]");
}

TEST_F(GameScreens, TheCurtainsFadesFollowItsMarkAndItsCallbackWaitsForTheNextFade) {
    Start();
    Frames(60);
    TransitionController& curtain = Screen<TransitionController>();
    int ends = 0;
    int callbacks = 0;
    // The event is raised once for each fade that runs to its end. Here that makes three: the
    // first fade-in, the fade-out, and the last fade-out after the interrupted fade-in.
    curtain.EventAnimationComplete.Subscribe([&] { ++ends; });

    curtain.Show(false);
    Frames(20);
    curtain.OnComplete([&] { ++callbacks; }).Show();  // already up: nothing starts
    Frames(20);
    EXPECT_EQ(ends, 1) << "the first fade-in ended; the second Show did nothing";
    EXPECT_EQ(callbacks, 0) << "the callback waits for the next fade";
    curtain.Hide();
    Frames(20);
    EXPECT_EQ(callbacks, 1) << "...which is the fade-out";

    // This callback is handed over with a fade-in that never ends. It is kept, and runs when the
    // fade-out that replaced it is over, taking the count from 1 to 2.
    curtain.OnComplete([&] { ++callbacks; }).Show(true);
    Frames(5);
    curtain.Hide();  // interrupts the fade-in
    Frames(20);
    EXPECT_EQ(ends, 3) << "a killed fade raises nothing";
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(curtain.IsActive());

    // The argument asks for the loading indicator. It counts only for the call that really brings
    // the curtain up, so the second call cannot switch the indicator on.
    curtain.ImmediatelyShow(false);
    curtain.ImmediatelyShow(true);  // up already: the indicator stays off
    EXPECT_FALSE(curtain.View()->preloader->gameObject().activeSelf());
}

TEST_F(GameScreens, TheLoadingRingLightsTheNextDotEveryEighthOfATurn) {
    Start();
    Frames(1);
    const NewPreloaderView& ring = *Screen<TransitionController>().View()->preloader;
    ASSERT_EQ(ring.Items().size(), 8u);
    EXPECT_EQ(ring.NextIndex(), 0);
    Frames(8);  // 0.133 s
    // The index runs downwards and wraps: 0, then 7, then 6. Eight frames are long enough for one
    // step and too short for two.
    EXPECT_EQ(ring.NextIndex(), 7) << "one step the other way round after fadeTime / 2";
    Frames(8);
    EXPECT_EQ(ring.NextIndex(), 6);
    // Eight dots stand 360 / 8 = 45 degrees apart, so dot 2 is at 90 degrees: x is 0 and y is the
    // full radius.
    const glm::vec3 p = ring.Items()[2].dot->Position();
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_NEAR(p.y, ring.radius, 1e-3f) << "dot 2 sits a quarter turn round";
}

// The setting is text. With N read from it, a level shows the shop when level - 1 divides by N:
// for 3, level 4 does (3 / 3) and level 5 does not (4 / 3). Spaces around the number are ignored
// and -1 acts like 1. For 0, for a word and for no value at all, only level 1 is left.
TEST(LobbyShopRule, EveryNthLevelFromTheFirst) {
    struct Case {
        const char* everyN;
        std::vector<int> shownOn;  // of levels 1 to 7
    };
    for (const Case& c :
         {Case{"2", {1, 3, 5, 7}}, Case{"3", {1, 4, 7}}, Case{"1", {1, 2, 3, 4, 5, 6, 7}},
          Case{"-1", {1, 2, 3, 4, 5, 6, 7}}, Case{"0", {1}}, Case{"often", {1}}, Case{" 3 ", {1, 4, 7}}}) {
        std::vector<int> shown;
        for (int level = 1; level <= 7; ++level) {
            if (LobbyController::IsShopLevel(level, std::string(c.everyN))) {
                shown.push_back(level);
            }
        }
        EXPECT_EQ(shown, c.shownOn) << "EveryNLevel = \"" << c.everyN << "\"";
    }
    EXPECT_TRUE(LobbyController::IsShopLevel(1, std::nullopt));
    EXPECT_FALSE(LobbyController::IsShopLevel(2, std::nullopt));
}

TEST_F(GameScreens, TheShopButtonShowsEveryNLevelsOnlyWhenThereIsAShop) {
    Start();
    Frames(60);
    LobbyController& lobby = Screen<LobbyController>();
    EXPECT_EQ(World().Find(LobbyViewTemplate::ShopButtonName), nullptr) << "level 1 but no shop";

    // Set before the shop is announced, because the lobby of level 1 is already up and decides
    // about its button then.
    RemoteConfig::SetDebugKey(ParamTestId::EveryNLevel, "2");
    lobby.SetShop(true);
    Frames(20);
    engine::GameObject* button = World().Find(LobbyViewTemplate::ShopButtonName);
    ASSERT_NE(button, nullptr) << "level 1 with a shop";
    int goToShop = 0;
    lobby.EventGoToShop.Subscribe([&] { ++goToShop; });

    // With N = 2, level 2 leaves a remainder of 1 and has no button; level 3 leaves 0 and has one.
    // Ending on 3 leaves the button in place for the tap below.
    for (int level : {2, 3}) {
        // Left (as play begins): the next level's lobby decides again.
        lobby.Hide();
        Frames(40);
        Controller().DevGotoLevel(level);
        Frames(60);
        const bool shown = World().Find(LobbyViewTemplate::ShopButtonName) != nullptr;
        EXPECT_EQ(shown, level == 3) << "level " << level;
    }
    TapOn(*World().Find(LobbyViewTemplate::ShopButtonName));
    EXPECT_EQ(goToShop, 1);
    EXPECT_FALSE(lobby.IsShowed()) << "the lobby makes way for the shop";
    EXPECT_EQ(Controller().State(), GameState::Shop);
}

TEST_F(GameScreens, TheOptionsButtonOpensTheSettingsAndTheirCloseBringsTheLobbyBack) {
    Start();
    Frames(60);
    LobbyController& lobby = Screen<LobbyController>();
    std::function<void()> closeSettings;
    // The test plays the settings screen: it keeps the callback the lobby passes in, and calling
    // it later stands for the player closing the settings.
    lobby.SetSettingsOpener([&](std::function<void()> onClosed) { closeSettings = std::move(onClosed); });
    Frames(20);
    engine::GameObject* options = World().Find(LobbyViewTemplate::OptionsButtonName);
    ASSERT_NE(options, nullptr);
    TapOn(*options);
    ASSERT_TRUE(closeSettings) << "the settings were opened";
    Frames(40);
    EXPECT_FALSE(lobby.IsShowed());
    EXPECT_FALSE(Screen<StartLevelController>().IsVisible());
    EXPECT_FALSE(Screen<InGameController>().View()->cashbarContainer->gameObject().activeSelf());
    // The same tap starts the level further down once the settings are closed, which shows that it
    // is the open settings that hold it back here.
    TapTheFloor();
    EXPECT_EQ(Controller().State(), GameState::StartMenu) << "the stick is off under the settings";

    closeSettings();
    Frames(40);
    EXPECT_TRUE(lobby.IsShowed());
    EXPECT_TRUE(Screen<StartLevelController>().IsVisible());
    EXPECT_TRUE(Screen<InGameController>().View()->cashbarContainer->gameObject().activeSelf());
    TapTheFloor();
    EXPECT_EQ(Controller().State(), GameState::Gameplay);
}

}  // namespace
}  // namespace duskveil
