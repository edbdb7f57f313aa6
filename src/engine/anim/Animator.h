#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

// What a renderer needs to draw a layer: the clip's pose name and how far
// through the pass the playhead is (0..1; a finished non-looping clip rests at 1).
struct AnimatorPose {
    std::string_view name;
    float phase = 0.0f;
};

// Plays an AnimatorController on a scene object. The AnimationSystem advances
// it once per frame on game time; while it runs, clip events are sent by name
// to the object's components. Each event fires exactly once per pass of its
// clip, in time order, however the frame time is sliced: a long frame that
// crosses several events fires each of them, and one at time 0 fires whenever
// a pass starts (entering the state or looping).
//
// Disabling the component freezes it; enabling it again restarts every layer
// in its default state (parameters keep their values), so an object whose
// animator was switched off rests in its initial pose.
class Animator : public Component {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Replaces the controller; parameters take their defaults and every layer
    // enters its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return _controller.get(); }

    // Unknown names and mismatched types are logged and ignored.
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    // Stays set until a transition that needs it is taken.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Playback speed of every layer (0 freezes time and events).
    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    int layerCount() const { return static_cast<int>(_layers.size()); }
    // Empty for a layer that does not exist.
    std::string_view GetCurrentStateName(int layer) const;
    bool IsInState(int layer, std::string_view stateName) const;
    // Seconds in the state / length of its clip: 0 at the start, 1 at the end
    // of the first pass; it keeps counting through loops (2.5 = halfway
    // through the third pass) and past the end of a finished clip.
    float GetNormalizedTime(int layer) const;
    AnimatorPose GetCurrentPose(int layer) const;

    // Jumps to a state of a layer at once, at a normalized time (0 = its
    // start, where its time-0 events fire on the next advance). Logs and
    // ignores an unknown state.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);

    // One step of the playhead; the AnimationSystem calls it for enabled animators.
    void Advance(float deltaTime);

  protected:
    void Awake() override;
    void OnEnable() override;
    bool WantsUpdates() const override { return false; }

  private:
    struct LayerPlayback {
        int state = 0;
        long pass = 0;        // completed passes of a looping clip
        double local = 0.0;   // seconds into the pass (past the length once a one-shot clip is done)
        long firedPass = -1;  // last pass whose time-0 events have fired
        unsigned epoch = 0;   // new at every state change, so a handler's Play stops the step it interrupts
    };

    const AnimatorState* CurrentState(int layer) const;
    int ParameterIndex(std::string_view name, AnimatorParameterType type, bool forWrite) const;
    void SetValue(std::string_view name, AnimatorParameterType type, float value);
    void ResetLayers();
    void Enter(LayerPlayback& playback, int state, double time);
    void AdvanceLayer(int layer, double deltaTime);
    bool TryTransition(int layer);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    double NextBoundary(int layer) const;
    // False when a handler changed the layer's state or stopped the animator.
    bool FireEvents(int layer, double from, double to);
    bool FireStartEvents(int layer);
    bool Send(const std::string& handler, int layer, unsigned epoch);

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<float> _values;
    std::vector<LayerPlayback> _layers;
    std::set<std::string, std::less<>> _warnedHandlers;
    unsigned _epochCounter = 0;
    float _speed = 1.0f;
    bool _wasEnabled = false;
};

}  // namespace engine
