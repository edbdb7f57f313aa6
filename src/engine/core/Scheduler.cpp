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

TaskHandle Scheduler::After(double seconds, Clock clock, std::function<void()> callback,
                            const Object* owner) {
    auto state = std::make_shared<TaskHandle::State>();
    Wait wait{Now(clock) + std::max(0.0, seconds), clock, std::move(callback), {}, owner != nullptr, state};
    if (owner != nullptr) {
        wait.owner = owner->Lifeline();
    }
    _waits.push_back(std::move(wait));
    return TaskHandle(state);
}

TaskHandle Scheduler::StartRoutine(std::function<bool()> step, const Object* owner) {
    auto state = std::make_shared<TaskHandle::State>();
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
    std::vector<Wait> due;
    for (auto it = _waits.begin(); it != _waits.end();) {
        const bool dropped = it->state->cancelled || (it->hasOwner && it->owner.expired());
        if (dropped || (it->clock == clock && it->due <= now + 1e-9)) {
            if (!dropped) {
                due.push_back(std::move(*it));
            }
            it = _waits.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Wait& a, const Wait& b) { return a.due < b.due; });
    for (Wait& w : due) {
        // An earlier callback may have cancelled this one or destroyed its owner.
        if (w.state->cancelled || (w.hasOwner && w.owner.expired())) {
            continue;
        }
        w.state->finished = true;
        w.callback();
    }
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
        std::function<bool()> step = r.step;  // the step may start routines and reallocate
        if (step()) {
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
