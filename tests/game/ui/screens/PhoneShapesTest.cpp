// The HUD and the stick on the phone shapes people hold, in the running game: every part inside
// the safe area, none cut off, none on top of another; and the same after the window is
// resized to another shape while playing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/frame/Game.h"
#include "game/frame/Menu.h"
#include "game/frame/RunningGame.h"
#include "game/ui/screens/InGameController.h"
#include "game/ui/screens/InGameProgress.h"
#include "game/ui/screens/InGameView.h"
#include "game/ui/screens/TouchStickView.h"

namespace duskveil {
namespace {

using testing::RunningGame;

// One window to test: its full size and the strip to keep clear along each edge, both in pixels.
// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct PhoneShape {
    const char* name;
    glm::ivec2 pixels;
    engine::SafeAreaInsets safe;
};

// The order matters: each shape is resized to the one after it, and the last to the first.
const PhoneShape kShapes[] = {
    {"Small360x640", {360, 640}, {.left = 0, .top = 24, .right = 0, .bottom = 0}},
    {"Notched390x844", {390, 844}, {.left = 0, .top = 47, .right = 0, .bottom = 34}},
    {"Notched414x896", {414, 896}, {.left = 0, .top = 44, .right = 0, .bottom = 34}},
    {"Tablet768x1024", {768, 1024}, {.left = 0, .top = 24, .right = 0, .bottom = 20}},
};

struct Part {
    std::string name;
    engine::ui::UIRect pixels;
};

// What the player sees of the HUD and the stick, as rectangles on screen.
std::vector<Part> VisibleParts(RunningGame& game) {
    Game* bootstrap = game.world().FindObjectOfType<Game>();
    InGameView* hud = bootstrap->MenuScenario()->GetController<InGameController>()->View();
    TouchStickView* stick = game.world().FindObjectOfType<TouchStickView>();
    std::vector<Part> parts;
    // A missing or hidden widget is left out, so the length of the list tells whether everything
    // is up.
    const auto add = [&](const std::string& name, const engine::ui::Widget* widget) {
        if (widget != nullptr && widget->gameObject().activeInHierarchy()) {
            parts.push_back({name, game.PixelRect(*widget)});
        }
    };
    add("coin bar", hud->cashbarContainer.Get());
    add("key bar", hud->keybarContainer.Get());
    add("restart", hud->restartContainer.Get());
    add("kill dots", hud->progress->background.Get());
    const AttackButtonItem attack = hud->GetAttackButton(AttackButtonPlace::Bottom);
    add("attack button", attack.rootTransform->GetComponent<engine::ui::Widget>());
    add("stick", stick->touchStickSprite.Get());
    return parts;
}

void ExpectInsideTheSafeAreaAndApart(RunningGame& game, const PhoneShape& shape) {
    // Turns the insets into a rectangle: 390x844 with 47 at the top and 34 at the bottom gives (0,
    // 47) to (390, 810).
    const glm::vec2 size = glm::vec2(shape.pixels);
    const engine::ui::UIRect safe{{shape.safe.left, shape.safe.top},
                                  {size.x - shape.safe.right, size.y - shape.safe.bottom}};
    const std::vector<Part> parts = VisibleParts(game);
    // Without this count a hidden part would go unchecked and the test would still pass.
    ASSERT_EQ(parts.size(), 6u) << "every part of the HUD and the stick is up";
    constexpr float kSlack = 0.5f;  // pixel rounding
    for (const Part& part : parts) {
        EXPECT_GE(part.pixels.min.x, safe.min.x - kSlack) << part.name << " cut off at the left";
        EXPECT_GE(part.pixels.min.y, safe.min.y - kSlack) << part.name << " under the notch";
        EXPECT_LE(part.pixels.max.x, safe.max.x + kSlack) << part.name << " cut off at the right";
        EXPECT_LE(part.pixels.max.y, safe.max.y + kSlack) << part.name << " under the home indicator";
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Starting at i + 1 compares each pair once, 15 pairs for six parts.
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            const engine::ui::UIRect& a = parts[i].pixels;
            const engine::ui::UIRect& b = parts[j].pixels;
            // A gap along one axis is enough. Shared edges count as apart: one part ending at x =
            // 60 and another starting at 60 do not overlap.
            const bool apart =
                a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
            EXPECT_TRUE(apart) << parts[i].name << " overlaps " << parts[j].name;
        }
    }
}

class PhoneShapes : public ::testing::TestWithParam<PhoneShape> {};

TEST_P(PhoneShapes, TheHudAndTheStickStayInsideTheSafeAreaAndFollowAResize) {
    const PhoneShape& shape = GetParam();
    RunningGame game;
    // Size and insets go into the options before Start, so the game comes up in this shape.
    game.options.screenSize = shape.pixels;
    game.options.safeArea = shape.safe;
    game.Start();
    game.UntilLobby();
    game.TouchToStart();
    game.Frames(40);  // the HUD's slides and the stick's fades are over
    {
        // The inner block ends this trace before the resize, so a later failure names only the
        // resize.
        SCOPED_TRACE(shape.name);
        ExpectInsideTheSafeAreaAndApart(game, shape);
    }

    // The window is dragged to the next shape while playing.
    std::size_t index = 0;
    // Finds the shape by name, since the parameter is a copy and not the array's own element. The
    // search has no other end, so each parameter has to come from kShapes.
    while (std::string(kShapes[index].name) != shape.name) {
        ++index;
    }
    // The remainder wraps the last shape round: index 3 gives 4 % 4 = 0, the small phone.
    const PhoneShape& next = kShapes[(index + 1) % std::size(kShapes)];
    game.Screen().SetSize(next.pixels.x, next.pixels.y);
    // Set before the next frame, so that no frame is laid out with the new size and the old
    // insets.
    game.Screen().SetSafeArea(next.safe);
    game.Frames(40);
    SCOPED_TRACE(std::string(shape.name) + " resized to " + next.name);
    ExpectInsideTheSafeAreaAndApart(game, next);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PhoneShapes, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<PhoneShape>& info) {
                             // Names each run after its shape instead of a bare index, so a
                             // failure shows which phone it was.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace duskveil
