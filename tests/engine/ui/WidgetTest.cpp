/*
 * Checks what widgets contribute to the screen: the alpha they inherit, which one a point hits,
 * and the draw list built from them. Alpha and hit tests read the tree straight after a change,
 * while draw list tests run a frame before reading the root's list. Small widget subclasses emit
 * plain rectangles, so that expected positions can be worked out by hand. The last tests deal with
 * quads kept between frames: one counts how often geometry is made, the other compares the kept
 * list with a fresh build.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UITestScene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UIDrawListBuilder.h"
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
    // 0.5 x 0.5 x 0.8 = 0.2: the object without a widget neither stops the chain nor adds a
    // factor. Sibling hangs under the root, so View's fade does not reach it.
    EXPECT_FLOAT_EQ(icon.finalAlpha(), 0.2f);
    EXPECT_FLOAT_EQ(group.finalAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(sibling.finalAlpha(), 0.7f);
    view.SetAlpha(0.0f);
    EXPECT_FLOAT_EQ(icon.finalAlpha(), 0.0f);
}

// Screen at the reference size: pixel (414, 896) is the root's origin.
glm::vec2 PixelAtUnits(glm::vec2 units) {
    // y is added, not flipped as it is for platform pixels: {-90, 0} gives (324, 896).
    return units + glm::vec2(414, 896);
}

TEST(HitTest, HighestDepthAmongTouchableActiveWidgetsWins) {
    UITestScene s;
    Widget& low = s.Add("Low", {0, 0}, {200, 200});
    // High covers x from -50 to 150 and Low from -100 to 100, so both lie under 0, only Low under
    // -90 and neither under 300.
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
    // Once active, its depth of 20 beats the rest, so being inactive was all that kept it out
    // above.
    hidden.gameObject().SetActive(true);
    EXPECT_EQ(tree::HitTest(s.root, PixelAtUnits({0, 0})), &hidden);
}

TEST(HitTest, FollowsScaleAndClippingPanels) {
    UITestScene s;
    Panel& list = s.Add<Panel>("List", {0, 0}, {100, 100});
    list.SetClipping(true);
    // Item reaches from -150 to 150 but List only from -50 to 50, so x = 120 hits Item only while
    // List does not clip. At half scale Item ends at 75 and the point misses it again.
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
        // Corners go bottom-left, top-left, top-right, bottom-right; the checks on positions[0]
        // and positions[2] below rely on that order.
        void AppendGeometry(const GeometryContext&, std::vector<LocalQuad>& out) override {
            const UIRect r = localRect();
            out.push_back(
                {{r.min, glm::vec2{r.min.x, r.max.y}, r.max, glm::vec2{r.max.x, r.min.y}}, {}, color(), {}});
        }
    };
    // Created before OnBack, so a list in creation order would fail the depth checks below.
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
    // Top-right corner: units (50, 320) -> platform (414 + 50, 896 - 320).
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
            // Only the rgb goes into the quad, so a fade leaves the kept quad valid; with the
            // alpha baked in it would be stale after SetAlpha.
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
    // Going from width 100 to 200 moves the right edge from 50 to 100, hence the 50; the 10 is the
    // move made earlier.
    EXPECT_EQ(s.root.drawList()[0].positions[2].x, wide.x + 10 + 50);
    // The new rgb is what calls for new quads; the alpha is still the 0.5 set earlier.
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

// A widget of one or more colour bars side by side, each one quad.
struct Bars : Widget {
    int bars = 1;
    // The base class knows nothing of bars, so a change has to be reported through
    // GeometryChanged; writing the field directly could leave the old quads in the kept list.
    void SetBars(int n) {
        bars = n;
        GeometryChanged();
    }
    void AppendGeometry(const GeometryContext&, std::vector<LocalQuad>& out) override {
        const UIRect r = localRect();
        // The bars share the width evenly: a row 600 wide with 5 bars gives quads 120 wide.
        const float w = r.width() / static_cast<float>(bars);
        for (int i = 0; i < bars; ++i) {
            const glm::vec2 a{r.min.x + w * static_cast<float>(i), r.min.y};
            const glm::vec2 b{a.x + w, r.max.y};
            out.push_back({{a, glm::vec2{a.x, b.y}, b, glm::vec2{b.x, a.y}}, {}, color(), {}});
        }
    }
};

void ExpectSameQuads(const std::vector<UIDrawQuad>& kept, const std::vector<UIDrawQuad>& fresh,
                     const char* after) {
    // The loop indexes both lists by the size of kept, so unequal lengths must stop here. ASSERT
    // leaves only this function; the caller goes on to its next check.
    ASSERT_EQ(kept.size(), fresh.size()) << after;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const UIDrawQuad& a = kept[i];
        const UIDrawQuad& b = fresh[i];
        EXPECT_TRUE(a.positions == b.positions && a.uvs == b.uvs && a.color == b.color &&
                    a.texture == b.texture && a.depth == b.depth && a.clipped == b.clipped &&
                    a.clipRect == b.clipRect)
            << "quad " << i << " after: " << after;
    }
}

// The kept draw list must be, after any change, exactly what a builder that has never seen the
// tree makes of it: each case changes one thing a quad depends on, and the next frame's list is
// compared quad by quad (a change that went unnoticed leaves a stale quad).
TEST(DrawList, KeptListIsWhatAFreshBuildMakesAfterEachChange) {
    UITestScene s;
    Panel& list = s.Add<Panel>("List", {0, 100}, {400, 300});
    list.SetClipping(true);
    // Wider than List, 600 against 400, so its quads reach past the clipping edge.
    Bars& row = s.Add<Bars>("Row", {0, 0}, {600, 40}, &list.gameObject());
    Label& title = s.Add<Label>("Title", {0, 80}, {300, 60}, &list.gameObject());
    title.SetText("Coins 9");
    Widget& group = s.Add("Group", {0, -400}, {200, 200});
    Bars& left = s.Add<Bars>("Left", {-50, 0}, {40, 40}, &group.gameObject());
    Bars& right = s.Add<Bars>("Right", {50, 0}, {40, 40}, &group.gameObject());
    Bars& badge = s.Add<Bars>("Badge", {0, 0}, {20, 20});
    // Badge sits under the root but is anchored to Right in another branch, so it has to follow an
    // object that is not its parent.
    badge.SetAnchor(right.gameObject(), {.left = 0, .bottom = 30, .right = 0, .top = 30});
    // Left and Right share a depth, so the order among equals has to match the fresh build too.
    left.SetDepth(2);
    right.SetDepth(2);
    badge.SetDepth(3);

    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes are applied in this order to one scene and pile up: "the widget back" undoes the
    // fade-out before it, and the screen is resized with clipping already off. Adding or moving an
    // entry alters the state that later ones start from.
    const Change changes[] = {
        {"nothing", [] {}},
        {"a group moved",
         [&] {
             group.transform().SetLocalPosition({30, -380, 0});
         }},
        {"a child turned",
         [&] {
             left.transform().SetLocalEulerAngles({0, 0, 30});
         }},
        {"a group faded", [&] { group.SetAlpha(0.4f); }},
        {"a widget faded out", [&] { left.SetAlpha(0.0f); }},
        {"the widget back", [&] { left.SetAlpha(1.0f); }},
        {"more quads before others", [&] { row.SetBars(5); }},
        {"fewer quads", [&] { row.SetBars(2); }},
        {"a text changed", [&] { title.SetText("Coins 10"); }},
        {"a colour changed",
         [&] {
             right.SetColor({1, 0, 0, 1});
         }},
        {"the anchor's target moved",
         [&] {
             right.transform().SetLocalPosition({80, 20, 0});
         }},
        {"the clipping panel resized",
         [&] {
             list.SetSize({300, 200});
         }},
        {"the clipping panel moved",
         [&] {
             list.transform().SetLocalPosition({20, 120, 0});
         }},
        {"clipping turned off", [&] { list.SetClipping(false); }},
        {"a depth raised over others", [&] { row.SetDepth(5); }},
        {"a widget switched off", [&] { right.gameObject().SetActive(false); }},
        {"the widget switched on", [&] { right.gameObject().SetActive(true); }},
        {"the screen resized",
         [&] {
             s.root.SetScreenSize({414, 896});
         }},
        {"the root moved",
         [&] {
             s.rootObject.transform().SetLocalPosition({5, 5, 0});
         }},
    };
    // Gives the root's list quads to keep; without it the first case would compare two first
    // builds.
    s.Frame();
    for (const Change& change : changes) {
        change.apply();
        s.Frame();
        UIDrawListBuilder fresh;
        std::vector<UIDrawQuad> quads;
        // The context is made after the frame, so that after the screen resize it carries the new
        // pixels per unit.
        fresh.Build(s.root, GeometryContext{s.root.pixelsPerUnit(), &s.system.text()}, quads);
        ExpectSameQuads(s.root.drawList(), quads, change.name);
        // Nothing changed since the last frame, so this one must give the same list from what was
        // kept.
        s.Frame();
        ExpectSameQuads(s.root.drawList(), quads, change.name);  // and kept so
    }
}

}  // namespace
}  // namespace engine::ui
