/*
 * Tells whether a given cone is among a thing's observers, comparing addresses, so an empty
 * reference never matches.
 */
#include "game/gameplay/enemies/EyeDetectableObject.h"

#include <algorithm>

#include "game/gameplay/enemies/EyeDetector.h"

namespace duskveil {

bool EyeDetectableObject::IsObservedBy(const EyeDetector& cone) const {
    return std::any_of(observers.begin(), observers.end(),
                       [&cone](const engine::Ref<EyeDetector>& o) { return o.Get() == &cone; });
}

}  // namespace duskveil
