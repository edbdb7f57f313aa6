#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/ui/FontCatalog.h"
#include "engine/ui/TextRasterizer.h"

namespace engine::ui {

class UIRoot;

// The frame service of the UI toolkit. At the start of the frame it delivers
// the queued touches of every UI root; in the late frame, after every
// component has moved its widgets, it reports screen resizes, re-applies
// anchors (parents before children) and builds each root's draw list.
// Roots sign themselves on and off as they are enabled and disabled; roots
// enabled before the service existed are found at its first frame.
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

    void AddRoot(UIRoot& root);
    void RemoveRoot(UIRoot& root);

  private:
    void FindEarlierRoots(World& world);

    std::unique_ptr<TextRasterizer> _text;
    std::vector<UIRoot*> _roots;  // enabled and active, in the order they came
    bool _searched = false;
};

}  // namespace engine::ui
