/*
 * Plays named sounds through one child audio source per table row. BuildSources creates the
 * sources at once and starts making their clips in the background; Update attaches the clips when
 * they are ready, and SourceOf or the walk switch waits for them if a sound is wanted sooner.
 * PlaySound then filters by the sound setting, by name and by frame before starting a source. The
 * table kSources ties object name, clip and member together, and its row index also numbers the
 * clips.
 */
#include "game/services/AppSoundPlayer.h"

#include <array>
#include <chrono>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ParallelFor.h"
#include "engine/core/World.h"
#include "game/data/GameSettings.h"
#include "game/services/GameSounds.h"

namespace duskveil {

namespace {
AppSoundPlayer* gCurrent = nullptr;
// The pitch spread draws from its own generator: the world's belongs to the simulation, and a
// sound must never change what the guards do next.
constexpr std::uint64_t kPitchSeed = 0x50554E44u;
}  // namespace

AppSoundPlayer::AppSoundPlayer() : _pitchRandom(kPitchSeed) {}

// Destroying the future of an async launch waits for its task, so removing the player while clips
// are still being made blocks until they are done.
AppSoundPlayer::~AppSoundPlayer() {
    if (_isCurrent) {
        gCurrent = nullptr;
    }
}

AppSoundPlayer* AppSoundPlayer::Current() {
    return gCurrent;
}

void AppSoundPlayer::Play(SoundName name) {
    if (gCurrent != nullptr) {
        gCurrent->PlaySound(name);
    }
}

void AppSoundPlayer::Awake() {
    if (gCurrent != nullptr) {
        engine::log::Error("Sound player: should be only one instance");
        return;
    }
    // Being current is claimed in Awake, not in the constructor, so Play does nothing before that.
    gCurrent = this;
    _isCurrent = true;
}

void AppSoundPlayer::OnDestroy() {
    if (_isCurrent) {
        gCurrent = nullptr;
        _isCurrent = false;
    }
}

namespace {

// One row of the table: the child's name, the clip to make, whether it loops, and the member that
// receives the source.
struct SourceRecipe {
    const char* name;
    std::string_view sound;
    bool loop;
    engine::Ref<engine::AudioSource> AppSoundPlayer::*into;
};

// The row count must match kSourceCount. More rows do not compile, and missing ones would be
// filled with null member pointers that BuildSources then writes through.
constexpr std::array<SourceRecipe, AppSoundPlayer::kSourceCount> kSources{{
    {"KillSound", GameSounds::BodyFall, false, &AppSoundPlayer::KillSound},
    {"WalkSound", GameSounds::Footsteps, true, &AppSoundPlayer::WalkSound},
    {"WinSound", GameSounds::WinJingle, false, &AppSoundPlayer::WinSound},
    {"LoseSound", GameSounds::LoseSting, false, &AppSoundPlayer::LoseSound},
    {"RevealSound", GameSounds::ChestChime, false, &AppSoundPlayer::RevealSound},
    {"ButtonTap", GameSounds::ButtonTap, false, &AppSoundPlayer::ButtonTap},
    {"LiftSound", GameSounds::Lift, false, &AppSoundPlayer::LiftSound},
    {"ShootPistol", GameSounds::Pistol, false, &AppSoundPlayer::ShootPistol},
    {"ShootRifle", GameSounds::Rifle, false, &AppSoundPlayer::ShootRifle},
    {"ShootUzi", GameSounds::Uzi, false, &AppSoundPlayer::ShootUzi},
    {"MeleeAttack", GameSounds::BladeSwish, false, &AppSoundPlayer::MeleeAttack},
}};

}  // namespace

// Every source member is set when this returns, but the sources have no clips until AttachClips
// runs.
void AppSoundPlayer::BuildSources() {
    for (const SourceRecipe& recipe : kSources) {
        engine::GameObject& child = world().CreateObject(recipe.name, &gameObject());
        auto& source = child.AddComponent<engine::AudioSource>();
        source.SetLoop(recipe.loop);
        this->*recipe.into = engine::Ref<engine::AudioSource>(&source);
    }
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    constexpr auto kLaunch = std::launch::deferred;  // no threads: made when first needed
#else
    constexpr auto kLaunch = std::launch::async;
#endif
    // Each clip is synthesised on its own, so they share the work out between threads.
    _clipsOnTheWay = std::async(kLaunch, [] {
        // The task uses no member of the player, just this local array. Each index writes its own
        // slot, so the threads need no lock.
        Clips clips;
        engine::ParallelFor(kSources.size(), engine::WorkerThreads(kSources.size()),
                            [&](std::size_t i) { clips[i] = GameSounds::Clip(kSources[i].sound); });
        return clips;
    });
}

// Cheap to call repeatedly: once the clips have been taken, or if BuildSources never ran, the
// future is invalid and this returns.
void AppSoundPlayer::AttachClips() const {
    if (!_clipsOnTheWay.valid()) {
        return;
    }
    // Blocks until the clips are made, or makes them right here on a deferred launch. get() also
    // empties the future, so the attaching happens once.
    const Clips clips = _clipsOnTheWay.get();
    for (std::size_t i = 0; i < kSources.size(); ++i) {
        // A source may be gone by the time its clip is ready; that row is skipped.
        if (engine::AudioSource* source = (this->*kSources[i].into).Get()) {
            source->SetClip(clips[i]);
        }
    }
}

void AppSoundPlayer::Update() {
    // A zero wait only polls, so the frame is not held up. A deferred launch never reports ready,
    // so there the clips wait for the first sound asked for.
    if (_clipsOnTheWay.valid() &&
        _clipsOnTheWay.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        AttachClips();
    }
}

// Without a GameSettings object sound counts as on.
bool AppSoundPlayer::SoundOn() {
    const GameSettings* settings = GameSettings::Current();
    return settings == nullptr || settings->IsSound;
}

engine::AudioSource* AppSoundPlayer::SourceOf(SoundName name) const {
    // Done before the look-up so that a returned source already has its clip; the first call may
    // therefore wait.
    AttachClips();
    switch (name) {
        case SoundName::Kill:
            return KillSound.Get();
        case SoundName::Win:
            return WinSound.Get();
        case SoundName::Lose:
            return LoseSound.Get();
        case SoundName::Reveal:
            return RevealSound.Get();
        case SoundName::Lift:
            return LiftSound.Get();
        case SoundName::ShootPistol:
            return ShootPistol.Get();
        case SoundName::ShootRifle:
            return ShootRifle.Get();
        case SoundName::ShootUzi:
            return ShootUzi.Get();
        case SoundName::MeleeAttack:
            return MeleeAttack.Get();
        case SoundName::ButtonTap:
            return ButtonTap.Get();
        case SoundName::LaserPrepare:  // the laser plays these through its own sources
        case SoundName::LaserWorking:
        case SoundName::SpikesMoveUp:
        case SoundName::SpikesMoveDown:
            return nullptr;
    }
    // Reached just for a value outside the listed names. The switch has no default, so compilers
    // can warn when a new name is left out.
    return nullptr;
}

float AppSoundPlayer::RandomPitch(float centre, float spreadHundredths) {
    const float spread = spreadHundredths / 100.0f;
    return centre + _pitchRandom.Range(-spread, spread);
}

void AppSoundPlayer::PlaySound(SoundName name, bool loop) {
    (void)loop;
    // Depends on the enum's order: SpikesMoveUp and whatever follows it stop here. A playable
    // sound added after it would stay silent.
    if (!SoundOn() || static_cast<int>(name) >= static_cast<int>(SoundName::SpikesMoveUp)) {
        return;
    }
    engine::AudioSource* source = SourceOf(name);
    if (source == nullptr) {
        return;
    }
    // Asked twice in one frame (a screen playing the tap its button already played): a restart
    // from the same point would only stack the two starts, so the second is dropped.
    std::int64_t& started = _startedFrame[static_cast<std::size_t>(name)];
    const std::int64_t frame = world().time().frameCount;
    // isPlaying also matters because the frames start at 0: in frame 0 a sound never started would
    // otherwise look like a repeat. A sound stopped earlier in the same frame may start again.
    if (started == frame && source->isPlaying()) {
        return;
    }
    started = frame;
    // A new pitch is drawn at each start, so repeated shots differ slightly. The other sources
    // keep their pitch.
    if (name == SoundName::ShootRifle) {
        source->SetPitch(RandomPitch(1.0f, RifleRandomPitch));
    } else if (name == SoundName::ShootUzi) {
        source->SetPitch(RandomPitch(1.3f, UziRandomPitch));
    }
    source->Play();
}

void AppSoundPlayer::PlayWalkSoundBool(bool isPlay) {
    // The unchanged case returns early, so calling this every frame does not restart the loop.
    // With sound off the flag is left as it was, so a request still pending takes effect once
    // sound is back.
    if (!SoundOn() || isPlay == _isWalkSoundPlaying) {
        return;
    }
    _isWalkSoundPlaying = isPlay;
    // The walk source is read directly, not through SourceOf, so its clip has to be attached here
    // before Play.
    AttachClips();
    engine::AudioSource* walk = WalkSound.Get();
    if (walk == nullptr) {
        return;
    }
    if (isPlay) {
        walk->Play();
    } else {
        walk->Stop();
    }
}

void AppSoundPlayer::StopStartLevelSounds() {
    // The list holds copies of the references, which still point to the same sources. No clips are
    // awaited: a source without one has nothing to stop.
    for (const auto& source : {WinSound, LoseSound, RevealSound}) {
        if (engine::AudioSource* s = source.Get(); s != nullptr && s->isPlaying()) {
            s->Stop();
        }
    }
}

void AppSoundPlayer::MuteAllSoundsForAds(bool isAdShowing) {
    // Changes the master volume, not the sources, so sounds keep running unheard and the player's
    // sound setting is untouched. Without an audio system nothing happens.
    if (auto* mixer = world().GetService<engine::AudioSystem>()) {
        mixer->SetMasterVolumeDb(isAdShowing ? kMutedDb : 0.0f);
    }
}

}  // namespace duskveil
