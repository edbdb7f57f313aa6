// The hero as a player sees it in the running game: its attack cone on the floor, the attack
// button's "attack possible" look, the dust at its feet and the confetti of a win.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>

#include "engine/core/MathUtil.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Mesh.h"
#include "game/data/GameData.h"
#include "game/frame/Game.h"
#include "game/frame/Menu.h"
#include "game/frame/RunningGame.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/enemies/EyeDetector.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/hero/HeroWeapon.h"
#include "game/ui/screens/InGameController.h"
#include "game/ui/screens/InGameViewTemplate.h"

namespace duskveil {
namespace {

using testing::RunningGame;

// Plays the hero in the whole game instead of a bare world. StartOn comes first in each test and
// stops in the lobby, so lobby checks go between it and TouchToStart.
struct HeroInPlay : ::testing::Test {
    void StartOn(int level) {
        // The level is chosen before Start, which launches the game with these options.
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
        // Going against the guard's forward direction and taking over his rotation puts the hero
        // behind him, looking the same way and so at his back.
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
    // The guard may be destroyed already or killed and still present; both count as dead. The null
    // test comes first so that IsKilled is not called on a guard who is gone.
    const auto dead = [&] { return guard.Get() == nullptr || guard->IsKilled(); };
    const auto busy = [&] {
        return weapon->State() == EquipmentState::USING || weapon->State() == EquipmentState::COOLDOWN;
    };
    game.Frames(2);
    ASSERT_TRUE(busy()) << "the attack has started";
    // Waits until the guard is dead and the weapon has also finished its cooldown, since the
    // button is judged at rest. The limit of 300 frames turns a kill that never comes into a
    // failed check below instead of an endless loop.
    for (int i = 0; i < 60 * 5 && !(dead() && !busy()); ++i) {
        game.Frames(1);
    }
    ASSERT_TRUE(dead());
    ASSERT_FALSE(busy()) << "the cooldown is over";
    game.Frames(2);
    // Zone count, weapon flag and button are checked in turn, so a failure shows how far the news
    // of the death has travelled.
    EXPECT_EQ(GameData::Current()->BattleSessionData.InsideAttackZonesCount(), 0);
    EXPECT_FALSE(weapon->IsEnabled());
    EXPECT_FALSE(Hud()->AttackActivity()) << "nobody left in reach, yet the button says attack";
}

TEST_F(HeroInPlay, TheAttackZoneIsDrawnInPlayToItsReachAndBrightensWithAGuardInIt) {
    StartOn(1);
    EyeDetector& zone = *hero->EyeDetector;
    EXPECT_FALSE(RunningGame::IsDrawn(zone.gameObject())) << "no attack zone in the lobby";

    game.TouchToStart();
    ASSERT_EQ(game.Controller()->State(), GameState::Gameplay);
    ASSERT_TRUE(RunningGame::IsDrawn(zone.gameObject())) << "the reach an attack needs is on the floor";
    float farthest = 0.0f;
    for (const glm::vec3& vertex : zone.viewMesh()->vertices()) {
        // Distance on the floor from the mesh's own origin; the height is left out.
        farthest = std::max(farthest, glm::length(glm::vec2(vertex.x, vertex.z)));
    }
    EXPECT_NEAR(farthest, zone.viewRadius, 0.01f) << "drawn as far as it reaches";
    // Read while nobody is in reach; only the rise above it counts, not a fixed value.
    const float rest = zone.MeshColor().a;

    engine::Ref<EnemyController> guard = game.world().FindObjectOfType<EnemyController>();
    StepBehind(*guard, 0.6f);
    // At 60 frames a second this is 0.25 s, longer than the 0.2 s between two scans of the cone.
    game.Frames(15);
    ASSERT_EQ(hero->InsideAttackZones().size(), 1u);
    EXPECT_GT(zone.MeshColor().a, rest) << "a guard in reach shows on the zone";
}

TEST_F(HeroInPlay, DustAtTheFeetDuringPlayAndConfettiAfterTheWin) {
    StartOn(1);
    ASSERT_NE(hero->FeetDust.Get(), nullptr);
    ASSERT_NE(hero->Confeti1.Get(), nullptr);
    ASSERT_NE(hero->Confeti2.Get(), nullptr);
    EXPECT_FALSE(hero->FeetDust->gameObject().activeInHierarchy()) << "no dust in the lobby";

    game.TouchToStart();
    game.Frames(20);
    EXPECT_TRUE(hero->FeetDust->gameObject().activeInHierarchy());
    EXPECT_GT(hero->FeetDust->particleCount(), 0u) << "dust at the feet while playing";

    engine::Ref<EnemyController> guard = game.world().FindObjectOfType<EnemyController>();
    StepBehind(*guard, 0.6f);
    game.Frames(15);
    game.Tap(std::string(InGameViewTemplate::AttackButtonName));
    // Leaves the loop on the first frame that finds the level completed. Running on would eat into
    // the 0.3 s wait and spoil the check that no confetti is out yet.
    for (int i = 0; i < 60 * 3 && game.Controller()->State() != GameState::LevelCompleted; ++i) {
        game.Frames(1);
    }
    ASSERT_EQ(game.Controller()->State(), GameState::LevelCompleted);
    EXPECT_FALSE(hero->FeetDust->gameObject().activeInHierarchy()) << "the dust stops with the win";
    EXPECT_EQ(hero->Confeti1->particleCount(), 0u) << "the confetti waits 0.3 s";
    // At 60 frames a second about 0.42 s, well past the wait.
    game.Frames(25);
    EXPECT_GT(hero->Confeti1->particleCount(), 0u);
    EXPECT_GT(hero->Confeti2->particleCount(), 0u);
}

}  // namespace
}  // namespace duskveil
