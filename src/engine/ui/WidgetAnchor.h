#pragma once

#include "engine/core/Object.h"
#include "engine/ui/EdgeOffsets.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Where each edge of a widget sits relative to a target's rectangle:
//   edge = lerp(target's low edge, target's high edge, relative) + absolute
// per axis (left/right on x, bottom/top on y), in the widget's parent space.
struct WidgetAnchor {
    Ref<GameObject> target;
    EdgeOffsets relative;
    EdgeOffsets absolute;
};

}  // namespace engine::ui
