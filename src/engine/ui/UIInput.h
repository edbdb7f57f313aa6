#pragma once

#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/input/Touch.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class UIRoot;
class Widget;

// Turns touches into widget callbacks (see UIEventReceiver) the way phone UI
// toolkits do: the widget a touch goes down on owns that touch until it lifts;
// it gets the drags, the release, and the click when the finger lifts over it.
// Touches are queued when the platform reports them and delivered at the start
// of the frame, so callbacks run at one fixed point of the frame.
class UIInput {
  public:
    // pixel is in platform pixels (origin top-left, y down). Stationary touches
    // carry nothing new and are skipped.
    void Queue(int touchId, TouchPhase phase, glm::vec2 pixel);
    // Delivers the queued touches to root's widgets.
    void Process(UIRoot& root);

    // The touch being delivered; after delivery it keeps the last one, so code
    // that runs later in the frame (a view hiding itself) can still ask which
    // finger it was.
    int currentTouchId() const { return _currentTouchId; }
    // Screen position of the current touch, pixels from the bottom-left, y up.
    glm::vec2 lastTouchPosition() const { return _lastPosition; }
    // The object a touch went down on, or null.
    GameObject* pressedObject(int touchId) const;
    bool IsTouching() const { return !_touches.empty(); }

  private:
    struct QueuedTouch {
        int id;
        TouchPhase phase;
        glm::vec2 pixel;
    };
    struct TouchState {
        Ref<GameObject> pressed;
        glm::vec2 position{0.0f};  // y up
        bool over = false;         // the finger is over the pressed widget
    };

    void Began(UIRoot& root, int id, glm::vec2 position);
    void Moved(UIRoot& root, int id, glm::vec2 position);
    void Lifted(UIRoot& root, int id, glm::vec2 position, bool cancelled);

    GameObject* ObjectUnder(const UIRoot& root, glm::vec2 position);

    std::vector<QueuedTouch> _queue;
    std::vector<QueuedTouch> _processing;  // the queue being delivered; kept for its storage
    std::vector<Widget*> _hitScratch;
    std::map<int, TouchState> _touches;
    int _currentTouchId = -1;
    glm::vec2 _lastPosition{0.0f};
};

}  // namespace engine::ui
