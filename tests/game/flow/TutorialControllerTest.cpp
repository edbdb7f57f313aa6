#include "game/flow/TutorialController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISpace.h"
#include "engine/ui/Widget.h"
#include "game/data/GameData.h"
#include "game/flow/GameController.h"
#include "game/frame/GameHost.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/level_objects/ArrowJump.h"
#include "game/ui/screens/FailViewTemplate.h"
#include "game/ui/screens/ScreenTouch.h"
#include "game/ui/screens/TouchStickView.h"
#include "game/HeadlessGame.h"

namespace duskveil {
namespace {

constexpr int kStickFinger = 3;
constexpr int kButtonFinger = 4;

// The real game on a fresh data folder, played through the touch screen.
struct TutorialGame : ::testing::Test {
    std::unique_ptr<GameHost> host;

    void Start(int startLevel = 0) {
        GameHostOptions options;
        options.startLevel = startLevel;
        host = testing::StartHeadlessGame(options);
        ASSERT_TRUE(host);
    }
    void Frames(int n) { testing::RunFrames(*host, n); }
    engine::World& World() { return host->world(); }
    TutorialController* Tutorial() { return World().FindObjectOfType<TutorialController>(true); }
    TutorialState State() { return Tutorial() != nullptr ? Tutorial()->State() : TutorialState::NO_TUTORIAL; }
    bool HintShown() {
        engine::GameObject* hint = World().FindIncludingInactive("TutorialMoveAnim");
        return hint != nullptr && hint->activeInHierarchy();
    }
    bool ArrowShown() { return World().Find("ArrowJump") != nullptr; }
    TouchStickView* Stick() {
        engine::GameObject* view = World().FindIncludingInactive("TouchStickView(Clone)");
        return view != nullptr ? view->GetComponent<TouchStickView>() : nullptr;
    }
    // The stick can be used and is seen: enabled, the view faded in and its sprites not clear.
    bool StickUsableAndSeen() {
        TouchStickView* stick = Stick();
        return stick != nullptr && stick->isEnabled && stick->Alpha() > 0.9f &&
               stick->touchStickSprite.Get() != nullptr && stick->touchStickSprite->alpha() > 0.3f;
    }
    glm::vec2 ScreenSize() {
        auto* screen = World().GetService<engine::Screen>();
        return {static_cast<float>(screen->width()), static_cast<float>(screen->height())};
    }
    engine::TouchInput& Touches() { return *World().GetService<engine::TouchInput>(); }

