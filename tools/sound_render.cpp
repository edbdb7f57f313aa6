// Renders every sound of the game to WAV, draws each one's waveform and spectrogram to PNG and
// writes a report of the checks a sound must pass: no clipping, silence at both ends (no click),
// no DC offset, loops that join without a step, loudness within a few dB of the others, and at
// least half the energy where a phone speaker can play it.
//
//   sound_render --out build/sounds
//
// Exit status 1 when a sound fails a check. Open the PNGs to look at them: top, the waveform
// (grey: full scale, red line: the -1 dBFS ceiling); bottom, the spectrogram from 50 Hz to 20 kHz
// on a log scale (lines at 100 Hz, 1 kHz and 10 kHz), dark to bright over 80 dB.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "engine/audio/Biquad.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/WavFile.h"
#include "game/services/GameSounds.h"

namespace {

using Pixels = std::vector<unsigned char>;

constexpr int kWidth = 900;
constexpr int kWaveHeight = 180;
constexpr int kSpectrumHeight = 320;
constexpr int kFft = 2048;

void Put(Pixels& p, int x, int y, unsigned char r, unsigned char g, unsigned char b) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kWaveHeight + kSpectrumHeight) {
        return;
    }
    const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 3;
    p[i] = r;
    p[i + 1] = g;
    p[i + 2] = b;
}

void Fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(a[i], a[j]);
        }
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

void DrawWaveform(Pixels& p, const engine::SampleBuffer& s) {
    const int mid = kWaveHeight / 2;
    const float ceiling = engine::FromDb(duskveil::GameSounds::kPeakCeilingDb);
    for (int x = 0; x < kWidth; ++x) {
        Put(p, x, mid, 90, 90, 90);
        Put(p, x, mid - static_cast<int>(ceiling * (mid - 4)), 200, 40, 40);
        Put(p, x, mid + static_cast<int>(ceiling * (mid - 4)), 200, 40, 40);
        const std::size_t from = s.samples.size() * x / kWidth;
        const std::size_t to = std::max(from + 1, s.samples.size() * (x + 1) / kWidth);
        float lo = 0.0f;
        float hi = 0.0f;
        for (std::size_t i = from; i < to && i < s.samples.size(); ++i) {
            lo = std::min(lo, s.samples[i]);
            hi = std::max(hi, s.samples[i]);
        }
        for (int y = mid - static_cast<int>(hi * (mid - 4)); y <= mid - static_cast<int>(lo * (mid - 4));
             ++y) {
            Put(p, x, y, 120, 200, 255);
        }
    }
}

void DrawSpectrogram(Pixels& p, const engine::SampleBuffer& s) {
    const double lowHz = 50.0;
    const double highHz = 20000.0;
    const auto rowHz = [&](int row) {  // row 0 at the top (high frequencies)
        const double x = 1.0 - static_cast<double>(row) / (kSpectrumHeight - 1);
        return lowHz * std::pow(highHz / lowHz, x);
    };
    for (int x = 0; x < kWidth; ++x) {
        const double centre = s.Length() * (x + 0.5) / kWidth;
        const long start = static_cast<long>(centre * s.sampleRate) - kFft / 2;
        std::vector<std::complex<double>> frame(kFft);
        for (int i = 0; i < kFft; ++i) {
            const long at = start + i;
            const double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (kFft - 1));
            const double v = at >= 0 && at < static_cast<long>(s.samples.size()) ? s.samples[at] : 0.0;
            frame[i] = v * window;
        }
        Fft(frame);
        for (int row = 0; row < kSpectrumHeight; ++row) {
            const auto bin = static_cast<std::size_t>(rowHz(row) / s.sampleRate * kFft);
            const double magnitude = std::abs(frame[std::min<std::size_t>(bin, kFft / 2)]) / (kFft / 4.0);
            const double db = 20.0 * std::log10(std::max(magnitude, 1e-9));
            const double v = std::clamp((db + 80.0) / 80.0, 0.0, 1.0);
            // Dark blue through magenta to yellow.
            Put(p, x, kWaveHeight + row, static_cast<unsigned char>(255 * std::min(1.0, v * 1.6)),
                static_cast<unsigned char>(255 * std::max(0.0, v * 1.6 - 0.6)),
                static_cast<unsigned char>(255 * std::clamp(0.35 + v - v * v * 1.2, 0.0, 1.0)));
        }
    }
    for (double hz : {100.0, 1000.0, 10000.0}) {
        const int row =
            static_cast<int>((1.0 - std::log(hz / lowHz) / std::log(highHz / lowHz)) * (kSpectrumHeight - 1));
        for (int x = 0; x < kWidth; x += 3) {
            Put(p, x, kWaveHeight + row, 160, 160, 160);
        }
    }
}

