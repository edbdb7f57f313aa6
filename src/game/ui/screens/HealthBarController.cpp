/*
 * Forwards the bar calls to the view and copes without one: GetBar then returns -1, an index the
 * view's range check turns into a no-op in UpdateBar and ReleaseBar.
 */
#include "game/ui/screens/HealthBarController.h"

namespace duskveil {

bool HealthBarController::IsActive() {
    HealthBarView* view = View();
    return view != nullptr && view->Active();
}

int HealthBarController::GetBar(HealthBarKind aKind) {
    HealthBarView* view = View();
    return view != nullptr ? view->GetBar(aKind) : -1;
}

void HealthBarController::ReleaseBar(int aIndex) {
    if (HealthBarView* view = View()) {
        view->ReleaseBar(aIndex);
    }
}

void HealthBarController::UpdateBar(int aBarIndex, float aValue, const glm::vec3& aPosition) {
    if (HealthBarView* view = View()) {
        view->UpdateBar(aBarIndex, aValue, aPosition);
    }
}

}  // namespace duskveil
