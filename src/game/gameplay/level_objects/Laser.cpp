/*
 * Runs a laser through an endless cycle of idle, prewarm and working, each phase scheduling the
 * next on the game clock. The emitters play from prewarm to the end of working, while the beam
 * object is active only during working. Awake starts the cycle and OnDisable cancels the pending
 * step, which ends the chain.
 */
#include "game/gameplay/level_objects/Laser.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "game/data/GameSettings.h"
#include "game/gameplay/level_objects/LevelObjectPlay.h"

namespace duskveil {

void Laser::Awake() {
    // Emitters and beam are put in their idle state first, whatever state they were created in.
    SetEmitters(false);
    if (engine::GameObject* beam = BeamObject.Get()) {
        beam->SetActive(false);
    }
    StartCycle();
}

// Nothing restarts the cycle when the laser is enabled again: it starts only when created.
void Laser::OnDisable() {
    // Each phase stores its timer in this same handle, so one cancel stops whichever step is
    // pending.
    _cycle.Cancel();
}

void Laser::StartCycle() {
    _phase = Phase::Idle;
    // With a delay of 2 s, a prewarm of 1 s and 3 s of work, the beam comes on 3 s after the start
    // and the cycle repeats every 6 s.
    _cycle = world().scheduler().After(
        DelayInSeconds, engine::Clock::Game, [this] { BeginPrewarm(); }, this);
}

void Laser::BeginPrewarm() {
    _phase = Phase::Prewarm;
    SetEmitters(true);
    // Sound permission is checked only at the start of a phase; the visible cycle goes on without
    // it.
    if (engine::AudioSource* sound = SoundPrepare.Get(); sound != nullptr && SoundAllowed()) {
        sound->Play();
    }
    _cycle = world().scheduler().After(
        _prewarm, engine::Clock::Game, [this] { BeginWorking(); }, this);
}

void Laser::BeginWorking() {
    _phase = Phase::Working;
    // Stopped without asking SoundAllowed, so a sound already playing ends even if sound was
    // switched off meanwhile.
    if (engine::AudioSource* sound = SoundPrepare.Get()) {
        sound->Stop();
    }
    if (engine::GameObject* beam = BeamObject.Get()) {
        beam->SetActive(true);
    }
    if (engine::AudioSource* sound = SoundWorking.Get(); sound != nullptr && SoundAllowed()) {
        // The working sound has to fill the whole phase, so it loops until EndWorking stops it.
        sound->SetLoop(true);
        sound->Play();
    }
    _cycle = world().scheduler().After(
        WorkingInSeconds, engine::Clock::Game, [this] { EndWorking(); }, this);
}

void Laser::EndWorking() {
    if (engine::AudioSource* sound = SoundWorking.Get()) {
        sound->Stop();
    }
    if (engine::GameObject* beam = BeamObject.Get()) {
        beam->SetActive(false);
    }
    SetEmitters(false);
    // Goes back through the full idle delay before the next prewarm.
    StartCycle();
}

void Laser::SetEmitters(bool on) {
    for (const auto& emitter : {L1, L2}) {
        if (engine::ParticleSystem* particles = emitter.Get()) {
            on ? particles->Play() : particles->Stop();
        }
    }
}

bool Laser::SoundAllowed() {
    const GameSettings* settings = GameSettings::Current();
    // Missing settings count as silence, and outside active play no new laser sound starts.
    return settings != nullptr && settings->IsSound && LevelObjectPlay::IsPlaying();
}

}  // namespace duskveil
