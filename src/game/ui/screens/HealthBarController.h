#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "game/gameplay/enemies/HealthBarKind.h"
#include "game/ui/screens/HealthBarView.h"
#include "game/ui/toolkit/ScreenController.h"

namespace duskveil {

// The health-bar layer's controller: every call goes to its view. The HealthBarSystem of the
// gameplay scenario drives it.
class HealthBarController : public ScreenController<HealthBarView> {
  public:
    static constexpr const char* kViewName = "HealthBarView";

    bool IsActive();
    int GetBar(HealthBarKind aKind);
    void ReleaseBar(int aIndex);
    void UpdateBar(int aBarIndex, float aValue, const glm::vec3& aPosition);
    void Release() override {}

  protected:
    std::string ViewName() const override { return kViewName; }
};

}  // namespace duskveil
