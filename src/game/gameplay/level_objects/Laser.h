#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

namespace engine {
class AudioSource;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace duskveil {

// A laser's cycle, on its own clock from the moment it is created (so it also runs while the
// level waits behind the level-start screen): idle for DelayInSeconds, a warning of
// LaserPrewarmDuration (both emitters spark, the pre-warm sound plays), the beam on for
// WorkingInSeconds (the BeamObject and its LaserBeam kill volume active, the beam sound
// looping), then off and round again. Its sounds play through its own sources, and only when
// sound is on and the game is in play, tested where a sound would start.
class Laser : public engine::Component {
  public:
    enum class Phase { Idle, Prewarm, Working };

    static constexpr float kDefaultPrewarm = 2.8f;

    float WorkingInSeconds = 2.0f;
    float DelayInSeconds = 2.0f;
    engine::Ref<engine::AudioSource> SoundPrepare;
    engine::Ref<engine::AudioSource> SoundWorking;
    engine::Ref<engine::GameObject> BeamObject;
    engine::Ref<engine::ParticleSystem> L1;
    engine::Ref<engine::ParticleSystem> L2;

    float LaserPrewarmDuration() const { return _prewarm; }
    void SetLaserPrewarmDuration(float seconds) { _prewarm = seconds; }

    Phase CurrentPhase() const { return _phase; }

  protected:
    void Awake() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

  private:
    void StartCycle();
    void BeginPrewarm();
    void BeginWorking();
    void EndWorking();
    void SetEmitters(bool on);
    static bool SoundAllowed();

    float _prewarm = kDefaultPrewarm;
    Phase _phase = Phase::Idle;
    engine::TaskHandle _cycle;
};

}  // namespace duskveil
