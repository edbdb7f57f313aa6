#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {

class Label;

// A development overlay: a line of text at the bottom left of its UI root with
// what the frames of the last quarter second cost on average (the frame's
// work, its simulation, UI and drawing parts, the interval between frames)
// and their heap allocations. Put it on an object under the UI root; it
// makes its label when it starts. The text is in English: it is for
// developers, not players. (Redrawing the text costs a few allocations four
// times a second, which the figures it shows include.)
class FrameStatsOverlay : public Component {
  public:
    static constexpr double kRefreshSeconds = 0.25;

  protected:
    void Start() override;
    void Update() override;

  private:
    Ref<Label> _label;
    double _nextRefresh = 0.0;
};

}  // namespace engine::ui
