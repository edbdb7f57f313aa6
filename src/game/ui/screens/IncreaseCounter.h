#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Label.h"

namespace duskveil {

using IncreaseCounterDelegate = engine::Event<int>;

// The debriefing's falling multiplier: it starts at max and steps down by one every
// decreaseSpeed seconds until min, each new value rolling in from above while the old one rolls
// out below (x5, x4, ...). The labels take turns; at least two are needed.
class IncreaseCounter : public engine::Component {
  public:
    static constexpr float kRollDuration = 0.25f;
    static constexpr float kFirstStepExtra = 0.5f;  // the first value stays a little longer
    static constexpr float kRestY = 11.0f;
    static constexpr float kInY = 48.0f;
    static constexpr float kOutY = -46.0f;
    static constexpr float kOwnY = -22.0f;

    // Raised with each new value.
    IncreaseCounterDelegate EventChanged;

    // Set in the template: the counter keeps to this object's x.
    engine::Ref<engine::GameObject> alignRef;
    std::vector<engine::Ref<engine::ui::Label>> labels;
    int max = 5;
    int min = 0;
    float decreaseSpeed = 1.0f;

    int Factor() const { return _value; }
    // Back to max with one label showing it, counting again.
    void ResetCounter();
    // Freezes the countdown where it stands; Resume lets it go on.
    void Stop() { _isStopped = true; }
    void Resume() { _isStopped = false; }
    bool IsStopped() const { return _isStopped; }
    void AnimateValue(int aValue);
    // A label not showing a value, or -1 when all are busy.
    int GetAvailLabelIndex() const;

  protected:
    void Awake() override;
    void Update() override;
    bool WantsUpdates() const override { return true; }

  private:
    engine::ui::Label* LabelAt(int index) const;
    int TakeLabel(int aValue, float y);
    static void Write(engine::ui::Label& label, int aValue);

    float _currentTime = 0.0f;
    int _value = 0;
    int _prevValue = -1;
    std::vector<bool> _availLabels;
    int _curLabelIndex = -1;
    int _prevLabelIndex = -1;
    engine::TweenHandle _tweenOut;
    engine::TweenHandle _tweenIn;
    bool _isStopped = false;
};

}  // namespace duskveil
