// The touch stick as a player sees it in the running game: drawn where the finger lands, its
// knob following the drag, and back at its rest place after the release.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/ui/Sprite.h"
#include "game/frame/RunningGame.h"
#include "game/ui/screens/TouchStickView.h"

namespace duskveil {
namespace {

using testing::RunningGame;

TEST(TouchStickInPlay, TheStickIsDrawnWhereTheFingerLandsAndItsKnobFollowsTheDrag) {
    RunningGame game;
    game.Start();
    game.UntilLobby();
    game.TouchToStart();  // the first touch starts the level; its release shows the stick
    ASSERT_EQ(game.Controller()->State(), GameState::Gameplay);
    TouchStickView* view = game.world().FindObjectOfType<TouchStickView>();
    ASSERT_NE(view, nullptr);
    const engine::ui::Sprite& base = *view->touchStickSprite;
    const engine::ui::Sprite& knob = *view->stickSprite;
    game.Frames(30);
    ASSERT_EQ(game.QuadsOf(base).size(), 1u) << "the stick waits on screen at its rest place";

    const glm::vec2 finger = glm::vec2(0.3f, 0.55f) * game.ScreenSize();
    game.Press({0.3f, 0.55f});
    game.Frames(15);
    auto bases = game.QuadsOf(base);
    auto knobs = game.QuadsOf(knob);
    ASSERT_EQ(bases.size(), 1u);
    ASSERT_EQ(knobs.size(), 1u);
    EXPECT_NEAR(glm::distance(bases[0].pixels.center(), finger), 0.0f, 1.5f)
        << "the base jumps under the finger";
    EXPECT_NEAR(glm::distance(knobs[0].pixels.center(), finger), 0.0f, 1.5f);
    EXPECT_GT(bases[0].alpha, 0.2f) << "and can be seen";
    EXPECT_GT(bases[0].pixels.width(), 60.0f);

    game.DragBy({30.0f, 0.0f});
    game.Frames(2);
    knobs = game.QuadsOf(knob);
    ASSERT_EQ(knobs.size(), 1u);
    EXPECT_NEAR(knobs[0].pixels.center().x - finger.x, 30.0f, 1.5f) << "the knob follows the finger";
    EXPECT_NEAR(game.QuadsOf(base)[0].pixels.center().x, finger.x, 1.5f) << "the base stays put";

    game.Lift();
    game.Frames(60);
    bases = game.QuadsOf(base);
    ASSERT_EQ(bases.size(), 1u);
    const glm::vec2 rest = glm::vec2(0.5f, 1.0f - view->stickOffset) * game.ScreenSize();
    EXPECT_NEAR(glm::distance(bases[0].pixels.center(), rest), 0.0f, 2.0f) << "back at its rest place";
}

}  // namespace
}  // namespace duskveil
