/*
 * Converts the root's top and bottom safe insets from pixels to UI units: 90 pixels at 2 pixels
 * per unit become 45 units.
 */
#include "game/ui/toolkit/SafeInsets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISpace.h"

namespace duskveil {

SafeInsets SafeInsetsOf(const engine::GameObject& object) {
    const engine::ui::UIRoot* root = engine::ui::space::FindRoot(object);
    if (root == nullptr) {
        return {};
    }
    const float perUnit = root->pixelsPerUnit();
    const engine::SafeAreaInsets& pixels = root->safeInsets();
    return {pixels.top / perUnit, pixels.bottom / perUnit};
}

}  // namespace duskveil
