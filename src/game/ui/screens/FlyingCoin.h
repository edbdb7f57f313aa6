#pragma once

#include "engine/ecs/Node.h"
#include "game/ui/screens/FlyingItem.h"

namespace duskveil {

// A coin flying into the coin bar; an engine entity while it flies.
class FlyingCoin : public FlyingItem {
  public:
    using State = FlyingItemState;
};

struct FlyingCoinNode : engine::ecs::Node<FlyingCoin> {};

}  // namespace duskveil
