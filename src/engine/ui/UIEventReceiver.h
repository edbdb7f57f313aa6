#pragma once

#include <glm/vec2.hpp>

namespace engine::ui {

// Touch callbacks the toolkit delivers to every enabled component of the
// touched widget's object that also derives from this interface.
//   OnHover(true), OnPress(true)  when a touch goes down on the widget
//   OnDrag(delta)                 while that touch moves (screen pixels, y up)
//   OnHover(bool)                 when the finger leaves or re-enters it
//   OnPress(false)                when the touch lifts or is cancelled
//   OnClick()                     when it lifts over the widget it went down on
class UIEventReceiver {
  public:
    virtual ~UIEventReceiver() = default;

    virtual void OnPress(bool pressed) { (void)pressed; }
    virtual void OnDrag(glm::vec2 deltaPixels) { (void)deltaPixels; }
    virtual void OnClick() {}
    virtual void OnHover(bool over) { (void)over; }
};

}  // namespace engine::ui
