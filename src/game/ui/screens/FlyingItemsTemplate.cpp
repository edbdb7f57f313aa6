/*
 * Registers the recipes for the flying coins, the flying keys and the two panels they cross, then
 * places the panels under the UI root. Register has to run before BuildSceneObjects, which
 * instantiates the panels by the paths registered here. Each panel carries the path and quantity
 * of its item, from which its controller fills a pool, and a container widget that becomes the
 * parent of those items.
 */
#include "game/ui/screens/FlyingItemsTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/ui/screens/FlyingCoin.h"
#include "game/ui/screens/FlyingCoinsView.h"
#include "game/ui/screens/FlyingKey.h"
#include "game/ui/screens/FlyingKeyView.h"
#include "game/ui/toolkit/GameSprites.h"
#include "game/ui/toolkit/ToolkitTemplates.h"
#include "game/ui/toolkit/WidgetDepth.h"

namespace duskveil {

namespace {

constexpr glm::vec2 kItemSize{76.0f, 76.0f};

// A quick burst around the start, a short pause, then a dive into the bar: the whole flight
// takes under a second, so the coins land as the bar's number starts to run.
void Tune(FlyingItem& item) {
    item.randomScale = {0.75f, 1.1f};
    // The delay comes to 0.01..0.11 s and the pause to the same range. With 0.25 s of burst and
    // 0.45 s of flight an item is under way for 0.72 to 0.92 s, plus what the frames round up.
    item.spawnDelay = 0.06f;
    item.spawnRandomness = 0.05f;
    item.spawnAngle = 360.0f;
    item.spawnDistance = {40.0f, 170.0f};
    item.spawnDuration = 0.25f;
    item.spawnCurve = engine::Ease::OutCubic;
    item.waitTime = 0.06f;
    item.waitTimeRandomness = 0.05f;
    item.flyingDuration = 0.45f;
    item.flyCurve = engine::Ease::InCubic;
}

template <class TItem>
void BuildItem(engine::GameObject& root, const ToolkitBuilder& b, std::string_view sprite) {
    auto& image = root.AddComponent<engine::ui::Sprite>();
    image.SetAtlas(b.sprites());
    image.SetSpriteName(std::string(sprite));
    image.SetSize(kItemSize);
    image.SetDepth(FlyingItemsTemplate::kDepth);
    Tune(root.AddComponent<TItem>());
}

// A screen-wide panel with the container the items fly in; both follow the root.
template <class TView>
TView& BuildPanel(engine::GameObject& root) {
    auto& area = root.AddComponent<engine::ui::Widget>();
    area.SetSize(ToolkitBuilder::kReferenceSize);
    TView& view = root.AddComponent<TView>();
    engine::GameObject& container = root.world().CreateObject("Container", &root);
    auto& inside = container.AddComponent<engine::ui::Widget>();
    inside.SetSize(ToolkitBuilder::kReferenceSize);
    // Comes last, when the root and the container both have their widgets.
    SetDepthInTree(root, FlyingItemsTemplate::kDepth);
    return view;
}

// The panel must already have a Widget, as BuildPanel gives it, because the result is used
// unchecked. Children are anchored one level deep, which reaches the container; a child without a
// Widget is passed over.
void Anchor(engine::GameObject& panel, engine::GameObject& uiRoot) {
    const engine::ui::EdgeOffsets none{};
    panel.GetComponent<engine::ui::Widget>()->SetAnchor(uiRoot, none);
    for (const auto& child : panel.children()) {
        if (auto* widget = child->GetComponent<engine::ui::Widget>()) {
            widget->SetAnchor(panel, none);
        }
    }
}

void Place(engine::GameObject& uiRoot, std::string_view path, const char* name) {
    engine::GameObject* panel = uiRoot.world().Instantiate(path, &uiRoot);
    if (panel == nullptr) {
        return;
    }
    // The controllers look their view up by this object name, so a panel left with another name
    // would not be found and its pool would stay empty.
    panel->SetName(name);
    Anchor(*panel, uiRoot);
}

}  // namespace

void FlyingItemsTemplate::Register(engine::World& world, const ToolkitBuilder& builder) {
    engine::Resources& resources = world.resources();
    // The lambda keeps its own copy of the builder, so it doesn't depend on the caller's one
    // staying alive until an item is instantiated.
    resources.Register(std::string(CoinPath), [builder](engine::GameObject& root) {
        BuildItem<FlyingCoin>(root, builder, GameSprites::Coin);
    });
    resources.Register(std::string(KeyPath), [builder](engine::GameObject& root) {
        BuildItem<FlyingKey>(root, builder, GameSprites::Key);
    });
    resources.Register(std::string(CoinsPanelPath), [](engine::GameObject& root) {
        FlyingCoinsView& view = BuildPanel<FlyingCoinsView>(root);
        // The quantity is a starting size, not a limit: a burst of 45 coins with all 40 free makes
        // 5 more from the first entry of this list, and they stay in the pool.
        view.coins = {CoinItem{std::string(CoinPath), kCoinsInAdvance}};
        // BuildPanel gives the root a single child, the container, so front() is that one.
        view.coinsContainerRef = root.children().front()->GetComponent<engine::ui::Widget>();
    });
    resources.Register(std::string(KeysPanelPath), [](engine::GameObject& root) {
        FlyingKeyView& view = BuildPanel<FlyingKeyView>(root);
        view.keys = {KeyItem{std::string(KeyPath), kKeysInAdvance}};
        view.keysContainerRef = root.children().front()->GetComponent<engine::ui::Widget>();
    });
}

void FlyingItemsTemplate::BuildSceneObjects(engine::GameObject& uiRoot) {
    Place(uiRoot, CoinsPanelPath, FlyingCoinsView::kObjectName);
    Place(uiRoot, KeysPanelPath, FlyingKeyView::kObjectName);
}

}  // namespace duskveil
