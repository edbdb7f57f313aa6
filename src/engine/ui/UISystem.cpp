#include "engine/ui/UISystem.h"

#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIDrawListBuilder.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITree.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

UISystem::UISystem(FontCatalog fonts) : _text(std::make_unique<TextRasterizer>(std::move(fonts))) {}

void UISystem::BeginFrame(World& world, float unscaledDelta) {
    (void)unscaledDelta;
    const Screen* screen = world.GetService<Screen>();
    const TouchInput* touches = world.GetService<TouchInput>();
    for (UIRoot* root : world.FindObjectsOfType<UIRoot>()) {
        if (!root->enabled()) {
            continue;
        }
        if (screen != nullptr) {
            root->SyncScreen(*screen);
        }
        if (touches != nullptr) {
            for (const Touch& t : touches->touches()) {
                root->HandleTouch(t.id, t.phase, t.position);
            }
        }
        root->input().Process(*root);
    }
}

void UISystem::LateFrame(World& world, float delta) {
    (void)delta;
    const Screen* screen = world.GetService<Screen>();
    for (UIRoot* root : world.FindObjectsOfType<UIRoot>()) {
        if (root->enabled()) {
            if (screen != nullptr) {
                root->SyncScreen(*screen);
            }
            Layout(*root);
        }
    }
    _text->EndFrame();
}

void UISystem::Layout(UIRoot& root) {
    root.NotifyResizeIfNeeded();
    // Depth-first order puts a parent's new rectangle in place before its children anchor to it.
    for (Widget* widget : tree::ActiveWidgets(root.gameObject())) {
        widget->UpdateAnchor();
    }
    const GeometryContext context{root.pixelsPerUnit(), _text.get()};
    root.SetDrawList(BuildDrawList(root, context));
}

}  // namespace engine::ui
