#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"

namespace engine {

// Which clock a wait counts on.
enum class Clock {
    Game,     // scaled game time, checked once per frame
    Real,     // real time since start-up, checked once per frame
    Physics,  // physics clock, checked after each physics step
};

// Handle of a pending wait or routine. Cancelling is safe at any time, also
// after it ran or from inside its own callback.
class TaskHandle {
  public:
    TaskHandle() = default;
    void Cancel();
    bool IsPending() const;

  private:
    friend class Scheduler;
    struct State {
        bool cancelled = false;
        bool finished = false;
    };
    explicit TaskHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

// Asynchronous waits and per-frame routines that resume on the main thread.
// An owner may be given: when it is destroyed the task is dropped unrun, so
// a callback never touches a dead object. Waits that come due together run
// in order of their due times (ties in the order they were asked for).
// Steady use (a wait asked for again from its own callback, as vision cones
// do five times a second) allocates nothing: the scheduler reuses the
// records of finished waits that nobody holds a handle to any more.
class Scheduler : public Subsystem {
  public:
    explicit Scheduler(World& world) : _world(&world) {}
    int Order() const override { return 20; }

    TaskHandle After(double seconds, Clock clock, std::function<void()> callback,
                     const Object* owner = nullptr);
    // Runs `step` once per frame (first run at the next frame's service pass)
    // until it returns true.
    TaskHandle StartRoutine(std::function<bool()> step, const Object* owner = nullptr);

    void CancelAll();
    std::size_t PendingCount() const;

    void Frame(World& world, float delta) override;
    void FixedStep(World& world, float step) override;

  private:
    struct Wait {
        double due;
        Clock clock;
        std::function<void()> callback;
        std::weak_ptr<char> owner;
        bool hasOwner;
        std::shared_ptr<TaskHandle::State> state;
    };
    struct Routine {
        std::function<bool()> step;
        std::weak_ptr<char> owner;
        bool hasOwner;
        std::shared_ptr<TaskHandle::State> state;
    };

    void RunDue(Clock clock, double now);
    std::shared_ptr<TaskHandle::State> NewState();
    void Recycle(std::shared_ptr<TaskHandle::State>& state);

    double Now(Clock clock) const;

    World* _world;
    std::vector<Wait> _waits;
    std::vector<Wait> _due;  // the waits of one RunDue; kept for its storage
    std::vector<Routine> _routines;
    std::vector<std::shared_ptr<TaskHandle::State>> _spareStates;
};

}  // namespace engine
