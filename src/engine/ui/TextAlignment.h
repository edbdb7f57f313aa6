/*
 * Names the three ways text can sit across its rectangle.
 */
#pragma once

namespace engine::ui {

enum class TextAlignment { Left, Center, Right };

}  // namespace engine::ui
