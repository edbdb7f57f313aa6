/*
 * Fills a world service with four animator controllers read from disk and two laser sounds
 * computed sample by sample. Register looks for the service first and does the loading and
 * synthesis only when it adds one, so later calls cost a lookup. The fields are filled after the
 * service is already in the world, all in that one call.
 */
#include "game/gameplay/level_objects/LevelObjectAssets.h"

#include <cmath>
#include <vector>

#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace duskveil {

namespace {

constexpr int kSampleRate = 22050;
constexpr float kTau = 6.2831853f;

std::shared_ptr<const engine::AnimatorController> Load(const std::filesystem::path& file) {
    auto loaded = engine::AnimatorControllerLoader::LoadFile(file);
    if (!loaded.Ok()) {
        engine::log::Error("[Level] " + loaded.error);
    }
    return loaded.controller;
}

// The pre-warm: a whine rising over the warning, so its pitch tells how close the beam is.
std::shared_ptr<const engine::AudioClip> PrepareSound(float seconds) {
    // The cast drops any fraction of a sample. At 22050 samples a second, 2.8 seconds make 61740
    // samples.
    std::vector<float> samples(static_cast<std::size_t>(seconds * kSampleRate));
    float phase = 0.0f;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(samples.size());
        // The phase is summed step by step because the pitch keeps changing. It starts at 220 Hz,
        // is 385 Hz halfway (220 + 660 x 0.25) and nears 880 Hz at the end.
        phase += kTau * (220.0f + 660.0f * t * t) / kSampleRate;
        samples[i] = 0.18f * t * std::sin(phase);
    }
    return engine::AudioClip::FromFloats("LaserPrepare", samples, kSampleRate);
}

// The beam: a buzz of two close tones that loops without a seam (whole periods of both).
std::shared_ptr<const engine::AudioClip> WorkingSound() {
    // Half a second, 11025 samples: 55 periods of 110 Hz, 57 of 114 Hz and 165 of 330 Hz. A new
    // length or tone must keep these whole, or the loop clicks.
    const std::size_t count = kSampleRate / 2;
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        samples[i] = 0.12f * std::sin(kTau * 110.0f * t) + 0.08f * std::sin(kTau * 114.0f * t) +
                     0.04f * std::sin(kTau * 330.0f * t);
    }
    return engine::AudioClip::FromFloats("LaserWorking", samples, kSampleRate);
}

}  // namespace

LevelObjectAssets& LevelObjectAssets::Register(engine::World& world,
                                               const std::filesystem::path& contentDir) {
    if (LevelObjectAssets* existing = world.GetService<LevelObjectAssets>()) {
        return *existing;
    }
    auto& assets = world.AddService<LevelObjectAssets>();
    const std::filesystem::path anim = contentDir / "anim";
    assets.spikes = Load(anim / "spikes.json");
    assets.chest = Load(anim / "chest.json");
    assets.cage = Load(anim / "cage.json");
    assets.hostage = Load(anim / "hostage.json");
    // The same length as Laser::kDefaultPrewarm. This one clip serves all lasers, whatever
    // pre-warm their own spec sets.
    assets.laserPrepare = PrepareSound(2.8f);
    assets.laserWorking = WorkingSound();
    return assets;
}

}  // namespace duskveil
