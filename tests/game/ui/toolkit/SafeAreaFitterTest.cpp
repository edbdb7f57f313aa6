#include "game/ui/toolkit/SafeAreaFitter.h"

#include <gtest/gtest.h>

#include "ToolkitTestScene.h"

namespace duskveil {
namespace {

using toolkit_test::ToolkitTestScene;

TEST(SafeAreaFitter, KeepsEachInsetOnItsOwnEdge) {
    struct Case {
        float top, bottom;
    };
    // A notch at the top only, a home bar at the bottom only, both, neither.
    const Case cases[] = {{132, 0}, {0, 68}, {132, 68}, {0, 0}};
    for (const Case& c : cases) {
        ToolkitTestScene scene;
        scene.root.SetSafeInsets({.left = 0, .top = c.top, .right = 0, .bottom = c.bottom});
        engine::ui::Widget& area = scene.AddWidget("SafeArea", {10, 10});
        auto& fitter = area.gameObject().AddComponent<SafeAreaFitter>();
        scene.Frame();
        EXPECT_EQ(SafeAreaFitter::Current(), &fitter);
        // At the reference size a UI unit is a pixel; the root spans -896..896.
        const float top = area.transform().localPosition().y + area.height() / 2;
        const float bottom = area.transform().localPosition().y - area.height() / 2;
        EXPECT_NEAR(top, 896 - c.top, 1e-2f) << "top inset " << c.top << ", bottom inset " << c.bottom;
        EXPECT_NEAR(bottom, -896 + c.bottom, 1e-2f) << "top inset " << c.top << ", bottom inset " << c.bottom;
        EXPECT_NEAR(area.width(), 828, 1e-2f);
    }
    EXPECT_EQ(SafeAreaFitter::Current(), nullptr) << "a destroyed fitter is not left current";
}

}  // namespace
}  // namespace duskveil
