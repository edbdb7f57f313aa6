#pragma once

#include <filesystem>

#include "engine/audio/SampleBuffer.h"

namespace engine {

// Writes a buffer as a 16-bit mono PCM WAV file (for listening to and checking sounds made by
// code outside the game). False, with an error in the log, when the file cannot be written.
bool WriteWav(const SampleBuffer& buffer, const std::filesystem::path& path);

}  // namespace engine
