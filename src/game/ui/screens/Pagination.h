#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/toolkit/UIElement.h"

namespace engine::ui {
class Widget;
}

namespace duskveil {

// The page dots under the shop's pager: one per page, centred, the current one bright.
class Pagination : public UIElement {
  public:
    static constexpr float kFadeDuration = 0.25f;

    // Set in the template.
    std::string pagePrefab;
    float interval = 30.0f;
    int poolMax = 10;
    float activeAlpha = 1.0f;
    float inactiveAlpha = 0.5f;

    int Total() const { return _total; }
    // Rebuilds the dots, every one dim.
    void SetTotal(int total);
    int Current() const { return _current; }
    // Brightens the new dot and dims the one before.
    void SetCurrent(int current);

    const std::vector<engine::Ref<engine::ui::Widget>>& Dots() const { return _dots; }

  protected:
    void Awake() override;

  private:
    engine::ui::Widget* TakeDot();

    int _total = 0;
    int _current = -1;
    std::vector<engine::Ref<engine::ui::Widget>> _pool;
    std::vector<engine::Ref<engine::ui::Widget>> _dots;
    std::vector<engine::TweenHandle> _fades;
};

}  // namespace duskveil
