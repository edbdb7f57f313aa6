#pragma once

#include <set>
#include <vector>

#include "engine/input/Touch.h"

namespace engine::console {

// Recognises a tap with three fingers: three touches down together, lifted again within
// kMaxSeconds of the first, none of them dragged further than kMaxTravel pixels. Fed with the
// frame's touches; a gesture with more or fewer fingers, or too slow, is no tap.
class ThreeFingerTap {
  public:
    static constexpr double kMaxSeconds = 0.6;
    static constexpr float kMaxTravel = 40.0f;

    // True in the frame the third finger of a tap is lifted.
    bool Update(double now, const std::vector<Touch>& touches);

  private:
    bool _active = false;
    double _start = 0.0;
    int _mostDown = 0;
    bool _spoilt = false;
};

}  // namespace engine::console
