#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

void TaskHandle::Cancel() {
    if (_state) {
        _state->cancelled = true;
    }
}

bool TaskHandle::IsPending() const {
    return _state && !_state->cancelled && !_state->finished;
}

double Scheduler::Now(Clock clock) const {
    const Time& t = _world->time();
    switch (clock) {
        case Clock::Game:
            return t.time;
        case Clock::Real:
            return t.realtimeSinceStartup;
        case Clock::Physics:
            return t.fixedTime;
    }
    return t.time;
}

std::shared_ptr<TaskHandle::State> Scheduler::NewState() {
    if (_spareStates.empty()) {
        return std::make_shared<TaskHandle::State>();
    }
    std::shared_ptr<TaskHandle::State> state = std::move(_spareStates.back());
    _spareStates.pop_back();
    *state = TaskHandle::State{};
    return state;
}

void Scheduler::Recycle(std::shared_ptr<TaskHandle::State>& state) {
    // Only a record no handle sees any more: a handle must keep reporting its own task.
    if (state && state.use_count() == 1) {
        _spareStates.push_back(std::move(state));
    }
    state.reset();
}

TaskHandle Scheduler::After(double seconds, Clock clock, std::function<void()> callback,
                            const Object* owner) {
    std::shared_ptr<TaskHandle::State> state = NewState();
    Wait wait{Now(clock) + std::max(0.0, seconds), clock, std::move(callback), {}, owner != nullptr, state};
    if (owner != nullptr) {
        wait.owner = owner->Lifeline();
    }
    _waits.push_back(std::move(wait));
    return TaskHandle(state);
}

TaskHandle Scheduler::StartRoutine(std::function<bool()> step, const Object* owner) {
    std::shared_ptr<TaskHandle::State> state = NewState();
    Routine routine{std::move(step), {}, owner != nullptr, state};
    if (owner != nullptr) {
        routine.owner = owner->Lifeline();
    }
    _routines.push_back(std::move(routine));
    return TaskHandle(state);
}

void Scheduler::CancelAll() {
    for (Wait& w : _waits) {
        w.state->cancelled = true;
    }
    for (Routine& r : _routines) {
        r.state->cancelled = true;
    }
}

std::size_t Scheduler::PendingCount() const {
    std::size_t n = 0;
    for (const Wait& w : _waits) {
        n += w.state->cancelled ? 0 : 1;
    }
    for (const Routine& r : _routines) {
        n += r.state->cancelled ? 0 : 1;
    }
    return n;
}

void Scheduler::RunDue(Clock clock, double now) {
    // One pass: due waits move to the due list, dropped ones go, the rest
    // close up in their order.
    _due.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _waits.size(); ++i) {
        Wait& w = _waits[i];
        const bool dropped = w.state->cancelled || (w.hasOwner && w.owner.expired());
        if (dropped) {
            Recycle(w.state);
        } else if (w.clock == clock && w.due <= now + 1e-9) {
            _due.push_back(std::move(w));
        } else if (kept != i) {
            _waits[kept++] = std::move(w);
        } else {
            ++kept;
        }
    }
    _waits.erase(_waits.begin() + static_cast<std::ptrdiff_t>(kept), _waits.end());
    // By due time, ties in the order asked for: an insertion sort is stable
    // and needs no buffer, and the list is short.
    for (std::size_t i = 1; i < _due.size(); ++i) {
        Wait w = std::move(_due[i]);
        std::size_t j = i;
        for (; j > 0 && _due[j - 1].due > w.due; --j) {
            _due[j] = std::move(_due[j - 1]);
        }
        _due[j] = std::move(w);
    }
    // Callbacks may ask for new waits (into _waits), never run due ones, so
    // the due list is stable while it runs.
    for (Wait& w : _due) {
        // An earlier callback may have cancelled this one or destroyed its owner.
        if (!w.state->cancelled && !(w.hasOwner && w.owner.expired())) {
            w.state->finished = true;
            w.callback();
        }
    }
    for (Wait& w : _due) {
        w.callback = nullptr;
        Recycle(w.state);
    }
    _due.clear();
}

void Scheduler::Frame(World& world, float delta) {
    (void)delta;
    RunDue(Clock::Game, world.time().time);
    RunDue(Clock::Real, world.time().realtimeSinceStartup);

    // Routines started during this pass first run next frame.
    const std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        Routine& r = _routines[i];
        if (r.state->cancelled || (r.hasOwner && r.owner.expired())) {
            r.state->cancelled = true;
            continue;
        }
        // Held outside the list while it runs: the step may start routines and
        // reallocate the list. Moved, not copied, so nothing is allocated.
        std::function<bool()> step = std::move(r.step);
        const bool done = step();
        _routines[i].step = std::move(step);
        if (done) {
            _routines[i].state->finished = true;
        }
    }
    std::erase_if(_routines, [](const Routine& r) { return r.state->cancelled || r.state->finished; });
}

void Scheduler::FixedStep(World& world, float step) {
    (void)step;
    RunDue(Clock::Physics, world.time().fixedTime);
}

}  // namespace engine
