/*
 * Drains the queued touches in order, turns each into y-up pixels and sends it by phase to Began,
 * Moved or Lifted. These share a map from touch id to the object the finger went down on, its last
 * position and whether it is still over that object. Began makes the entry, Moved updates it and
 * Lifted removes it; a move or lift with no entry is ignored. Callbacks reach an object's
 * receivers through Notify.
 */
#include "engine/ui/UIInput.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITree.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

// Calls f on every enabled receiver of the object that it had when called:
// a callback may add components to the object (destroyed ones stay in the
// list until the frame ends), so the loop runs by index up to the first count.
template <class F>
void Notify(GameObject* object, F&& f) {
    // Checked at each call, so an object that switches itself off in OnHover(true) no longer gets
    // the OnPress(true) that follows.
    if (object == nullptr || !object->activeInHierarchy()) {
        return;
    }
    const std::size_t count = object->components().size();
    for (std::size_t i = 0; i < count; ++i) {
        // Fetched through the object on each pass, because a callback that adds a component can
        // move the list's storage.
        Component* c = object->components()[i].get();
        if (auto* receiver = dynamic_cast<UIEventReceiver*>(c);
            receiver != nullptr && c->IsActiveAndEnabled()) {
            f(*receiver);
        }
    }
}

}  // namespace

GameObject* UIInput::ObjectUnder(const UIRoot& root, glm::vec2 position) {
    Widget* hit = tree::HitTest(root, position, _hitScratch);
    return hit != nullptr ? &hit->gameObject() : nullptr;
}

void UIInput::Queue(int touchId, TouchPhase phase, glm::vec2 pixel) {
    if (phase != TouchPhase::Stationary) {
        _queue.push_back({touchId, phase, pixel});
    }
}

// Null does not mean the finger is up: a touch that went down on nothing also has an entry, and
// IsTouching counts it.
GameObject* UIInput::pressedObject(int touchId) const {
    auto it = _touches.find(touchId);
    return it == _touches.end() ? nullptr : it->second.pressed.Get();
}

void UIInput::Process(UIRoot& root) {
    // Callbacks may queue more touches (scripted input); those wait for the next frame.
    _processing.clear();
    // After the swap, callbacks push into a different vector from the one being looped over, so t
    // stays valid.
    _processing.swap(_queue);
    for (const QueuedTouch& t : _processing) {
        const glm::vec2 position = root.FlipY(t.pixel);
        _currentTouchId = t.id;
        _lastPosition = position;
        switch (t.phase) {
            case TouchPhase::Began:
                Began(root, t.id, position);
                break;
            case TouchPhase::Moved:
                Moved(root, t.id, position);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
                Lifted(root, t.id, position, false);
                break;
        }
    }
}

void UIInput::Began(UIRoot& root, int id, glm::vec2 position) {
    if (_touches.contains(id)) {
        Lifted(root, id, position, true);  // a lost lift: close the old press first
        _currentTouchId = id;
    }
    GameObject* hit = ObjectUnder(root, position);
    // Stored before the callbacks so that pressedObject(id) already answers inside them. A miss is
    // stored too, with a null object, so sliding onto a widget later does not press it.
    _touches[id] = TouchState{hit, position, hit != nullptr};
    Notify(hit, [](UIEventReceiver& r) { r.OnHover(true); });
    Notify(hit, [](UIEventReceiver& r) { r.OnPress(true); });
}

void UIInput::Moved(UIRoot& root, int id, glm::vec2 position) {
    auto it = _touches.find(id);
    if (it == _touches.end()) {
        return;
    }
    TouchState& touch = it->second;
    const glm::vec2 delta = position - touch.position;
    touch.position = position;
    GameObject* pressed = touch.pressed.Get();
    if (pressed == nullptr) {
        return;
    }
    // A finger going from (100, 200) to (104, 197) gives a delta of (4, -3); a move that ends
    // where it began sends no drag.
    if (delta != glm::vec2(0.0f)) {
        Notify(pressed, [delta](UIEventReceiver& r) { r.OnDrag(delta); });
    }
    // Tested after OnDrag, so a widget that follows the finger is judged at its new place. Another
    // object's touchable widget lying on top counts as leaving.
    const bool over = ObjectUnder(root, position) == pressed;
    if (over != touch.over) {
        touch.over = over;
        Notify(pressed, [over](UIEventReceiver& r) { r.OnHover(over); });
    }
}

void UIInput::Lifted(UIRoot& root, int id, glm::vec2 position, bool cancelled) {
    auto it = _touches.find(id);
    if (it == _touches.end()) {
        return;
    }
    // Copied and erased before any callback, so during OnPress(false) and OnClick this touch no
    // longer shows in pressedObject or IsTouching.
    const TouchState touch = it->second;
    _touches.erase(it);
    GameObject* pressed = touch.pressed.Get();
    if (pressed == nullptr) {
        return;
    }
    // Decided before OnPress(false) runs, so a release handler that moves widgets cannot change
    // whether this was a click.
    const bool over = !cancelled && ObjectUnder(root, position) == pressed;
    Notify(pressed, [](UIEventReceiver& r) { r.OnPress(false); });
    if (over) {
        Notify(pressed, [](UIEventReceiver& r) { r.OnClick(); });
    }
    // Uses the last state reported, not the fresh test above, so an OnHover(true) is matched by
    // one OnHover(false).
    if (touch.over) {
        Notify(pressed, [](UIEventReceiver& r) { r.OnHover(false); });
    }
}

}  // namespace engine::ui
