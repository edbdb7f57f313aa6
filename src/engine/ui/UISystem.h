#pragma once

#include <memory>

#include "engine/core/Subsystem.h"
#include "engine/ui/FontCatalog.h"
#include "engine/ui/TextRasterizer.h"

namespace engine::ui {

class UIRoot;

// The frame service of the UI toolkit. At the start of the frame it delivers
// the queued touches of every UI root; in the late frame, after every
// component has moved its widgets, it reports screen resizes, re-applies
// anchors (parents before children) and builds each root's draw list.
class UISystem : public Subsystem {
  public:
    static constexpr int kOrder = 5;

    explicit UISystem(FontCatalog fonts = FontCatalog());

    int Order() const override { return kOrder; }
    void BeginFrame(World& world, float unscaledDelta) override;
    void LateFrame(World& world, float delta) override;

    TextRasterizer& text() { return *_text; }

    // Lays out one root and rebuilds its draw list now (also what LateFrame does).
    void Layout(UIRoot& root);

  private:
    std::unique_ptr<TextRasterizer> _text;
};

}  // namespace engine::ui
