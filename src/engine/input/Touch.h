#pragma once

#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger (or the mouse) as seen during one frame. Positions are in screen
// pixels of the drawable surface: origin at the top-left corner, x to the
// right, y downwards, the way phones and SDL report them.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // movement since the previous frame
    glm::vec2 startPosition{0.0f};  // where the finger went down
};

}  // namespace engine
