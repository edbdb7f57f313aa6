#pragma once

#include "game/ui/toolkit/AnimatedCounter.h"

namespace duskveil {

// The running number of a key label.
class KeysContainer : public AnimatedCounter<KeysContainer> {
  public:
    using DislayKeysChanged = DisplayChanged;
    using AnimatedCounter::AnimatedCounter;
};

}  // namespace duskveil
