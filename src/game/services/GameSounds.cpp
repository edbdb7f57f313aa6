#include "game/services/GameSounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Biquad.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/Synth.h"

namespace duskveil {

namespace {

using engine::Biquad;
using engine::SampleBuffer;
using engine::synth::Glide;
using engine::synth::Note;
using engine::synth::Partial;

constexpr int kRate = GameSounds::kSampleRate;

SampleBuffer Filter(SampleBuffer buffer, Biquad::Kind kind, float frequency, float q = 0.707f) {
    Biquad(kind, kRate, frequency, q).Apply(buffer);
    return buffer;
}

SampleBuffer Sweep(SampleBuffer buffer, Biquad::Kind kind, const std::function<float(double)>& frequencyAt,
                   float q = 0.707f) {
    Biquad filter(kind, kRate, frequencyAt(0.0), q);
    filter.Apply(buffer, frequencyAt);
    return buffer;
}

SampleBuffer Struck(SampleBuffer buffer, double attack, double decay) {
    engine::synth::Strike(buffer, attack, decay);
    return buffer;
}

SampleBuffer Noise(double seconds, std::uint32_t seed) {
    return engine::synth::Noise(kRate, seconds, seed);
}

SampleBuffer ToneGlide(double seconds, double from, double to, double glide,
                       const std::vector<Partial>& partials = {{1.0, 1.0f, 0.0}}) {
    return engine::synth::Tone(kRate, seconds, Glide(from, to, glide), partials);
}

// A small speaker plays almost nothing below 200 Hz, so every low thud also gets a knock in
// the low mids that a phone can reproduce.
SampleBuffer Knock(double seconds, float centre, double decay, std::uint32_t seed) {
    return Struck(Filter(Noise(seconds, seed), Biquad::Kind::BandPass, centre, 1.2f), 0.002, decay);
}

// ---- interface --------------------------------------------------------------------------

// A soft wooden "tock": a short sine that drops a fifth, a touch of overtone and a tiny click.
SampleBuffer MakeButtonTap() {
    SampleBuffer tap = Struck(
        ToneGlide(0.09, 1250.0, 830.0, 0.025, {{1.0, 1.0f, 0.0}, {2.01, 0.22f, 0.012}, {3.0, 0.06f, 0.006}}),
        0.0012, 0.016);
    tap.Mix(Struck(Filter(Noise(0.02, 7), Biquad::Kind::BandPass, 4200.0f, 1.4f), 0.0004, 0.0025), 0.0, 0.3f);
    return tap;
}

// ---- the hero -------------------------------------------------------------------------

// One padded step indoors: a heel thud with a knock and a short scuff of the sole.
SampleBuffer Step(std::uint32_t seed, double pitch, float level) {
    SampleBuffer step = Struck(ToneGlide(0.18, 120.0 * pitch, 60.0 * pitch, 0.06), 0.003, 0.03);
    step.Scale(0.25f);
    step.Mix(Knock(0.18, static_cast<float>(360.0 * pitch), 0.03, seed), 0.0, 2.2f);
    SampleBuffer scuff =
        Filter(Filter(Noise(0.16, seed + 1), Biquad::Kind::LowPass, 2600.0f), Biquad::Kind::HighPass, 450.0f);
    step.Mix(Struck(scuff, 0.006, 0.035), 0.012, 0.9f);
    step.RemoveDc();
    step.FadeOut(0.04);
    step.Scale(level);
    return step;
}

// Two steps, left and right, 0.4 s apart: a loop of brisk, careful walking. Both steps end in
// silence well before the loop point, so the loop joins without a seam.
SampleBuffer MakeFootsteps() {
    SampleBuffer loop = SampleBuffer::Silence(kRate, 0.8);
    loop.Mix(Step(21, 1.0, 1.0f), 0.02);
    loop.Mix(Step(37, 0.93, 0.85f), 0.42);
    loop.samples.resize(loop.FrameAt(0.8));
    return loop;
}

// The blade cutting the air: noise through a resonant band that sweeps up and back down as
// the blade passes, with a breath of air on top.
SampleBuffer MakeBladeSwish() {
    constexpr double kLength = 0.32;
    SampleBuffer swish = Sweep(
        Noise(kLength, 5), Biquad::Kind::BandPass,
        [](double t) {
            const double x = std::clamp(t / kLength, 0.0, 1.0);
            return static_cast<float>(480.0 + 3000.0 * std::pow(std::sin(std::numbers::pi * x), 1.6));
        },
        2.2f);
    engine::synth::Swell(swish, 0.42);
    SampleBuffer air = Filter(Noise(kLength, 6), Biquad::Kind::HighPass, 4500.0f);
    engine::synth::Swell(air, 0.5);
    swish.Mix(air, 0.0, 0.12f);
    return swish;
}

// A gunshot in a room: a bright crack, a body of noise that darkens as it dies, a low punch
// (with its audible knock) and a short room tail; saturated a little for weight.
struct ShotShape {
    double length;
    float crackCut;
    double crackDecay;
    double bodyDecay;
    float bodyBrightness;
    double punchFrom, punchTo;
    double punchDecay;
    double tailDecay;
    float tailLevel;
    float drive;
    std::uint32_t seed;
};

SampleBuffer MakeShot(const ShotShape& s) {
    SampleBuffer shot = SampleBuffer::Silence(kRate, s.length);
    shot.Mix(Struck(Filter(Noise(0.06, s.seed), Biquad::Kind::HighPass, s.crackCut), 0.0003, s.crackDecay),
             0.0, 1.5f);
    SampleBuffer body = Sweep(Noise(s.length, s.seed + 1), Biquad::Kind::LowPass, [&s](double t) {
        return static_cast<float>(s.bodyBrightness * std::exp(-t / 0.04) + 700.0);
    });
    shot.Mix(Struck(Filter(std::move(body), Biquad::Kind::HighPass, 250.0f), 0.0005, s.bodyDecay), 0.0, 1.2f);
    shot.Mix(Struck(ToneGlide(s.length, s.punchFrom, s.punchTo, 0.06), 0.0008, s.punchDecay), 0.0, 0.3f);
    shot.Mix(Knock(s.length, 520.0f, s.punchDecay, s.seed + 2), 0.0, 2.0f);
    shot.Mix(Struck(Filter(Filter(Noise(s.length, s.seed + 3), Biquad::Kind::LowPass, 1400.0f),
                           Biquad::Kind::HighPass, 250.0f),
                    0.008, s.tailDecay),
             0.004, s.tailLevel);
    shot.Saturate(s.drive);
    shot.RemoveDc();
    return shot;
}

SampleBuffer MakePistol() {
    return MakeShot({0.40, 1500.0f, 0.006, 0.045, 7000.0f, 170.0, 55.0, 0.05, 0.12, 0.22f, 2.0f, 101});
}

// Deeper and longer than the pistol: more punch, a darker, longer tail.
SampleBuffer MakeRifle() {
    return MakeShot({0.50, 2000.0f, 0.008, 0.06, 7500.0f, 140.0, 45.0, 0.07, 0.16, 0.28f, 2.5f, 201});
}

// Short and snappy; the player raises it by a third again (pitch 1.3), so it is made lower.
SampleBuffer MakeUzi() {
    return MakeShot({0.26, 1800.0f, 0.004, 0.028, 7500.0f, 190.0, 70.0, 0.03, 0.06, 0.14f, 2.2f, 301});
}

// ---- the guards -------------------------------------------------------------------------

// A body dropping to the floor: a heavy thud, the limbs a moment later, a rustle of cloth.
SampleBuffer MakeBodyFall() {
    SampleBuffer fall = Struck(ToneGlide(0.6, 95.0, 42.0, 0.12), 0.004, 0.09);
    fall.Scale(0.18f);
    fall.Mix(Knock(0.5, 400.0f, 0.07, 41), 0.0, 2.6f);
    fall.Mix(Struck(Filter(Noise(0.4, 42), Biquad::Kind::BandPass, 650.0f, 0.7f), 0.003, 0.06), 0.0, 1.0f);
    SampleBuffer limbs = Struck(ToneGlide(0.3, 125.0, 62.0, 0.06), 0.003, 0.05);
    limbs.Scale(0.2f);
    limbs.Mix(Knock(0.3, 560.0f, 0.045, 43), 0.0, 2.2f);
    fall.Mix(limbs, 0.12, 0.55f);
    SampleBuffer cloth = Filter(Noise(0.25, 44), Biquad::Kind::BandPass, 2200.0f, 0.8f);
    fall.Mix(Struck(cloth, 0.01, 0.05), 0.01, 0.14f);
    fall.Mix(Struck(cloth, 0.01, 0.04), 0.13, 0.1f);
    fall.RemoveDc();
    return fall;
}

// ---- the level's end --------------------------------------------------------------------

// A bell-like note: a few partials, the upper ones dying faster.
SampleBuffer Bell(int midi, double length, double decay) {
    return Struck(
        engine::synth::Tone(kRate, length, Note(midi),
                            {{1.0, 1.0f, 0.0}, {2.0, 0.32f, 0.16}, {3.0, 0.1f, 0.08}, {4.17, 0.04f, 0.05}}),
        0.004, decay);
}

// A bright arpeggio up the major chord, landing on the chord with a sparkle on top.
SampleBuffer MakeWinJingle() {
    SampleBuffer jingle = SampleBuffer::Silence(kRate, 1.5);
    const int arpeggio[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        jingle.Mix(Bell(arpeggio[i], 0.5, 0.22), 0.1 * i, 0.55f);
    }
    for (int midi : {79, 84, 88}) {  // G5 C6 E6
        jingle.Mix(Bell(midi, 1.05, 0.45), 0.42, 0.32f);
    }
    jingle.Mix(Bell(96, 0.6, 0.18), 0.44, 0.16f);  // C7
    return jingle;
}

// A soft reed-like note (odd harmonics, rounded off), for the losing phrase.
SampleBuffer Reed(int midi, double length, double decay, double bendTo) {
    SampleBuffer note = engine::synth::Tone(
        kRate, length,
        [midi, length, bendTo](double t) {
            const double bend = std::pow(bendTo, std::clamp((t - 0.35 * length) / (0.65 * length), 0.0, 1.0));
            const double vibrato =
                1.0 + 0.006 * std::sin(2.0 * std::numbers::pi * 5.0 * t) * std::min(1.0, t / 0.2);
            return Note(midi) * bend * vibrato;
        },
        {{1.0, 1.0f, 0.0}, {2.0, 0.18f, 0.0}, {3.0, 0.3f, 0.0}, {5.0, 0.12f, 0.0}, {7.0, 0.05f, 0.0}});
    note = Filter(std::move(note), Biquad::Kind::LowPass, 2200.0f);
    engine::synth::Strike(note, 0.025, decay);
    note.FadeOut(0.04);
    return note;
}

// Three notes falling, the last one held and sagging: sorry, try again.
SampleBuffer MakeLoseSting() {
    SampleBuffer sting = SampleBuffer::Silence(kRate, 1.25);
    sting.Mix(Reed(64, 0.26, 0.5, 1.0), 0.0, 0.6f);    // E4
    sting.Mix(Reed(60, 0.26, 0.5, 1.0), 0.22, 0.6f);   // C4
    sting.Mix(Reed(57, 0.8, 0.55, 0.97), 0.44, 0.7f);  // A3, bending down
    return sting;
}

// Coins from a chest: three bright metallic tings rising, over a faint shimmer.
SampleBuffer Ting(int midi, double decay) {
    return Struck(engine::synth::Tone(kRate, 0.7, Note(midi),
                                      {{1.0, 1.0f, 0.0}, {2.76, 0.3f, 0.08}, {5.4, 0.12f, 0.04}}),
                  0.002, decay);
}

SampleBuffer MakeChestChime() {
    SampleBuffer chime = SampleBuffer::Silence(kRate, 1.0);
    chime.Mix(Ting(88, 0.2), 0.0, 0.5f);      // E6
    chime.Mix(Ting(95, 0.2), 0.09, 0.42f);    // B6
    chime.Mix(Ting(100, 0.25), 0.18, 0.36f);  // E7
    SampleBuffer shimmer = Filter(Noise(0.7, 61), Biquad::Kind::HighPass, 6000.0f);
    engine::synth::Swell(shimmer, 0.3);
    chime.Mix(shimmer, 0.02, 0.05f);
    return chime;
}

// A lift: the brake lets go with a clunk, the motor hums up and down, a bell at the floor.
SampleBuffer MakeLift() {
    SampleBuffer lift = SampleBuffer::Silence(kRate, 1.8);
    SampleBuffer clunk = Struck(ToneGlide(0.25, 120.0, 70.0, 0.05), 0.002, 0.05);
    clunk.Scale(0.3f);
    clunk.Mix(Knock(0.25, 420.0f, 0.05, 71), 0.0, 2.4f);
    lift.Mix(clunk, 0.0, 0.8f);
    SampleBuffer hum = engine::synth::Tone(kRate, 1.2, 98.0,
                                           {{1.0, 0.25f, 0.0},
                                            {2.0, 0.45f, 0.0},
                                            {3.0, 0.6f, 0.0},
                                            {4.0, 0.5f, 0.0},
                                            {5.0, 0.35f, 0.0},
                                            {6.0, 0.25f, 0.0},
                                            {8.0, 0.12f, 0.0}});
    hum.Mix(Filter(Filter(Noise(1.2, 72), Biquad::Kind::LowPass, 900.0f), Biquad::Kind::HighPass, 250.0f),
            0.0, 0.3f);
    hum.FadeIn(0.25);
    hum.FadeOut(0.3);
    lift.Mix(hum, 0.08, 0.3f);
    lift.Mix(Bell(81, 0.6, 0.3), 1.15, 0.45f);  // A5
    lift.Mix(Bell(77, 0.6, 0.3), 1.15, 0.2f);   // F5 under it
    lift.RemoveDc();
    return lift;
}

// ---- traps (played by the laser through its own sources) ----------------------------------

// The laser charging: a whine rising two octaves with a quick flutter, loudest at the end.
SampleBuffer MakeLaserPrepare() {
    constexpr double kLength = 0.9;
    SampleBuffer whine = engine::synth::Tone(kRate, kLength, Glide(330.0, 1320.0, kLength),
                                             {{1.0, 1.0f, 0.0}, {2.0, 0.3f, 0.0}, {3.0, 0.12f, 0.0}});
    for (std::size_t i = 0; i < whine.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        whine.samples[i] *= static_cast<float>(0.75 + 0.25 * std::sin(2.0 * std::numbers::pi * 18.0 * t));
    }
    engine::synth::Swell(whine, 0.85);
    return whine;
}

// The beam: a steady electric buzz. Every partial and the slow wobble fit a whole number of
// times into the loop, so it repeats without a seam.
SampleBuffer MakeLaserHum() {
    constexpr double kLength = 0.5;
    SampleBuffer hum = engine::synth::Tone(kRate, kLength, 110.0,
                                           {{1.0, 0.25f, 0.0},
                                            {2.0, 0.6f, 0.0},
                                            {3.0, 0.8f, 0.0},
                                            {4.0, 0.6f, 0.0},
                                            {6.0, 0.4f, 0.0},
                                            {8.0, 0.25f, 0.0},
                                            {10.0, 0.1f, 0.0}});
    for (std::size_t i = 0; i < hum.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        hum.samples[i] *= static_cast<float>(0.85 + 0.15 * std::cos(2.0 * std::numbers::pi * 4.0 * t));
    }
    return hum;
}

}  // namespace

const std::vector<GameSounds::Recipe>& GameSounds::Recipes() {
    static const std::vector<Recipe> recipes = {
        {ButtonTap, MakeButtonTap, -2.0f, false},  // the interface stays a step behind the action
        {Footsteps, MakeFootsteps, -3.0f, true},   // heard for whole levels: softer
        {BladeSwish, MakeBladeSwish, 0.0f, false},
        {Pistol, MakePistol, 0.0f, false},
        {Rifle, MakeRifle, 0.0f, false},
        {Uzi, MakeUzi, 0.0f, false},
        {BodyFall, MakeBodyFall, 0.0f, false},
        {WinJingle, MakeWinJingle, 0.0f, false},
        {LoseSting, MakeLoseSting, 0.0f, false},
        {ChestChime, MakeChestChime, 0.0f, false},
        {Lift, MakeLift, -1.0f, false},
        {LaserPrepare, MakeLaserPrepare, -2.0f, false},
        {LaserHum, MakeLaserHum, -3.0f, true},
    };
    return recipes;
}

const GameSounds::Recipe* GameSounds::Find(std::string_view name) {
    for (const Recipe& recipe : Recipes()) {
        if (recipe.name == name) {
            return &recipe;
        }
    }
    return nullptr;
}

engine::SampleBuffer GameSounds::Render(const Recipe& recipe) {
    SampleBuffer sound = recipe.make();
    if (!recipe.loops) {
        // One-shots: a few samples of rise and a fade to exact silence at the end.
        sound.FadeIn(0.001);
        sound.FadeOut(std::min(0.05, sound.Length() / 4));
    }
    engine::NormaliseLoudness(sound, kTargetLoudnessDb + recipe.trimDb, kPeakCeilingDb);
    return sound;
}

std::shared_ptr<const engine::AudioClip> GameSounds::Clip(std::string_view name) {
    const Recipe* recipe = Find(name);
    if (recipe == nullptr) {
        return nullptr;
    }
    const SampleBuffer sound = Render(*recipe);
    return engine::AudioClip::FromFloats(std::string(name), sound.samples, sound.sampleRate);
}

}  // namespace duskveil
