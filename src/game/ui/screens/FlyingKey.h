#pragma once

#include "engine/ecs/Node.h"
#include "game/ui/screens/FlyingItem.h"

namespace duskveil {

// A key flying into the key bar; an engine entity while it flies.
class FlyingKey : public FlyingItem {
  public:
    using State = FlyingItemState;
};

struct FlyingKeyNode : engine::ecs::Node<FlyingKey> {};

}  // namespace duskveil
