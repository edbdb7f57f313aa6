/*
 * Builds the curtain's objects in code. Register stores the recipe for one dot under DotPath,
 * while Build makes the cover and the indicator under the UI root and gives the indicator that
 * same path. Register therefore has to have run by the time the indicator makes its dots. Cover
 * and dots take their depths from TransitionView::kDepth, so they keep their order if it changes.
 */
#include "game/ui/screens/TransitionViewTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"
#include "game/ui/screens/NewPreloaderView.h"
#include "game/ui/screens/TransitionController.h"
#include "game/ui/screens/TransitionView.h"
#include "game/ui/toolkit/GameSprites.h"
#include "game/ui/toolkit/ToolkitTemplates.h"
#include "game/ui/toolkit/UIElement.h"

namespace duskveil {

namespace {

constexpr float kOverhang = 10.0f;
constexpr float kDotSize = 38.0f;
const glm::vec4 kCover{0.07f, 0.06f, 0.10f, 1.0f};
const glm::vec4 kDot{1.0f, 0.80f, 0.30f, 1.0f};

void BuildDot(engine::GameObject& root, const ToolkitBuilder& b) {
    engine::ui::Sprite& sprite = b.FillSprite(root, GameSprites::RadialFill, {kDotSize, kDotSize});
    sprite.SetColor(kDot);
    // One above the cover, 1001 against 1000, so that the opaque cover does not hide the dot.
    sprite.SetDepth(TransitionView::kDepth + 1);
    root.AddComponent<UIElement>();
}

void Fill(engine::GameObject& root, const ToolkitBuilder& b, engine::GameObject& uiRoot) {
    engine::ui::Sprite& cover = b.FillSprite(root, GameSprites::White, {0.0f, 0.0f});
    cover.SetColor(kCover);
    cover.SetDepth(TransitionView::kDepth);
    cover.SetTouchable(true);  // nothing beneath is pressed while a level is exchanged
    // The anchors give the cover its extent, not the zero size above: on a root 1080 units wide it
    // spans 1080 + 10 + 10 = 1100.
    cover.SetAnchor(uiRoot, {.left = -kOverhang, .bottom = -kOverhang, .right = kOverhang, .top = kOverhang});
    auto& view = root.AddComponent<TransitionView>();

    engine::GameObject& ring = root.world().CreateObject("Preloader", &root);
    ring.AddComponent<engine::ui::Widget>().SetSize({240.0f, 240.0f});
    auto& preloader = ring.AddComponent<NewPreloaderView>();
    preloader.dotPrefab = std::string(TransitionViewTemplate::DotPath);
    view.preloader = &preloader;
}

}  // namespace

void TransitionViewTemplate::Register(engine::World& world, const ToolkitBuilder& builder) {
    // The builder is copied into the function, which can then run after the caller's own builder
    // is gone.
    world.resources().Register(std::string(DotPath),
                               [builder](engine::GameObject& root) { BuildDot(root, builder); });
}

engine::GameObject& TransitionViewTemplate::Build(engine::GameObject& uiRoot, const ToolkitBuilder& builder) {
    return uiRoot.world().Build(
        TransitionController::kViewName, &uiRoot,
        [&builder, &uiRoot](engine::GameObject& root) { Fill(root, builder, uiRoot); });
}

}  // namespace duskveil
