#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/Touch.h"
#include "engine/render/Screen.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/GeometryContext.h"
#include "engine/ui/UIDrawListBuilder.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIQuad.h"
#include "engine/ui/UIRect.h"

namespace engine::ui {

// The top of a UI tree (the game keeps it on the object named "UI Root").
// UI units scale with the screen height: the screen is always activeHeight
// units tall and as wide as its aspect gives, centred on the root's origin,
// x right and y up. Layouts are authored for 828 x 1792.
//
// Two pixel conventions meet here. The platform speaks pixels from the
// top-left, y down (touch events in, the draw list out); everything the
// toolkit hands to widgets (touch positions, drag deltas) is pixels from the
// bottom-left, y up, like the UI units.
//
// The screen size and safe area follow the world's Screen service each frame
// when there is one; without it (tests) they are set here.
class UIRoot : public Component {
  public:
    static constexpr int kReferenceWidth = 828;
    static constexpr int kReferenceHeight = 1792;

    int manualHeight() const { return _manualHeight; }
    void SetManualHeight(int height) { _manualHeight = height > 0 ? height : kReferenceHeight; }
    float activeHeight() const { return static_cast<float>(_manualHeight); }

    glm::ivec2 screenSize() const { return _screenSize; }
    void SetScreenSize(glm::ivec2 pixels);
    const SafeAreaInsets& safeInsets() const { return _safeInsets; }
    void SetSafeInsets(const SafeAreaInsets& insets) { _safeInsets = insets; }
    // Takes size and safe area from the platform's screen record.
    void SyncScreen(const Screen& screen);
    // Safe area in pixels from the bottom-left (y up), as phones report it.
    UIRect safeArea() const;

    float pixelsPerUnit() const;
    // The screen in UI units (the root's rectangle).
    glm::vec2 sizeInUnits() const;
    // Pixels (bottom-left origin, y up) to root-space UI units (centre origin) and back.
    glm::vec2 PixelToUnits(glm::vec2 pixel) const;
    glm::vec2 UnitsToPixel(glm::vec2 units) const;
    // Platform pixels (top-left origin, y down) to toolkit pixels; its own inverse.
    glm::vec2 FlipY(glm::vec2 pixel) const { return {pixel.x, static_cast<float>(_screenSize.y) - pixel.y}; }

    // Raised by the late-frame layout with the new pixel size whenever it
    // changed, and at the first layout.
    Event<glm::ivec2>& OnResized() { return _onResized; }

    // Touches in platform pixels, delivered at the next frame's start. The UI
    // system forwards the TouchInput service's touches here by itself.
    void HandleTouch(int touchId, TouchPhase phase, glm::vec2 platformPixel) {
        _input.Queue(touchId, phase, platformPixel);
    }
    UIInput& input() { return _input; }
    const UIInput& input() const { return _input; }

    // Back-to-front quads of the last layout (kept in place from layout to
    // layout), and the same for the renderer.
    const std::vector<UIDrawQuad>& drawList() const { return _drawList; }
    // Made from the quads when first asked for after a layout that changed them
    // (headless runs never ask).
    const UiDrawList& renderList() const;

    // Called by the UI system in the late frame: the resize report, then the
    // anchors and the draw list.
    void NotifyResizeIfNeeded();
    void RebuildDrawList(const GeometryContext& context);
    // The enabled widgets of the last layout, back to front, while the tree
    // is as it was then; false when it changed since.
    bool CurrentDrawOrder(const std::vector<Widget*>*& order) const {
        return _builder.CurrentDrawOrder(*this, order);
    }

  protected:
    bool WantsUpdates() const override { return false; }
    // The UI system keeps a list of the live roots rather than searching the world each frame.
    void OnEnable() override;
    void OnDisable() override;

  private:
    int _manualHeight = kReferenceHeight;
    glm::ivec2 _screenSize{kReferenceWidth, kReferenceHeight};
    SafeAreaInsets _safeInsets;
    glm::ivec2 _laidOutSize{-1, -1};
    Event<glm::ivec2> _onResized;
    UIInput _input;
    std::vector<UIDrawQuad> _drawList;
    mutable UiDrawList _renderList;
    mutable bool _renderListStale = false;
    UIDrawListBuilder _builder;
};

}  // namespace engine::ui
