/*
 * Shows averaged frame costs as one line of text. Start makes a child object with a Label, sets it
 * up and keeps a Ref to it. Update leaves early until the next refresh is due, then places the
 * label and rewrites its text, so both happen at the refresh rate and not every frame.
 */
#include "engine/ui/FrameStatsOverlay.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISpace.h"

namespace engine::ui {
namespace {

constexpr glm::vec2 kSize{780.0f, 40.0f};
constexpr float kMargin = 16.0f;

}  // namespace

void FrameStatsOverlay::Start() {
    GameObject& object = world().CreateObject("Frame statistics", &gameObject());
    Label& label = object.AddComponent<Label>();
    label.SetSize(kSize);
    label.SetPivot({0.0f, 0.0f});
    label.SetFontSize(24);
    label.SetAlignment(TextAlignment::Left);
    label.SetColor({1.0f, 0.9f, 0.3f, 1.0f});
    label.SetDepth(1000000);  // over every screen
    _label = &label;
}

void FrameStatsOverlay::Update() {
    Label* label = _label.Get();
    const double now = world().time().realtimeSinceStartup;
    // The time starts at 0, so the first update that finds a label refreshes at once; after one at
    // 10.0 s the next comes at 10.25 s or later.
    if (label == nullptr || now < _nextRefresh) {
        return;
    }
    _nextRefresh = now + kRefreshSeconds;
    // The bottom left corner of the root's screen, inside a margin: clear of the bars a game
    // keeps along the top.
    if (const UIRoot* root = space::FindRoot(gameObject())) {
        const glm::vec2 half = root->sizeInUnits() * 0.5f;
        const glm::vec3 corner =
            root->transform().TransformPoint({-half.x + kMargin, -half.y + kMargin, 0.0f});
        label->transform().SetPosition(corner);
    }
    const FrameStats::Sample mean = world().frameStats().TakeRecentMean();
    char text[160];
    // Text longer than 159 characters is cut, still with its terminator.
    std::snprintf(text, sizeof text, "%.2f ms (sim %.2f, UI %.2f, draw %.2f) %.1f ms apart, %.1f allocs",
                  mean.simulationMs + mean.uiMs + mean.renderMs, mean.simulationMs, mean.uiMs, mean.renderMs,
                  mean.intervalMs, mean.allocations);
    label->SetText(text);
}

}  // namespace engine::ui
