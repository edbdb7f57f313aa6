#include "game/data/AbilityModel.h"

namespace duskveil {

// A free ability reads as complete, as a free weapon does, rather than dividing by zero.
float AbilityModel::Progress() const {
    if (pointsToOpen == 0) {
        return 1.0f;
    }
    return static_cast<float>(CurrentPoints()) / static_cast<float>(pointsToOpen);
}

void AbilityModel::SetCurrentPoints(int points) {
    _record.Update(ItemName(), [points](AbilitySaveData& r) { r.currentPoints = points; });
}

void AbilityModel::SetIsClaimed(bool claimed) {
    _record.Update(ItemName(), [claimed](AbilitySaveData& r) { r.isClaimed = claimed; });
}

}  // namespace duskveil
