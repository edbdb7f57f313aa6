#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "game/gameplay/enemies/HealthBarKind.h"
#include "game/ui/toolkit/ScreenView.h"

namespace engine {
class GameObject;
}

namespace duskveil {

class HealthBarItem;

// The layer of health bars over the characters. Bars are made from their template as needed
// and reused, never destroyed: a bar's index in the list is its handle. The layer also holds
// the characters' name labels, which show and hide with it.
class HealthBarView : public ScreenView {
  public:
    static constexpr float kFadeDuration = 0.25f;

    // Set in the template.
    std::string healthBarItemPrefab;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> names;

    void Show() override;
    void Hide() override;

    // A free bar (the first inactive one, else a new one) of that kind; its index.
    int GetBar(HealthBarKind aKind);
    void ReleaseBar(int aIndex);
    void UpdateBar(int aBarIndex, float aValue, const glm::vec3& aPosition);
    // The view's own placement stays reachable beside a bar's.
    using ScreenView::SetPosition;
    void SetPosition(int aBarIndex, const glm::vec3& aPosition);
    void SetValue(int aBarIndex, float aValue);
    HealthBarItem* MakeBar();

    HealthBarItem* Bar(int aIndex) const;
    int BarCount() const { return static_cast<int>(_healthBars.size()); }

  private:
    std::vector<engine::Ref<HealthBarItem>> _healthBars;
};

}  // namespace duskveil
