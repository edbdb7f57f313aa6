/*
 * Follows one gesture from the first finger down until none is left, and only then judges it by
 * its peak finger count and whether it was spoilt.
 */
#include "engine/console/ThreeFingerTap.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine::console {

bool ThreeFingerTap::Update(double now, const std::vector<Touch>& touches) {
    int down = 0;
    for (const Touch& t : touches) {
        if (t.phase != TouchPhase::Ended) {
            ++down;
        }
        if (_active && glm::length(t.position - t.startPosition) > kMaxTravel) {
            _spoilt = true;
        }
    }
    if (!_active) {
        if (down == 0) {
            return false;
        }
        _active = true;
        _start = now;
        _mostDown = 0;
        _spoilt = false;
    }
    // Fingers seldom land or lift in the same frame, so the peak decides: counts of 1, 3, 2, 0
    // still make a tap.
    _mostDown = std::max(_mostDown, down);
    if (now - _start > kMaxSeconds) {
        _spoilt = true;
    }
    if (down > 0) {
        return false;
    }
    _active = false;
    return _mostDown == 3 && !_spoilt;
}

}  // namespace engine::console
