#pragma once

namespace engine::ui {

// Four values, one per edge, in the order left, bottom, right, top. Write them
// with designated initialisers ({.left = -10, .bottom = -10, .right = 10,
// .top = 10}) so a call site cannot swap two edges unnoticed.
struct EdgeOffsets {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

}  // namespace engine::ui
