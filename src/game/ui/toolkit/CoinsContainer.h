#pragma once

#include "game/ui/toolkit/AnimatedCounter.h"

namespace duskveil {

// The running number of a coin label.
class CoinsContainer : public AnimatedCounter<CoinsContainer> {
  public:
    using DislayCoinsChanged = DisplayChanged;
    using AnimatedCounter::AnimatedCounter;
};

}  // namespace duskveil
