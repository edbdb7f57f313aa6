#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Subsystem.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchSource.h"

namespace engine {

// The frame's touches. Platform code (the app's event pump, or a TouchSource
// such as ScriptedTouchSource) reports raw pointer events at any time with
// PointerDown/Move/Up; at the start of each frame (BeginFrame, order 0) they
// are folded into one list in which every live touch appears once with its
// phase for this frame:
//   Began       went down since the last frame
//   Moved       still down and moved since the last frame
//   Stationary  still down and did not move
//   Ended       lifted since the last frame; gone from the next frame on
// A press and release between two frames is not lost: the touch shows as
// Began in one frame and Ended in the next.
// Ids are the feeder's: the mouse is always kMouseId, the app gives fingers
// small ids from 1 up. Positions are pixels, origin top-left, y down; a
// position that is not a number never gets in (see Admit).
class TouchInput : public Subsystem {
  public:
    static constexpr int kMouseId = 0;

    int Order() const override { return 0; }
    void BeginFrame(World& world, float unscaledDelta) override;

    // ---- raw events (platform side) ----------------------------------------
    void PointerDown(int id, glm::vec2 position);
    void PointerMove(int id, glm::vec2 position);
    void PointerUp(int id, glm::vec2 position);
    // The mouse acts as one touch while its left button is held; without a
    // button it only moves the hover position.
    void MouseDown(glm::vec2 position) { PointerDown(kMouseId, position); }
    void MouseMove(glm::vec2 position);
    void MouseUp(glm::vec2 position) { PointerUp(kMouseId, position); }
    // Every held touch ends (the app lost focus or went to the background).
    void CancelAll();

    template <class T, class... Args>
    T& AddSource(Args&&... args) {
        auto source = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *source;
        _sources.push_back(std::move(source));
        return ref;
    }

    // ---- this frame (game side) --------------------------------------------
    const std::vector<Touch>& touches() const { return _touches; }
    int touchCount() const { return static_cast<int>(_touches.size()); }
    // The touch with that id in this frame's list, or nullptr.
    const Touch* FindTouch(int id) const;
    // Takes a touch out of this frame's list, so nothing after the caller sees it: a frame
    // service that shows something above the game (a full-screen video) keeps its touches.
    void Consume(int id);
    // Last known mouse position (hover), pixels.
    glm::vec2 mousePosition() const { return _mousePosition; }

    // ---- recording ------------------------------------------------------------
    enum class RawKind { Down, Move, Up };
    struct RawEvent {
        RawKind kind;
        int id;
        glm::vec2 position;
    };
    // Called at the start of every frame with the frame's number, its delta and the raw events
    // that arrived since the previous frame, from every feeder (platform, bot, sources), in the
    // order they arrived. Feeding exactly those events back before the same frames replays the run.
    using Observer =
        std::function<void(std::int64_t frame, float unscaledDelta, const std::vector<RawEvent>&)>;
    void SetObserver(Observer observer) { _observer = std::move(observer); }

  private:
    struct Held {
        int id;
        glm::vec2 position;
        glm::vec2 lastFramePosition;
        glm::vec2 startPosition;
        bool began;     // went down since the last frame
        bool released;  // lifted since the last frame
        bool ended;     // reported as Ended this frame: gone at the next
    };

    void Apply(const RawEvent& e);
    Held* FindHeld(int id);
    // Whether a raw event may enter; clamps its position, or gives a release one.
    bool Admit(int id, glm::vec2& position, bool isRelease);

    std::vector<std::unique_ptr<TouchSource>> _sources;
    std::vector<RawEvent> _pending;
    std::vector<Held> _held;  // in order of going down
    std::vector<Touch> _touches;
    glm::vec2 _mousePosition{0.0f};
    bool _warnedNonFinite = false;
    std::size_t _heldBackEvents = 0;  // events at the front of _pending kept from the previous frame
    Observer _observer;
};

}  // namespace engine
