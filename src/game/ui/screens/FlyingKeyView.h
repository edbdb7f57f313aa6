#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Widget.h"
#include "game/ui/screens/FlyingItemTemplate.h"
#include "game/ui/toolkit/UIElement.h"

namespace duskveil {

// The scene panel the flying keys cross, over every screen. Positions of the keys are local to
// keysContainerRef. Found by its object's name, "FlyingKeyView".
class FlyingKeyView : public UIElement {
  public:
    static constexpr const char* kObjectName = "FlyingKeyView";

    std::vector<KeyItem> keys;
    engine::Ref<engine::ui::Widget> keysContainerRef;

    const std::vector<KeyItem>& Items() const { return keys; }
    engine::ui::Widget* Container() const { return keysContainerRef.Get(); }
};

}  // namespace duskveil
