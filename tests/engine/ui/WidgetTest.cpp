#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UITree.h"

namespace engine::ui {
namespace {

using testing::UITestScene;

TEST(Widget, FinalAlphaMultipliesDownTheChainAndLeavesSiblingsAlone) {
    UITestScene s;
    Panel& view = s.Add<Panel>("View", {0, 0}, {800, 800});
    Widget& group = s.Add("Group", {0, 0}, {100, 100}, &view.gameObject());
    GameObject& plain = s.world.CreateObject("Plain", &group.gameObject());  // no widget: passes through
    Widget& icon = s.Add("Icon", {0, 0}, {10, 10}, &plain);
    Widget& sibling = s.Add("Sibling", {0, 0}, {10, 10});
    view.SetAlpha(0.5f);
    group.SetAlpha(0.5f);
    icon.SetAlpha(0.8f);
    sibling.SetAlpha(0.7f);
    EXPECT_FLOAT_EQ(icon.finalAlpha(), 0.2f);
    EXPECT_FLOAT_EQ(group.finalAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(sibling.finalAlpha(), 0.7f);
    view.SetAlpha(0.0f);
    EXPECT_FLOAT_EQ(icon.finalAlpha(), 0.0f);
}

// Screen at the reference size: pixel (414, 896) is the root's origin.
glm::vec2 PixelAtUnits(glm::vec2 units) {
    return units + glm::vec2(414, 896);
}

TEST(HitTest, HighestDepthAmongTouchableActiveWidgetsWins) {
    UITestScene s;
    Widget& low = s.Add("Low", {0, 0}, {200, 200});
    Widget& high = s.Add("High", {50, 0}, {200, 200});
    Widget& decoration = s.Add("Decoration", {0, 0}, {400, 400});  // on top, not touchable
    Widget& hidden = s.Add("Hidden", {0, 0}, {400, 400});
    low.SetTouchable(true);
    low.SetDepth(1);
    high.SetTouchable(true);
    high.SetDepth(5);
    decoration.SetDepth(10);
    hidden.SetTouchable(true);
    hidden.SetDepth(20);
    hidden.gameObject().SetActive(false);

    EXPECT_EQ(tree::HitTest(s.root, PixelAtUnits({0, 0})), &high);
    EXPECT_EQ(tree::HitTest(s.root, PixelAtUnits({-90, 0})), &low);  // outside High
    EXPECT_EQ(tree::HitTest(s.root, PixelAtUnits({300, 0})), nullptr);
    high.SetDepth(0);
    EXPECT_EQ(tree::HitTest(s.root, PixelAtUnits({0, 0})), &low);
    hidden.gameObject().SetActive(true);
    EXPECT_EQ(tree::HitTest(s.root, PixelAtUnits({0, 0})), &hidden);
}

TEST(HitTest, FollowsScaleAndClippingPanels) {
    UITestScene s;
    Panel& list = s.Add<Panel>("List", {0, 0}, {100, 100});
    list.SetClipping(true);
    Widget& item = s.Add("Item", {0, 0}, {300, 50}, &list.gameObject());
    item.SetTouchable(true);
    EXPECT_EQ(tree::HitTest(s.root, PixelAtUnits({40, 0})), &item);
    EXPECT_EQ(tree::HitTest(s.root, PixelAtUnits({120, 0})), nullptr);  // clipped away
    list.SetClipping(false);
    EXPECT_EQ(tree::HitTest(s.root, PixelAtUnits({120, 0})), &item);
    item.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    EXPECT_EQ(tree::HitTest(s.root, PixelAtUnits({120, 0})), nullptr);
}

TEST(DrawList, BackToFrontByDepthInPlatformPixelsWithFinalAlpha) {
    UITestScene s;
    Panel& back = s.Add<Panel>("Back", {0, 0}, {828, 1792});
    Panel& front = s.Add<Panel>("Front", {0, 300}, {100, 40});
    back.SetDepth(0);
    front.SetDepth(3);
    front.SetAlpha(0.5f);
    // Plain widgets draw nothing; give them a colour fill through a subclass.
    struct Fill : Widget {
        void AppendGeometry(const GeometryContext&, std::vector<LocalQuad>& out) override {
            const UIRect r = localRect();
            out.push_back(
                {{r.min, glm::vec2{r.min.x, r.max.y}, r.max, glm::vec2{r.max.x, r.min.y}}, {}, color(), {}});
        }
    };
    Fill& onFront = s.Add<Fill>("OnFront", {0, 0}, {100, 40}, &front.gameObject());
    onFront.SetDepth(3);
    Fill& onBack = s.Add<Fill>("OnBack", {0, 0}, {10, 10}, &back.gameObject());
    onBack.SetDepth(1);
    s.Frame();
    const std::vector<UIDrawQuad>& quads = s.root.drawList();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].depth, 1);
    EXPECT_EQ(quads[1].depth, 3);
    EXPECT_FLOAT_EQ(quads[1].color.a, 0.5f);
    // Bottom-left corner of OnFront: units (-50, 280) -> platform (364, 896 - 280).
    EXPECT_EQ(quads[1].positions[0], glm::vec2(364, 616));
    EXPECT_EQ(quads[1].positions[2], glm::vec2(464, 576));
    EXPECT_FALSE(s.root.renderList().empty());
}

// The draw list keeps each widget's quads while nothing they depend on changes, and must still
// follow every change: a fill's amount, a size from an anchor, a sprite name, a colour (but not
// an alpha, which is applied later), moves and fades, a widget switched off.
TEST(DrawList, KeptQuadsFollowEveryChangeOfTheirWidget) {
    UITestScene s;
    struct Counted : Widget {
        int made = 0;
        void AppendGeometry(const GeometryContext&, std::vector<LocalQuad>& out) override {
            ++made;
            const UIRect r = localRect();
            const glm::vec4 opaque(glm::vec3(color()), 1.0f);  // alpha comes with the draw list
            out.push_back(
                {{r.min, glm::vec2{r.min.x, r.max.y}, r.max, glm::vec2{r.max.x, r.min.y}}, {}, opaque, {}});
        }
    };
    Counted& w = s.Add<Counted>("Counted", {0, 0}, {100, 40});
    s.Frame();
    s.Frame();
    EXPECT_EQ(w.made, 1) << "nothing changed: the quads are kept";
    const glm::vec2 wide = s.root.drawList()[0].positions[2];

    w.SetAlpha(0.5f);
    w.transform().SetLocalPosition({10, 0, 0});
    s.Frame();
    EXPECT_EQ(w.made, 1) << "a fade and a move need no new quads";
    EXPECT_FLOAT_EQ(s.root.drawList()[0].color.a, 0.5f);
    EXPECT_EQ(s.root.drawList()[0].positions[2], wide + glm::vec2(10, 0));

    w.SetSize({200, 40});
    s.Frame();
    EXPECT_EQ(w.made, 2);
    EXPECT_EQ(s.root.drawList()[0].positions[2].x, wide.x + 10 + 50);
    w.SetColor({1, 0, 0, 0.5f});
    s.Frame();
    EXPECT_EQ(w.made, 3);
    EXPECT_EQ(s.root.drawList()[0].color, glm::vec4(1, 0, 0, 0.5f));

    w.gameObject().SetActive(false);
    s.Frame();
    EXPECT_TRUE(s.root.drawList().empty());
    w.gameObject().SetActive(true);
    s.Frame();
    EXPECT_EQ(s.root.drawList().size(), 1u);
}

}  // namespace
}  // namespace engine::ui
