#include "engine/ui/UISystem.h"

#include <algorithm>
#include <chrono>

#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIDrawListBuilder.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITree.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

UISystem::UISystem(FontCatalog fonts) : _text(std::make_unique<TextRasterizer>(std::move(fonts))) {}

void UISystem::AddRoot(UIRoot& root) {
    if (std::find(_roots.begin(), _roots.end(), &root) == _roots.end()) {
        _roots.push_back(&root);
    }
}

void UISystem::RemoveRoot(UIRoot& root) {
    std::erase(_roots, &root);
}

void UISystem::FindEarlierRoots(World& world) {
    if (_searched) {
        return;
    }
    _searched = true;
    for (UIRoot* root : world.FindObjectsOfType<UIRoot>()) {
        if (root->enabled()) {
            AddRoot(*root);
        }
    }
}

namespace {

// Adds the time from its making to its end to the world's UI share of the frame.
struct UiTime {
    World& world;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    ~UiTime() {
        world.frameStats().AddUiTime(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
};

}  // namespace

void UISystem::BeginFrame(World& world, float unscaledDelta) {
    (void)unscaledDelta;
    const UiTime time{world};
    FindEarlierRoots(world);
    const Screen* screen = world.GetService<Screen>();
    const TouchInput* touches = world.GetService<TouchInput>();
    // Index loop: a touch handler may enable or disable a root.
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        UIRoot* root = _roots[i];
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
    const UiTime time{world};
    FindEarlierRoots(world);
    const Screen* screen = world.GetService<Screen>();
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        UIRoot* root = _roots[i];
        if (screen != nullptr) {
            root->SyncScreen(*screen);
        }
        Layout(*root);
    }
    _text->EndFrame();
}

void UISystem::Layout(UIRoot& root) {
    root.NotifyResizeIfNeeded();
    // The builder re-applies the anchors depth first, which puts a parent's new
    // rectangle in place before its children anchor to it.
    root.RebuildDrawList(GeometryContext{root.pixelsPerUnit(), _text.get()});
}

}  // namespace engine::ui
