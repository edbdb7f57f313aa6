#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Widget.h"
#include "game/ui/screens/FlyingItemTemplate.h"
#include "game/ui/toolkit/UIElement.h"

namespace duskveil {

// The scene panel the flying coins cross, over every screen. Positions of the coins are local
// to coinsContainerRef. Found by its object's name, "FlyingCoinsView".
class FlyingCoinsView : public UIElement {
  public:
    static constexpr const char* kObjectName = "FlyingCoinsView";

    std::vector<CoinItem> coins;
    engine::Ref<engine::ui::Widget> coinsContainerRef;

    const std::vector<CoinItem>& Items() const { return coins; }
    engine::ui::Widget* Container() const { return coinsContainerRef.Get(); }
};

}  // namespace duskveil
