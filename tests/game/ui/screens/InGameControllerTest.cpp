/*
 * Builds the in-game HUD from its real template inside a test scene and plays it with scripted
 * touches. SetUp registers the template, runs the frame that creates the controllers and takes the
 * HUD controller and its view from the menu. Tests then give orders to the controller, let time
 * pass with scene.Run and read the widgets of the view. Taps go through the engine's touch input,
 * so hit testing and visibility count as they do for a player. Player data comes from an in-memory
 * store, and the tests write weapon bonus and coins there before they show the HUD or the bar that
 * reads them.
 */
#include "game/ui/screens/InGameController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/input/TouchInput.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UISpace.h"
#include "game/data/DataLoadSave.h"
#include "game/data/GameData.h"
#include "game/frame/Game.h"
#include "game/frame/Menu.h"
#include "game/ui/screens/InGameProgress.h"
#include "game/ui/screens/InGameViewTemplate.h"
#include "game/ui/toolkit/GameSprites.h"
#include "game/ui/toolkit/ResizeScreenHandler.h"
#include "game/ui/toolkit/ToolkitTemplates.h"
#include "game/ui/toolkit/ToolkitTestScene.h"

namespace duskveil {
namespace {

using Kind = InGameProgressDot::DotKind;

// The start scene's UI as the bootstrap builds it, with the HUD's real template and the
// player's data, driven by scripted touches through the engine's input.
struct HudFixture : ::testing::Test {
    // The order of these members matters: the later ones are built from the scene, the preferences
    // and the store above them, and are destroyed before them.
    toolkit_test::ToolkitTestScene scene;
    engine::TouchInput& touches = scene.world.AddService<engine::TouchInput>();
    std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenInMemory();
    std::unique_ptr<DataLoadSave> store = std::make_unique<DataLoadSave>(*prefs);
    std::unique_ptr<GameData> data = std::make_unique<GameData>(*store);
    engine::GameObject& gameObject = scene.world.CreateObject("Game");
    Game& game = gameObject.AddComponent<Game>(GameContext{});
    ResizeScreenHandler& resize = gameObject.AddComponent<ResizeScreenHandler>();
    InGameController* hud = nullptr;
    InGameView* view = nullptr;
    int attacks = 0;

    void SetUp() override {
        // The resize handler and the template must both be in place before the first frame,
        // because that frame creates the HUD with its view.
        game.Injector().Register<ResizeScreenHandler>(resize);
        InGameViewTemplate::Register(scene.world, RegisterToolkitTemplates(scene.world));
        scene.Frame();
        // The bootstrap's first frame has created the HUD among the UI controllers.
        hud = game.MenuScenario()->GetController<InGameController>();
        ASSERT_NE(hud, nullptr);
        view = hud->View();
        ASSERT_NE(view, nullptr);
        // Counts attacks as the game would hear them, after the HUD has applied its own conditions
        // to the click.
        hud->EventAttack.Subscribe([this] { ++attacks; });
    }

    AttackButtonItem Bottom() const { return view->GetAttackButton(AttackButtonPlace::Bottom); }

