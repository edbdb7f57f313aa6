// The guards' cones as a player meets them in the running game: nothing drawn and nothing
// noticed in the lobby, drawn and watching from the first touch on.

#include <gtest/gtest.h>

#include "game/frame/RunningGame.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/enemies/EyeDetector.h"
#include "game/gameplay/hero/HeroController.h"

namespace duskveil {
namespace {

using testing::RunningGame;

bool IsDrawn(const EyeDetector& cone) {
    return RunningGame::IsDrawn(cone.gameObject());
}

std::vector<EyeDetector*> GuardCones(engine::World& world) {
    std::vector<EyeDetector*> cones;
    for (EnemyController* guard : world.FindObjectsOfType<EnemyController>()) {
        for (EyeDetector* cone : guard->gameObject().GetComponentsInChildren<EyeDetector>(true)) {
            cones.push_back(cone);
        }
    }
    return cones;
}

TEST(GuardConesInPlay, NothingIsDrawnOrSeenInTheLobbyAndEverythingFromTheFirstTouch) {
    RunningGame game;
    game.Start();
    game.UntilLobby();
    EnemyController* guard = game.world().FindObjectOfType<EnemyController>();
    ASSERT_NE(guard, nullptr);
    HeroController* hero = game.world().FindObjectOfType<HeroController>();
    // The hero waits in the lobby right in front of the guard's face.
    const glm::vec3 inFront = guard->transform().position() + guard->transform().forward() * 1.5f;
    hero->SetStartLevelPosition(inFront, hero->transform().rotation());
    game.Frames(60);
    const std::vector<EyeDetector*> cones = GuardCones(game.world());
    ASSERT_FALSE(cones.empty());
    for (EyeDetector* cone : cones) {
        EXPECT_FALSE(IsDrawn(*cone)) << cone->gameObject().name() << " is drawn in the lobby";
        EXPECT_TRUE(cone->CurrentVisibleTargets().empty()) << cone->gameObject().name() << " looked";
    }
    EXPECT_EQ(game.Controller()->State(), GameState::StartMenu);

    // Play begins with the hero out of sight; the visible cone shows at once.
    const glm::vec3 behind = guard->transform().position() - guard->transform().forward() * 3.0f;
    hero->SetStartLevelPosition(behind, hero->transform().rotation());
    game.TouchToStart();
    ASSERT_EQ(game.Controller()->State(), GameState::Gameplay);
    game.Frames(2);
    EXPECT_TRUE(IsDrawn(*guard->EyeDetector)) << "the guard's cone is drawn in play";
    // And it watches: stepping in front of him now fails the level.
    hero->SetStartLevelPosition(inFront, hero->transform().rotation());
    game.Frames(15);
    EXPECT_EQ(game.Controller()->State(), GameState::LevelFailed);
}

}  // namespace
}  // namespace duskveil