    // A finger goes down low on the screen and drags straight up (towards level 1's guard)
    // until `until` holds or the frames run out; it stays down.
    template <class Until>
    bool DragUp(Until until, int frames = 60 * 20) {
        const glm::vec2 base = ScreenSize() * glm::vec2(0.5f, 0.75f);
        Touches().PointerDown(kStickFinger, base);
        Frames(1);
        Touches().PointerMove(kStickFinger, base - glm::vec2(0.0f, 80.0f));
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (until()) {
                return true;
            }
        }
        return false;
    }
    void Lift() {
        Touches().PointerUp(kStickFinger, ScreenSize() * glm::vec2(0.5f, 0.75f));
        Frames(1);
    }
    void TapAttack() {
        engine::GameObject* button = World().Find("AttackButton");
        ASSERT_NE(button, nullptr);
        auto* widget = button->GetComponent<engine::ui::Widget>();
        engine::ui::UIRoot* root = engine::ui::space::FindRoot(*button);
        const engine::ui::UIRect rect =
            engine::ui::space::ConvertRect(button->transform(), widget->localRect(), &root->transform());
        const glm::vec2 pixel = root->UnitsToPixel(rect.center());
        const glm::vec2 platform(pixel.x, ScreenSize().y - pixel.y);
        Touches().PointerDown(kButtonFinger, platform);
        Touches().PointerUp(kButtonFinger, platform);
    }
    // The hero straight back from the guard, out of his attack zone.
    void StepBackFromGuard() {
        engine::GameObject* hero = World().FindWithTag("MainHero");
        auto* guard = World().FindObjectOfType<EnemyController>();
        ASSERT_TRUE(hero != nullptr && guard != nullptr);
        glm::vec3 away = hero->transform().position() - guard->transform().position();
        away.y = 0.0f;
        const glm::vec3 to = guard->transform().position() + glm::normalize(away) * 2.6f;
        const glm::vec3 at(to.x, hero->transform().position().y, to.z);
        if (auto* body = hero->GetComponent<engine::Rigidbody>()) {
            body->SetPosition(at);
        }
        hero->transform().SetPosition(at);
    }
};

TEST_F(TutorialGame, TeachesDragApproachAndKillAndGivesTheStickBackWhenTheGuardLeavesReach) {
    Start();
    Frames(40);
    ASSERT_NE(Tutorial(), nullptr);
    EXPECT_EQ(State(), TutorialState::WAIT_INPUT);
    EXPECT_TRUE(HintShown());
    EXPECT_FALSE(ArrowShown());

    // The first drag starts the level, and the hand goes at once.
    ASSERT_TRUE(DragUp([&] { return State() == TutorialState::WAIT_FOR_ENTER_ATTACK_ZONE; }, 30));
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(World().FindObjectOfType<GameController>()->State(), GameState::Gameplay);

    // Walking up to the guard from behind puts him in reach: the arrow shows, the stick goes.
    ASSERT_TRUE(DragUp([&] { return State() == TutorialState::WAIT_KILL; }));
    EXPECT_TRUE(ArrowShown());
    ASSERT_NE(Stick(), nullptr);
    EXPECT_FALSE(Stick()->isEnabled);
    Frames(20);
    EXPECT_LT(Stick()->Alpha(), 0.05f);
    Lift();

    // The guard out of reach again: the lesson waits for him, and the stick is back to be used.
    StepBackFromGuard();
    Frames(30);
    EXPECT_EQ(State(), TutorialState::WAIT_FOR_ENTER_ATTACK_ZONE);
    EXPECT_TRUE(StickUsableAndSeen());
    EXPECT_FALSE(ArrowShown());

    // Back in reach with the stick, then the attack button: the lesson is done and the stick is
    // back for good, seen and working.
    ASSERT_TRUE(DragUp([&] { return State() == TutorialState::WAIT_KILL; }));
    Lift();
    TapAttack();
    for (int i = 0; i < 120 && State() != TutorialState::COMPLETE; ++i) {
        Frames(1);
    }
    ASSERT_EQ(State(), TutorialState::COMPLETE);
    EXPECT_TRUE(Tutorial()->TutorialShowed());
    EXPECT_FALSE(ArrowShown());
    EXPECT_FALSE(HintShown());
    Frames(30);
    EXPECT_TRUE(StickUsableAndSeen());
    EXPECT_FALSE(World().FindObjectOfType<GameController>()->BlockJoystickInput);
}

// Lost while the stick was put away: the replay starts the lesson again, and the first touch on
// the stick still starts the level.
TEST_F(TutorialGame, ALevelLostWhileWaitingForTheKillReplaysWithAWorkingStick) {
    Start();
    Frames(40);
    ASSERT_TRUE(DragUp([&] { return State() == TutorialState::WAIT_KILL; }));
    Lift();
    auto* controller = World().FindObjectOfType<GameController>();
    controller->SetLevelFailed();
    // The fail screen offers "Try again" after a moment; the player takes it.
    for (int i = 0; i < 60 * 5 && !testing::TapWidget(World(), FailViewTemplate::NoThanksButtonName); ++i) {
        Frames(1);
    }
    for (int i = 0; i < 60 * 5 && controller->State() != GameState::LevelReplay; ++i) {
        Frames(1);
    }
    Frames(60);  // the level is loaded again and waits in the lobby
    EXPECT_EQ(State(), TutorialState::WAIT_INPUT);
    EXPECT_TRUE(HintShown());
    EXPECT_FALSE(ArrowShown());
    ASSERT_NE(Stick(), nullptr);
    EXPECT_TRUE(Stick()->isEnabled);
    ASSERT_TRUE(DragUp([&] { return controller->State() == GameState::Gameplay; }, 30));
}

TEST_F(TutorialGame, ARunStartedOnALaterLevelTeachesNothingEvenOnLevelOneLater) {
    Start(3);
    Frames(40);
    EXPECT_EQ(Tutorial(), nullptr);
    EXPECT_FALSE(HintShown());
    World().FindObjectOfType<GameController>()->DevGotoLevel(1);
    Frames(40);
    World().FindObjectOfType<GameController>()->StartLevel();
    Frames(10);
    EXPECT_FALSE(HintShown());
    EXPECT_FALSE(ArrowShown());
}

}  // namespace
}  // namespace duskveil
