#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/services/SoundName.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace duskveil {

// Plays the game's named sounds. One component in the start scene with one audio source per
// sound (children named after them), reached as AppSoundPlayer::Current(); a second instance is
// a programming error ("Sound player: should be only one instance") and the first stays in charge.
// Every start obeys the player's sound setting; the whole mix is silenced while a video plays.
//
// Game code plays a sound with one line: AppSoundPlayer::Play(SoundName::Reveal).
class AppSoundPlayer : public engine::Component {
  public:
    static constexpr float kMutedDb = -280.0f;

    AppSoundPlayer();
    ~AppSoundPlayer() override;

    static AppSoundPlayer* Current();
    // Current()->PlaySound(name) when there is a player; nothing otherwise (tests of one part).
    static void Play(SoundName name);

    // The sources, set in the start scene (BuildSources fills them from the game's sounds).
    engine::Ref<engine::AudioSource> KillSound;
    engine::Ref<engine::AudioSource> WalkSound;
    engine::Ref<engine::AudioSource> WinSound;
    engine::Ref<engine::AudioSource> LoseSound;
    engine::Ref<engine::AudioSource> RevealSound;
    engine::Ref<engine::AudioSource> ButtonTap;
    engine::Ref<engine::AudioSource> LiftSound;
    engine::Ref<engine::AudioSource> ShootPistol;
    engine::Ref<engine::AudioSource> ShootRifle;
    engine::Ref<engine::AudioSource> ShootUzi;
    engine::Ref<engine::AudioSource> MeleeAttack;
    // Pitch spread of the rifle and the UZI, in hundredths (10: +-0.1).
    float RifleRandomPitch = 10.0f;
    float UziRandomPitch = 10.0f;

    static constexpr std::size_t kSourceCount = 11;

    // Creates a child object with an audio source for every sound. The clips are synthesised on
    // a worker thread meanwhile (start-up goes on without waiting for them) and given to the
    // sources as soon as they are ready, or at the latest when a sound is first asked for.
    void BuildSources();
    // Waits for the clips still being made and gives every source its own.
    void AttachClips() const;

    // Nothing when the sound setting is off or the name has no source (the laser's and the
    // spikes' sounds). A source already playing starts again from its beginning (but not twice in
    // one frame). `loop` has no effect: the walk loop has its own switch.
    void PlaySound(SoundName name, bool loop = false);
    // Starts or stops the walk loop; the movement calls it every frame with whether the player
    // is steering. Ignored while the sound setting is off (a loop already playing keeps on until
    // the setting is back and the hero stops).
    void PlayWalkSoundBool(bool isPlay);
    bool isWalkSoundPlaying() const { return _isWalkSoundPlaying; }
    // Stops the win, lose and reveal sounds where they play (a new level starts).
    void StopStartLevelSounds();
    // -280 dB on the whole mix while a video plays, 0 dB after.
    void MuteAllSoundsForAds(bool isAdShowing);

    // The source that plays `name`, or null.
    engine::AudioSource* SourceOf(SoundName name) const;

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    using Clips = std::array<std::shared_ptr<const engine::AudioClip>, kSourceCount>;

    static bool SoundOn();
    float RandomPitch(float centre, float spreadHundredths);

    engine::Random _pitchRandom;
    std::array<std::int64_t, EnumCount<SoundName>()> _startedFrame{};
    bool _isWalkSoundPlaying = false;
    bool _isCurrent = false;
    // The clips on their way from the worker; empty once attached. Attaching changes what the
    // sources hold, not what the player is, so the const look-ups may do it too.
    mutable std::future<Clips> _clipsOnTheWay;
};

}  // namespace duskveil
