/*
 * Keeps the screen measures of one UI tree, converts between pixels and units from them, and hands
 * its quads to the renderer. A layout calls NotifyResizeIfNeeded before RebuildDrawList, so
 * changes made by resize listeners are in the quads of that same layout.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/World.h"
#include "engine/ui/UIDrawListBuilder.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

// At least one pixel each way, since the conversions divide by a scale taken from the height.
void UIRoot::SetScreenSize(glm::ivec2 pixels) {
    _screenSize = glm::max(pixels, glm::ivec2(1));
}

void UIRoot::SyncScreen(const Screen& screen) {
    SetScreenSize({screen.width(), screen.height()});
    _safeInsets = screen.safeArea();
}

UIRect UIRoot::safeArea() const {
    const glm::vec2 min{_safeInsets.left, _safeInsets.bottom};
    const glm::vec2 max = glm::vec2(_screenSize) - glm::vec2(_safeInsets.right, _safeInsets.top);
    // Insets that add up to more than the screen give an empty rectangle, not a negative size.
    return {min, glm::max(min, max)};
}

float UIRoot::pixelsPerUnit() const {
    return static_cast<float>(_screenSize.y) / activeHeight();
}

// At 1242 x 2688 pixels and the default height of 1792, the scale is 1.5 and the result is 828 x
// 1792.
glm::vec2 UIRoot::sizeInUnits() const {
    return glm::vec2(_screenSize) / pixelsPerUnit();
}

glm::vec2 UIRoot::PixelToUnits(glm::vec2 pixel) const {
    return (pixel - glm::vec2(_screenSize) * 0.5f) / pixelsPerUnit();
}

glm::vec2 UIRoot::UnitsToPixel(glm::vec2 units) const {
    return units * pixelsPerUnit() + glm::vec2(_screenSize) * 0.5f;
}

void UIRoot::NotifyResizeIfNeeded() {
    if (_laidOutSize == _screenSize) {
        return;
    }
    // Recorded before the event, so a listener that lays out this root again does not raise it
    // twice.
    _laidOutSize = _screenSize;
    _onResized.Raise(_screenSize);
}

void UIRoot::RebuildDrawList(const GeometryContext& context) {
    // Only ever set here: a later layout without changes must not hide one that renderList has yet
    // to pick up.
    if (_builder.Build(*this, context, _drawList)) {
        _renderListStale = true;
    }
}

const UiDrawList& UIRoot::renderList() const {
    if (_renderListStale) {
        FillRenderList(_drawList, _renderList);
        _renderListStale = false;
    }
    return _renderList;
}

void UIRoot::OnEnable() {
    if (auto* ui = world().GetService<UISystem>()) {
        ui->AddRoot(*this);
    }
}

void UIRoot::OnDisable() {
    if (auto* ui = world().GetService<UISystem>()) {
        ui->RemoveRoot(*this);
    }
}

}  // namespace engine::ui