// Share of the sound's energy that a phone speaker reproduces (about 250 Hz to 8 kHz): a sound
// that lives below that is heard on a phone as a faint click or not at all.
float PhoneBandShare(const engine::SampleBuffer& s) {
    engine::SampleBuffer band = s;
    engine::Biquad(engine::Biquad::Kind::HighPass, s.sampleRate, 250.0f).Apply(band);
    engine::Biquad(engine::Biquad::Kind::LowPass, s.sampleRate, 8000.0f).Apply(band);
    double all = 0.0;
    double inBand = 0.0;
    for (std::size_t i = 0; i < s.samples.size(); ++i) {
        all += static_cast<double>(s.samples[i]) * s.samples[i];
        inBand += static_cast<double>(band.samples[i]) * band.samples[i];
    }
    return all > 0.0 ? static_cast<float>(inBand / all) : 0.0f;
}

struct Checked {
    std::string name;
    engine::LoudnessReport report;
    double seconds = 0.0;
    float loopStep = 0.0f;  // loop joint's step over the largest step inside (1: as large)
    bool loops = false;
    float phoneShare = 0.0f;
    float trimDb = 0.0f;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders the game's sounds to WAV and PNG and checks them"};
    std::string out = "sounds";
    float spreadDb = 4.0f;
    app.add_option("--out", out, "Folder for the WAV and PNG files and report.txt");
    app.add_option("--max-spread", spreadDb, "Largest allowed loudness difference between the sounds, in dB");
    CLI11_PARSE(app, argc, argv);
    std::filesystem::create_directories(out);

    std::vector<Checked> checked;
    for (const auto& recipe : duskveil::GameSounds::Recipes()) {
        const engine::SampleBuffer sound = duskveil::GameSounds::Render(recipe);
        const std::string base = (std::filesystem::path(out) / recipe.name).string();
        engine::WriteWav(sound, base + ".wav");
        Pixels pixels(static_cast<std::size_t>(kWidth) * (kWaveHeight + kSpectrumHeight) * 3, 12);
        DrawWaveform(pixels, sound);
        DrawSpectrogram(pixels, sound);
        stbi_write_png((base + ".png").c_str(), kWidth, kWaveHeight + kSpectrumHeight, 3, pixels.data(),
                       kWidth * 3);
        Checked c{std::string(recipe.name), engine::MeasureLoudness(sound), sound.Length(), 0.0f,
                  recipe.loops};
        c.trimDb = recipe.trimDb;
        if (recipe.loops) {
            // The jump from the last sample back to the first, against the largest jump inside
            // the sound: a seam is a step the waveform never makes on its own.
            float largest = 1e-6f;
            for (std::size_t i = 1; i < sound.samples.size(); ++i) {
                largest = std::max(largest, std::abs(sound.samples[i] - sound.samples[i - 1]));
            }
            c.loopStep = std::abs(sound.samples.back() - sound.samples.front()) / largest;
        }
        c.phoneShare = PhoneBandShare(sound);
        checked.push_back(c);
    }

    float quietest = 1e9f;
    float loudest = -1e9f;
    for (const Checked& c : checked) {
        quietest = std::min(quietest, c.report.loudnessDb);
        loudest = std::max(loudest, c.report.loudnessDb);
    }
    bool ok = true;
    std::FILE* report = std::fopen((std::filesystem::path(out) / "report.txt").string().c_str(), "w");
    for (std::FILE* to : {stdout, report}) {
        if (to == nullptr) {
            continue;
        }
        std::fprintf(to, "%-14s %7s %9s %11s %6s %10s %10s %9s %6s %s\n", "sound", "length", "peak dB",
                     "loudness dB", "trim", "first", "last", "dc", "phone", "checks");
        for (const Checked& c : checked) {
            std::string problems;
            if (c.report.peakDb > duskveil::GameSounds::kPeakCeilingDb + 0.01f) {
                problems += " clips";
            }
            // Within a 16-bit step of silence at each end; a loop may end anywhere as long as it
            // meets its own start.
            const float step = 1.5f / 32767.0f;
            if (!c.loops && (c.report.firstSample > step || c.report.lastSample > step)) {
                problems += " click-at-end";
            }
            if (c.loops && c.loopStep > 1.0f) {
                problems += " loop-seam";
            }
            if (std::abs(c.report.dcOffset) > 0.002f) {
                problems += " dc";
            }
            if (c.report.loudnessDb < loudest - spreadDb) {
                problems += " too-quiet";
            }
            if (c.phoneShare < 0.5f) {
                problems += " too-low-for-a-phone";
            }
            ok = ok && problems.empty();
            std::fprintf(to, "%-14s %6.2fs %9.2f %11.2f %6.1f %10.6f %10.6f %9.5f %5.0f%% %s\n",
                         c.name.c_str(), c.seconds, c.report.peakDb, c.report.loudnessDb, c.trimDb,
                         c.report.firstSample, c.report.lastSample, c.report.dcOffset, 100.0f * c.phoneShare,
                         problems.empty() ? "ok" : problems.c_str());
        }
        std::fprintf(to, "loudness spread: %.2f dB (allowed %.1f); loudest 100 ms, K-weighted\n",
                     loudest - quietest, spreadDb);
    }
    if (report != nullptr) {
        std::fclose(report);
    }
    std::printf("wrote %zu sounds to %s\n", checked.size(), out.c_str());
    return ok ? 0 : 1;
}
