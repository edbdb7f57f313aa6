/*
 * Runs an animation graph: holds the parameter values and one playhead per layer, takes
 * transitions and sends clip events. Advance hands the frame's scaled time to AdvanceLayer, which
 * repeats one round: try a transition, begin a new pass if due, fire the time-0 events, then move
 * to the next boundary and fire what lies between. _values and _layers run parallel to the
 * controller's parameters and layers, so SetController rebuilds both. Handlers run in the middle
 * of this and may call back in; the epoch and controller checks in Send tell the callers when to
 * stop.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// A frame never takes more than this many steps per layer. Only a graph whose
// transitions chase each other in a circle reaches it; it then waits for the
// next frame instead of spinning.
constexpr int kMaxStepsPerFrame = 256;
// After this many transitions the layer plays on in the state it has reached; one whose conditions
// still hold is taken in the next frame.
constexpr int kMaxTransitionsPerFrame = 8;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _values.clear();
    if (_controller) {
        // Values match parameters by position, so the index FindParameter returns, or a condition
        // stores, also picks the value.
        for (const AnimatorParameter& p : _controller->parameters) {
            _values.push_back(p.defaultValue);
        }
    }
    ResetLayers();
}

void Animator::Awake() {
    AnimationSystem::Of(world()).Register(*this);
}

void Animator::OnEnable() {
    // The first enable skips the reset, so a Play made before it is kept; SetController has
    // already entered the default states.
    if (_wasEnabled) {
        ResetLayers();
    }
    _wasEnabled = true;
}

void Animator::ResetLayers() {
    _layers.clear();
    if (!_controller) {
        return;
    }
    _layers.resize(_controller->layers.size());
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        Enter(_layers[i], _controller->layers[i].defaultState, 0.0);
    }
}

void Animator::Enter(LayerPlayback& playback, int state, double localTime) {
    playback.state = state;
    playback.pass = 0;
    playback.local = localTime;
    // A start at time 0 leaves pass 0 unfired, so its time-0 events are still due; a start further
    // in counts them as passed.
    playback.firedPass = localTime > 0.0 ? 0 : -1;
    // The counter is shared by the layers and not reset with them, so entering the same state
    // again or rebuilding the layers still gives an epoch that differs from the old one.
    playback.epoch = ++_epochCounter;
}

// ---- parameters -------------------------------------------------------------

int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type, bool forWrite) const {
    // A failed read stays quiet, which lets GetBool try two types in turn; a failed write is
    // logged.
    const int index = _controller ? _controller->FindParameter(name) : -1;
    if (index < 0) {
        if (forWrite) {
            log::Warning("Animator on \"" + gameObject().name() + "\": no parameter \"" + std::string(name) +
                         "\"");
        }
        return -1;
    }
    const AnimatorParameterType actual = _controller->parameters[static_cast<std::size_t>(index)].type;
    if (actual != type) {
        if (forWrite) {
            log::Warning("Animator on \"" + gameObject().name() + "\": parameter \"" + std::string(name) +
                         "\" is " + std::string(ToString(actual)) + ", not " + std::string(ToString(type)));
        }
        return -1;
    }
    return index;
}

void Animator::SetValue(std::string_view name, AnimatorParameterType type, float value) {
    const int index = ParameterIndex(name, type, true);
    if (index >= 0) {
        _values[static_cast<std::size_t>(index)] = value;
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    SetValue(name, AnimatorParameterType::Bool, value ? 1.0f : 0.0f);
}
void Animator::SetFloat(std::string_view name, float value) {
    SetValue(name, AnimatorParameterType::Float, value);
}
void Animator::SetInteger(std::string_view name, int value) {
    SetValue(name, AnimatorParameterType::Int, static_cast<float>(value));
}
void Animator::SetTrigger(std::string_view name) {
    SetValue(name, AnimatorParameterType::Trigger, 1.0f);
}
void Animator::ResetTrigger(std::string_view name) {
    SetValue(name, AnimatorParameterType::Trigger, 0.0f);
}

bool Animator::GetBool(std::string_view name) const {
    const int index = ParameterIndex(name, AnimatorParameterType::Bool, false);
    if (index < 0) {
        // A trigger reads like a bool: is it pending?
        const int trigger = ParameterIndex(name, AnimatorParameterType::Trigger, false);
        return trigger >= 0 && _values[static_cast<std::size_t>(trigger)] != 0.0f;
    }
    return _values[static_cast<std::size_t>(index)] != 0.0f;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = ParameterIndex(name, AnimatorParameterType::Float, false);
    return index < 0 ? 0.0f : _values[static_cast<std::size_t>(index)];
}

int Animator::GetInteger(std::string_view name) const {
    const int index = ParameterIndex(name, AnimatorParameterType::Int, false);
    return index < 0 ? 0 : static_cast<int>(std::lround(_values[static_cast<std::size_t>(index)]));
}

bool Animator::HasParameter(std::string_view name) const {
    return _controller != nullptr && _controller->FindParameter(name) >= 0;
}

// ---- state queries ------------------------------------------------------------

const AnimatorState* Animator::CurrentState(int layer) const {
    if (!_controller || layer < 0 || layer >= layerCount()) {
        return nullptr;
    }
    const AnimatorLayer& l = _controller->layers[static_cast<std::size_t>(layer)];
    return &l.states[static_cast<std::size_t>(_layers[static_cast<std::size_t>(layer)].state)];
}

std::string_view Animator::GetCurrentStateName(int layer) const {
    const AnimatorState* state = CurrentState(layer);
    return state != nullptr ? std::string_view(state->name) : std::string_view();
}

bool Animator::IsInState(int layer, std::string_view stateName) const {
    const AnimatorState* state = CurrentState(layer);
    return state != nullptr && state->name == stateName;
}

float Animator::GetNormalizedTime(int layer) const {
    const AnimatorState* state = CurrentState(layer);
    if (state == nullptr) {
        return 0.0f;
    }
    const LayerPlayback& p = _layers[static_cast<std::size_t>(layer)];
    // With a 2 second clip, pass 2 and local 1.0 give 2 + 0.5 = 2.5. The length must be above 0.
    return static_cast<float>(static_cast<double>(p.pass) + p.local / state->clip.length);
}

AnimatorPose Animator::GetCurrentPose(int layer) const {
    const AnimatorState* state = CurrentState(layer);
    if (state == nullptr) {
        return {};
    }
    const LayerPlayback& p = _layers[static_cast<std::size_t>(layer)];
    const double phase = std::clamp(p.local / state->clip.length, 0.0, 1.0);
    return {state->clip.pose, static_cast<float>(phase)};
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!_controller || layer < 0 || layer >= layerCount()) {
        log::Warning("Animator on \"" + gameObject().name() + "\": no layer " + std::to_string(layer));
        return;
    }
    const AnimatorLayer& l = _controller->layers[static_cast<std::size_t>(layer)];
    const int state = l.FindState(stateName);
    if (state < 0) {
        log::Warning("Animator on \"" + gameObject().name() + "\": no state \"" + std::string(stateName) +
                     "\" in layer \"" + l.name + "\"");
        return;
    }
    const AnimationClip& clip = l.states[static_cast<std::size_t>(state)].clip;
    const double n = std::max(0.0, static_cast<double>(normalizedTime));
    LayerPlayback& p = _layers[static_cast<std::size_t>(layer)];
    // A looping clip splits the time into whole passes and a rest: 2.5 on a 2 second clip gives
    // pass 2 and local 1.0, with that pass's start counted as fired. At exactly 2.0, local is 0
    // and firedPass 1, so the start events of pass 2 are still due.
    if (clip.loop) {
        const double whole = std::floor(n);
        Enter(p, state, (n - whole) * clip.length);
        p.pass = static_cast<long>(whole);
        p.firedPass = p.local > 0.0 ? p.pass : p.pass - 1;
    } else {
        Enter(p, state, n * clip.length);
    }
}

// ---- playback ---------------------------------------------------------------

void Animator::Advance(float deltaTime) {
    if (!_controller) {
        return;
    }
    // Keeps the graph alive if an event handler swaps the controller.
    const std::shared_ptr<const AnimatorController> controller = _controller;
    // A negative product counts as no time. Even then AdvanceLayer takes transitions that are due
    // and fires pending time-0 events.
    const double scaled = std::max(0.0, static_cast<double>(deltaTime) * static_cast<double>(_speed));
    for (int layer = 0; layer < layerCount(); ++layer) {
        AdvanceLayer(layer, scaled);
        // A handler that disables the animator or swaps the controller also ends the frame for the
        // layers that follow. A Play on the running layer ends that layer's frame alone.
        if (!IsActiveAndEnabled() || _controller != controller) {
            return;
        }
    }
}

// The playhead moves in steps that end at the next point where something may
// happen (end of a pass, an exit time); events are fired for the span of each
// step, so how the frame time is cut up never changes which events fire.
void Animator::AdvanceLayer(int layer, double remaining) {
    const auto index = static_cast<std::size_t>(layer);
    int transitions = 0;
    for (int step = 0; step < kMaxStepsPerFrame; ++step) {
        // Tried before the wrap below, so an exit time at the very end of a pass is seen while
        // local still equals the length. A transition uses no time: what remains of the frame is
        // played in the new state.
        if (transitions < kMaxTransitionsPerFrame && TryTransition(layer)) {
            ++transitions;
            continue;
        }
        const AnimatorState& state = *CurrentState(layer);
        LayerPlayback& p = _layers[index];
        // The wrap waits for time to spend: a frame that ends exactly on the clip's end rests
        // there at phase 1, and a later frame begins the new pass.
        if (state.clip.loop && p.local >= state.clip.length && remaining > 0.0) {
            ++p.pass;
            p.local = 0.0;
        }
        if (!FireStartEvents(layer)) {
            return;
        }
        const double rate = static_cast<double>(state.speed);
        if (remaining <= 0.0 || rate <= 0.0) {
            return;
        }
        LayerPlayback& q = _layers[index];
        const double from = q.local;
        const double boundary = NextBoundary(layer);
        const double wanted = from + remaining * rate;
        // remaining is frame time, local is clip time, and rate converts between them. With length
        // 1, local 0.9, 0.3 s remaining and rate 2, wanted is 1.5: the playhead stops at 1.0 and
        // 0.3 - 0.1 / 2 = 0.25 s is left for the next round.
        if (wanted >= boundary) {
            q.local = boundary;
            remaining = std::max(0.0, remaining - (boundary - from) / rate);
        } else {
            q.local = wanted;
            remaining = 0.0;
        }
        if (!FireEvents(layer, from, q.local)) {
            return;
        }
    }
}

double Animator::NextBoundary(int layer) const {
    const AnimatorState& state = *CurrentState(layer);
    const LayerPlayback& p = _layers[static_cast<std::size_t>(layer)];
    const double length = state.clip.length;
    // A one-shot clip past its end has no end left to stop at, so without an exit time ahead the
    // rest of the frame is one step.
    double boundary = (state.clip.loop || p.local < length) ? length : kInfinity;
    for (const AnimatorTransition& t : state.transitions) {
        if (!t.hasExitTime || !ConditionsHold(t)) {
            continue;
        }
        // Exit times are on the scale of GetNormalizedTime: 2.5 in a 2 second looping clip, during
        // pass 2, lies (2.5 - 2) * 2 = 1.0 s into the pass.
        const double at = (static_cast<double>(t.exitTime) - static_cast<double>(p.pass)) * length;
        if (at > p.local && at < boundary) {
            boundary = at;
        }
    }
    return boundary;
}

// The conditions must hold together; an empty list holds, which serves a transition with just an
// exit time. Reading a trigger must not clear it here, because NextBoundary also asks, without
// taking the transition.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& c : transition.conditions) {
        const float v = _values[static_cast<std::size_t>(c.parameter)];
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::True:
                holds = v != 0.0f;
                break;
            case AnimatorConditionMode::False:
                holds = v == 0.0f;
                break;
            case AnimatorConditionMode::Equals:
                holds = v == c.threshold;
                break;
            case AnimatorConditionMode::NotEquals:
                holds = v != c.threshold;
                break;
            case AnimatorConditionMode::Greater:
                holds = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = v < c.threshold;
                break;
            case AnimatorConditionMode::Trigger:
                holds = v != 0.0f;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Any-state transitions are tried before the state's own, and within a list the first match in
// order wins.
bool Animator::TryTransition(int layer) {
    const AnimatorLayer& l = _controller->layers[static_cast<std::size_t>(layer)];
    LayerPlayback& p = _layers[static_cast<std::size_t>(layer)];
    const AnimatorState& state = l.states[static_cast<std::size_t>(p.state)];
    const double normalized = static_cast<double>(p.pass) + p.local / state.clip.length;
    const AnimatorTransition* chosen = nullptr;
    for (const AnimatorTransition& t : l.anyStateTransitions) {
        // Without the self test, a bool that stays true would enter its own state again and again,
        // restarting the clip.
        if ((t.to != p.state || t.canTransitionToSelf) && ConditionsHold(t)) {
            chosen = &t;
            break;
        }
    }
    for (std::size_t i = 0; chosen == nullptr && i < state.transitions.size(); ++i) {
        const AnimatorTransition& t = state.transitions[i];
        // The exit time is a threshold on the running count of passes, not a point in each pass:
        // with exitTime 0.75, conditions that become true at 3.2 let the state go at once.
        if ((!t.hasExitTime || normalized >= static_cast<double>(t.exitTime)) && ConditionsHold(t)) {
            chosen = &t;
        }
    }
    if (chosen == nullptr) {
        return false;
    }
    // The triggers named by the chosen transition are used up; others stay set.
    for (const AnimatorCondition& c : chosen->conditions) {
        if (c.mode == AnimatorConditionMode::Trigger) {
            _values[static_cast<std::size_t>(c.parameter)] = 0.0f;
        }
    }
    Enter(p, chosen->to, 0.0);
    return true;
}

bool Animator::FireStartEvents(int layer) {
    LayerPlayback& p = _layers[static_cast<std::size_t>(layer)];
    if (p.pass <= p.firedPass) {
        return true;
    }
    // Marked before sending: a handler's Play sets its own firedPass, which a later write here
    // would overwrite, and p dangles if a handler rebuilds the layers.
    p.firedPass = p.pass;
    if (p.local > 0.0) {
        return true;
    }
    const unsigned epoch = p.epoch;
    const AnimationClip& clip = CurrentState(layer)->clip;
    for (const AnimationEvent& e : clip.events) {
        if (e.time > 0.0f) {
            break;
        }
        if (!Send(e.handler, layer, epoch)) {
            return false;
        }
    }
    return true;
}

// Covers the span after from, up to and including to, so neighbouring steps share no event: with
// steps 0 to 1.5 and 1.5 to 2, an event at 1.5 fires in the first. Events at time 0 are left to
// FireStartEvents.
bool Animator::FireEvents(int layer, double from, double to) {
    const unsigned epoch = _layers[static_cast<std::size_t>(layer)].epoch;
    const AnimationClip& clip = CurrentState(layer)->clip;
    for (const AnimationEvent& e : clip.events) {
        const double t = e.time;
        if (t > to) {
            break;
        }
        if (t > from && !Send(e.handler, layer, epoch)) {
            return false;
        }
    }
    return true;
}

bool Animator::Send(const std::string& handler, int layer, unsigned epoch) {
    // This copy also keeps handler valid: the string lives in the controller's clip, and the
    // receiver may replace the controller.
    const std::shared_ptr<const AnimatorController> controller = _controller;
    if (!gameObject().SendMessage(handler) && _warnedHandlers.insert(handler).second) {
        log::Warning("Animator on \"" + gameObject().name() + "\": event \"" + handler +
                     "\" has no receiver");
    }
    // The range test must come before the epoch is read. Even a Play into the same state gives
    // false, since Enter hands out a new epoch.
    return IsActiveAndEnabled() && _controller == controller && layer < layerCount() &&
           _layers[static_cast<std::size_t>(layer)].epoch == epoch;
}

}  // namespace engine
