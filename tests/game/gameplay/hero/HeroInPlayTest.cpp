// The hero as a player sees it in the running game: its attack cone on the floor, the attack
// button's "attack possible" look, the dust at its feet and the confetti of a win.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/MathUtil.h"
#include "game/frame/RunningGame.h"
#include "game/data/GameData.h"
#include "game/frame/Game.h"
#include "game/frame/Menu.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/hero/HeroWeapon.h"
#include "game/ui/screens/InGameController.h"
#include "game/ui/screens/InGameViewTemplate.h"

namespace duskveil {
namespace {

using testing::RunningGame;

struct HeroInPlay : ::testing::Test {
    void StartOn(int level) {
        game.options.startLevel = level;
        game.Start();
        game.UntilLobby();
        hero = game.world().FindObjectOfType<HeroController>();
        ASSERT_NE(hero, nullptr);
    }
    InGameView* Hud() {
        Game* bootstrap = game.world().FindObjectOfType<Game>();
        return bootstrap->MenuScenario()->GetController<InGameController>()->View();
    }
    // The hero stands just behind a guard, facing his back.
    void StepBehind(EnemyController& guard, float distance) {
        const glm::vec3 back = guard.transform().position() - guard.transform().forward() * distance;
        hero->SetStartLevelPosition(back, guard.transform().rotation());
    }

    RunningGame game;
    HeroController* hero = nullptr;
};

TEST_F(HeroInPlay, AfterAKillWithNobodyLeftInReachTheButtonSaysNoAttack) {
    StartOn(2);
    game.TouchToStart();
    ASSERT_EQ(game.Controller()->State(), GameState::Gameplay);
    // A dead guard makes way for his body: held through a reference that knows.
    engine::Ref<EnemyController> guard = game.world().FindObjectOfType<EnemyController>();
    ASSERT_NE(guard.Get(), nullptr);
    StepBehind(*guard, 0.6f);
    game.Frames(15);  // the hero's cone scans five times a second
    ASSERT_EQ(hero->InsideAttackZones().size(), 1u);
    ASSERT_TRUE(Hud()->AttackActivity()) << "a guard in reach: the button says attack";

    game.Tap(std::string(InGameViewTemplate::AttackButtonName));
    HeroWeapon* weapon = hero->Weapon.Get();
    const auto dead = [&] { return guard.Get() == nullptr || guard->IsKilled(); };
    const auto busy = [&] {
        return weapon->State() == EquipmentState::USING || weapon->State() == EquipmentState::COOLDOWN;
    };
    game.Frames(2);
    ASSERT_TRUE(busy()) << "the attack has started";
    for (int i = 0; i < 60 * 5 && !(dead() && !busy()); ++i) {
        game.Frames(1);
    }
    ASSERT_TRUE(dead());
    ASSERT_FALSE(busy()) << "the cooldown is over";
    game.Frames(2);
    EXPECT_EQ(GameData::Current()->BattleSessionData.InsideAttackZonesCount(), 0);
    EXPECT_FALSE(weapon->IsEnabled());
    EXPECT_FALSE(Hud()->AttackActivity()) << "nobody left in reach, yet the button says attack";
}

}  // namespace
}  // namespace duskveil
