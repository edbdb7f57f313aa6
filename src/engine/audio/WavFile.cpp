/*
 * Writes a sample buffer as a WAV file: a 44-byte header, then the samples as 16-bit integers.
 * Put16 and Put32 send the low byte first whatever the machine's own byte order, as the format
 * demands. The sizes in the header come from the sample count, so they are written up front and
 * never patched.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

namespace {
void Put32(std::ofstream& out, std::uint32_t v) {
    const char bytes[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
    out.write(bytes, 4);
}
void Put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
    out.write(bytes, 2);
}
}  // namespace

bool WriteWav(const SampleBuffer& buffer, const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        log::Error("WriteWav: cannot write " + path.string());
        return false;
    }
    const auto dataBytes = static_cast<std::uint32_t>(buffer.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(buffer.sampleRate);
    out.write("RIFF", 4);
    // This size leaves out the first 8 bytes of the file, hence 36 and not 44: 100 samples give
    // 236.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // Length of the format block, which covers the six fields that follow.
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, rate);
    // Bytes per second, then bytes per frame and bits per sample; these must agree with the mono
    // 16-bit layout.
    Put32(out, rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (float s : buffer.samples) {
        // Clamping first makes samples beyond full scale stick at the limit instead of wrapping to
        // the opposite sign. -1 becomes -32767, so both directions scale alike.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        Put16(out, static_cast<std::uint16_t>(v));
    }
    // Stream errors persist, so this one test also reports a write that failed earlier.
    return static_cast<bool>(out);
}

}  // namespace engine