    // A finger down and up on the button's centre, as a player (or the bot) taps it.
    void Tap(const engine::GameObject& button) {
        // The button's rectangle is converted to the root's space, and its centre then to pixels.
        // Touches count y from the opposite edge, so y is flipped: on a screen 1000 pixels high,
        // 300 becomes 700.
        const auto* widget = button.GetComponent<engine::ui::Widget>();
        const engine::ui::UIRect rect =
            engine::ui::space::ConvertRect(button.transform(), widget->localRect(), &scene.root.transform());
        const glm::vec2 pixel = scene.root.UnitsToPixel(rect.center());
        const glm::vec2 platform(pixel.x, static_cast<float>(scene.root.screenSize().y) - pixel.y);
        touches.PointerDown(1, platform);
        touches.PointerUp(1, platform);
        // The two frames let the input deliver the touch and the UI act on it before the caller
        // checks the result.
        scene.Frame();
        scene.Frame();
    }
    // World::Find is used on purpose, as it does not return a hidden button; tests that hide the
    // HUD rely on the same lookup giving null.
    void TapAttack() {
        engine::GameObject* button = scene.world.Find(InGameViewTemplate::AttackButtonName);
        ASSERT_NE(button, nullptr) << "the bot finds the button by its name among active objects";
        Tap(*button);
    }
    float Fill() const { return Bottom().sprFill->fillAmount(); }
};

TEST_F(HudFixture, TheViewIsBuiltAnchoredAndHiddenWithEveryPartHidden) {
    EXPECT_EQ(view->gameObject().parent(), game.UIRoot());
    // 828 plus 10 on either side is 848.
    EXPECT_NEAR(view->Width(), 848, 1e-3f) << "overhangs the 828-wide root by 10 on each side";
    EXPECT_NEAR(view->Height(), 1812, 1e-3f);
    EXPECT_FALSE(view->gameObject().activeSelf());
    // The button exists from the start but is inactive, so the plain Find would miss it.
    EXPECT_EQ(scene.world.FindIncludingInactive(InGameViewTemplate::AttackButtonName),
              Bottom().rootTransform.Get());
    for (const AttackButtonItem& item : view->attackButtons) {
        EXPECT_FALSE(item.rootTransform->activeSelf()) << item.rootTransform->name();
    }
    EXPECT_FALSE(view->progress->gameObject().activeSelf());
    EXPECT_FALSE(view->restartContainer->gameObject().activeSelf());
    EXPECT_FALSE(view->cashbarContainer->gameObject().activeSelf());
    EXPECT_FALSE(view->keybarContainer->gameObject().activeSelf());
    EXPECT_EQ(hud->AttackPlace(), AttackButtonPlace::Bottom);
}

TEST_F(HudFixture, ShowViewShowsTheButtonOfTheWeaponKindAtTheBottom) {
    struct Case {
        std::optional<HeroWeaponName> ranged;
        std::string_view sprite;
    };
    for (const Case& c : {Case{std::nullopt, GameSprites::AttackMelee},
                          Case{HeroWeaponName::R_AK47, GameSprites::AttackFire}}) {
        // Written before ShowView, which picks the sprite from it: no bonus weapon gives the melee
        // look, a ranged one the fire look.
        data->UserGameProgressData.RouletteBonusData.WeaponBonus =
            c.ranged ? std::optional(RouletteWeaponBonus{*c.ranged, 1}) : std::nullopt;
        hud->ShowView();
        scene.Run(0.6f);
        EXPECT_TRUE(view->gameObject().activeSelf());
        EXPECT_TRUE(Bottom().rootTransform->activeInHierarchy());
        EXPECT_FALSE(view->GetAttackButton(AttackButtonPlace::Right).rootTransform->activeSelf());
        EXPECT_EQ(Bottom().sprFill->spriteName(), c.sprite);
        EXPECT_EQ(Bottom().sprBackgound->spriteName(), c.sprite);
        // The bar rests 20 units below the view's lower edge: -906 + 220 - 20 is -706, with 1812
        // the view's height and 440 the bar's.
        EXPECT_NEAR(view->bottom->transform().localPosition().y, -1812.0f / 2 + 440.0f / 2 - 20.0f, 1e-3f)
            << "the bottom bar has slid up to its resting place";
        EXPECT_TRUE(view->progress->gameObject().activeSelf());
        EXPECT_TRUE(view->restartContainer->gameObject().activeSelf());
        // Hiding also brings each case back to the same start, so the second one shows a HUD that
        // was used and closed before.
        hud->HideView();
        scene.Run(0.6f);
        EXPECT_FALSE(Bottom().rootTransform->activeSelf());
        EXPECT_FALSE(view->progress->gameObject().activeSelf());
        EXPECT_FALSE(view->restartContainer->gameObject().activeSelf());
    }
}

TEST_F(HudFixture, ATapAttacksOnlyWhenNoCooldownRuns) {
    hud->ShowView();
    scene.Run(0.6f);
    TapAttack();
    EXPECT_EQ(attacks, 1);

    int ended = 0;
    // The end callback is attached to what SetCooldown returns, so it belongs to this one
    // cooldown.
    hud->SetCooldown(1.0f).OnColdownEnd([&] { ++ended; });
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    scene.Run(0.5f);
    EXPECT_NEAR(Fill(), 0.5f, 0.05f) << "the fill runs back up as the cooldown passes";
    TapAttack();
    EXPECT_EQ(attacks, 1) << "a tap during the cooldown does nothing";
    // The blocked tap above ran two frames of its own, so a little more than the full second has
    // passed after this step.
    scene.Run(0.5f);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_FALSE(view->IsCoolingDown());
    EXPECT_EQ(ended, 1);
    scene.Run(1.0f);
    EXPECT_EQ(ended, 1) << "the end callback runs once";
    TapAttack();
    EXPECT_EQ(attacks, 2) << "the tap right after the fill completes attacks";

    hud->HideView();
    scene.Run(0.6f);
    EXPECT_EQ(scene.world.Find(InGameViewTemplate::AttackButtonName), nullptr);
    // A touch cannot reach a hidden button, so the click is raised directly to show that the HUD
    // has stopped listening and does not merely look hidden.
    Bottom().trigger->OnClick();
    EXPECT_EQ(attacks, 2) << "a hidden button does not attack";
}

TEST_F(HudFixture, ShowingTwiceSubscribesTheClickOnce) {
    hud->ShowView();
    // A second show without a hide in between must not add a second listener, or one tap would
    // count as two attacks.
    hud->ShowView();
    scene.Run(0.6f);
    TapAttack();
    EXPECT_EQ(attacks, 1);
}

TEST_F(HudFixture, KillDotsFollowRequireKillsAndKills) {
    // Takes a fresh list of the dots at each call, so the same lambda serves after every change.
    const auto kinds = [this] {
        std::vector<Kind> out;
        for (const auto& dot : view->progress->Dots()) {
            out.push_back(dot->Kind());
        }
        return out;
    };
    hud->SetRequireKills(5).SetKills(0);
    EXPECT_EQ(kinds(), std::vector<Kind>(5, Kind::Inactive));
    // The latest kill is marked Current and the earlier ones Active: with 3 of 5, dots 0 and 1 are
    // Active, dot 2 is Current and the last two are Inactive.
    hud->SetKills(3);
    EXPECT_EQ(kinds(),
              (std::vector<Kind>{Kind::Active, Kind::Active, Kind::Current, Kind::Inactive, Kind::Inactive}));
    EXPECT_EQ(view->progress->Dots()[2]->DotSprite()->color(), view->progress->Dots()[2]->colors[1].color);

    hud->SetRequireKills(14);
    EXPECT_EQ(view->progress->Dots().size(), 14u) << "more enemies than the pool still get a dot each";
    const InGameProgress& strip = *view->progress;
    // 14 dots have 13 gaps, so the background is its base width plus 13 intervals, rounded, and
    // the last dot sits 13 intervals from the first.
    EXPECT_FLOAT_EQ(strip.background->width(), std::round(strip.baseWidth + strip.interval * 13));
    EXPECT_FLOAT_EQ(strip.Dots()[13]->transform().localPosition().x, strip.dotOffset.x + 13 * strip.interval);
    hud->SetRequireKills(2);
    EXPECT_EQ(view->progress->Dots().size(), 2u);
    // Of the 14 dots, 2 stay in use and 12 return, including those made beyond the pool's first
    // stock.
    EXPECT_EQ(view->progress->PoolCount(), 12u) << "the dots go back to the pool";
}

TEST_F(HudFixture, RestartHidesTheHudAndIsHeardOnlyWhileShown) {
    int restarts = 0;
    view->EventRestart.Subscribe([&] { ++restarts; });
    // Raised directly while the HUD is hidden, so nothing may come through; the real tap after
    // ShowView must.
    view->btnRestart->OnClick();
    EXPECT_EQ(restarts, 0);
    hud->ShowView();
    scene.Run(0.6f);
    Tap(view->btnRestart->gameObject());
    EXPECT_EQ(restarts, 1);
    scene.Run(0.6f);
    EXPECT_FALSE(Bottom().rootTransform->activeSelf()) << "restarting hides the HUD";
    EXPECT_FALSE(view->restartContainer->gameObject().activeSelf());
}

TEST_F(HudFixture, TheAttackLookChangesOnlyOnAChange) {
    hud->ShowView();
    scene.Run(0.6f);
    engine::ui::Sprite& ring = *Bottom().sprBorder;
    hud->SetAttackActivity(true, AttackButtonPlace::Bottom);
    scene.Run(0.3f);
    EXPECT_TRUE(ring.gameObject().activeSelf());
    EXPECT_TRUE(view->IsPulsing());
    // Taken while the pulse is under way. No frame runs before the comparison below, so a
    // different scale could come only from the second call restarting the animation.
    const float pulsed = ring.transform().localScale().x;
    hud->SetAttackActivity(true, AttackButtonPlace::Bottom);
    EXPECT_TRUE(view->IsPulsing()) << "setting the same look does not replay it";
    EXPECT_FLOAT_EQ(ring.transform().localScale().x, pulsed);
    hud->SetAttackActivity(false, AttackButtonPlace::Bottom);
    scene.Run(0.3f);
    EXPECT_FALSE(view->IsPulsing());
    EXPECT_FALSE(ring.gameObject().activeSelf());
}

TEST_F(HudFixture, TheCoinBarRunsToTheSavedBalance) {
    // The balance is saved first, because ShowCashbar takes its target from the player's data and
    // is not given a number.
    data->UserGameProgressData.SetPrefsCoins(1250);
    hud->ShowCashbar(true);
    EXPECT_TRUE(view->cashbarContainer->gameObject().activeInHierarchy());
    // Long enough for both the slide and the count to finish, so the text and position below are
    // final values.
    scene.Run(3.0f);
    EXPECT_EQ(view->lblCashbar->text(), "1,250");
    EXPECT_EQ(hud->Cash(), 1250);
    EXPECT_EQ(view->cashbarContainer->transform().localPosition().x, 0.0f);
    // The reported position adds up the offsets of the bar's parent and the top strip, then goes
    // 64 units to the left; y has no extra offset.
    const glm::vec3 target = hud->GetCashBarPosition();
    const glm::vec3 holder = view->cashbarContainer->gameObject().parent()->transform().localPosition();
    const glm::vec3 top = view->top->transform().localPosition();
    EXPECT_NEAR(target.x, holder.x + top.x - 64.0f, 1e-3f);
    EXPECT_NEAR(target.y, holder.y + top.y, 1e-3f);
}

// The coin bar's label, counting up to a new balance, is in the very next frame's draw list with
// each number it shows (the draw list keeps its quads from frame to frame and must notice).
TEST_F(HudFixture, EachCountOfTheCoinBarIsDrawnTheFrameItIsShown) {
    data->UserGameProgressData.SetPrefsCoins(40);
    hud->ShowCashbar(true);
    scene.Run(3.0f);
    engine::ui::Label& label = *view->lblCashbar;
    // Identifies the label's current picture by its texture, or null when the label has no quads.
    const auto shownImage = [&] {
        const auto& quads = label.Geometry({scene.root.pixelsPerUnit(), &scene.ui.text()});
        return quads.empty() ? nullptr : quads.front().texture;
    };
    // A quad that is in the list but fully transparent does not count as drawn.
    const auto drawn = [&](const std::shared_ptr<const engine::Texture>& image) {
        const auto& list = scene.root.drawList();
        return std::any_of(list.begin(), list.end(), [&](const engine::ui::UIDrawQuad& q) {
            return q.texture == image && q.color.a > 0.0f;
        });
    };
    ASSERT_TRUE(drawn(shownImage()));
    // Goes straight to the view, so the count starts from the 40 already shown.
    view->SetCash(1250);
    std::string lastText = label.text();
    // Holding the old texture keeps it alive, so its address cannot be reused by a new one and the
    // comparison by pointer stays valid.
    std::shared_ptr<const engine::Texture> lastImage = shownImage();
    int changes = 0;
    // The limit of 120 frames ends the loop if the count never arrives; the text check after it
    // then fails.
    for (int frame = 0; frame < 120 && label.text() != "1,250"; ++frame) {
        scene.Frame();
        // Several frames may show the same number, and those have no new picture to look for.
        if (label.text() == lastText) {
            continue;
        }
        ++changes;
        const std::shared_ptr<const engine::Texture> image = shownImage();
        EXPECT_TRUE(drawn(image)) << "\"" << label.text() << "\" is not drawn the frame it is shown";
        // The list must also drop the previous picture in the same frame, or two numbers would be
        // drawn over each other.
        EXPECT_FALSE(drawn(lastImage)) << "\"" << lastText << "\" is still drawn";
        lastText = label.text();
        lastImage = image;
    }
    EXPECT_EQ(label.text(), "1,250");
    EXPECT_GT(changes, 2) << "the bar counts up over several frames";
}

}  // namespace
}  // namespace duskveil
