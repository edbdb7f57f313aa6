/*
 * Turns the world's UI trees into a list of places a finger can press, measured in platform
 * pixels. Each root goes through a filter that first checks the widget itself and then asks a hit
 * test at its centre whether a touch there would reach it. Nothing is kept between calls, so a
 * list describes only the layout at the moment it was made.
 */
#include "game/autoplay/MonkeyTargets.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISpace.h"
#include "engine/ui/UITree.h"
#include "engine/ui/Widget.h"

namespace duskveil {
namespace {

// A widget faded this far is not on screen for a player, even if it still takes touches.
constexpr float kVisibleAlpha = 0.05f;

// A disabled receiver does not count, and the search ends at the first enabled one.
bool HasReceiver(const engine::GameObject& object) {
    for (const auto& component : object.components()) {
        if (dynamic_cast<const engine::ui::UIEventReceiver*>(component.get()) != nullptr &&
            component->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

void CollectTargets(const engine::ui::UIRoot& root, std::vector<MonkeyTarget>& out) {
    const glm::vec2 screen(root.screenSize());
    for (engine::ui::Widget* widget : engine::ui::tree::ActiveWidgets(root.gameObject())) {
        if (!widget->touchable() || widget->finalAlpha() < kVisibleAlpha ||
            !HasReceiver(widget->gameObject())) {
            continue;
        }
        const ScreenRect onScreen = WidgetOnScreen(root, *widget);
        // The hit test wants y up while targets are stored with y down, so the flipped point
        // serves only the checks below.
        const glm::vec2 centre = root.FlipY(onScreen.center);  // toolkit pixels, y up
        if (centre.x < 0.0f || centre.y < 0.0f || centre.x > screen.x || centre.y > screen.y ||
            engine::ui::tree::HitTest(root, centre) != widget) {
            continue;  // off screen, or another widget takes the touch there
        }
        out.push_back({widget->gameObject().name(), onScreen.center, onScreen.size});
    }
}

}  // namespace

ScreenRect WidgetOnScreen(const engine::ui::UIRoot& root, const engine::ui::Widget& widget) {
    const engine::ui::UIRect rect =
        engine::ui::space::ConvertRect(widget.transform(), widget.localRect(), &root.transform());
    // The corners may come back in either order: (40, 300) and (140, 240) give the midpoint (90,
    // 270) before the flip and, through abs, the size (100, 60).
    const glm::vec2 low = root.UnitsToPixel(rect.min);
    const glm::vec2 high = root.UnitsToPixel(rect.max);
    return {root.FlipY((low + high) * 0.5f), glm::abs(high - low)};
}

std::vector<MonkeyTarget> FindMonkeyTargets(const engine::World& world) {
    std::vector<MonkeyTarget> targets;
    for (const engine::ui::UIRoot* root : world.FindObjectsOfType<engine::ui::UIRoot>()) {
        CollectTargets(*root, targets);
    }
    return targets;
}

}  // namespace duskveil
