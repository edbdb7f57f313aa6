#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace duskveil {

// Everything the command line can set.
struct ProgramOptions {
    // Upper bounds of the numeric flags, stated in the errors as they are (never as a
    // floating-point limit hundreds of digits long).
    static constexpr std::int64_t kMaxFrames = 1'000'000'000;  // about 193 days at 60 frames a second

    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<std::string> dataDir;  // set: the folder given; it may not be empty
    std::uint64_t seed = 1;
    int level = 0;  // development start level; 0 keeps the stored one
    std::string lang;
    std::string remoteConfig;
    std::string screenshot;
    bool validateLevels = false;
    bool autoplay = false;
    std::string levels = "1-10";
    std::string contentDir;
    std::optional<std::int64_t> monkey;  // frames of random touches
    std::string record;                  // file to write the run's inputs to
    std::string replay;                  // file of inputs to play back
};

// Parses argv. On a bad flag prints one line to stderr and returns the exit
// code (2); on --help prints usage and returns 0; otherwise nullopt. Every
// check that needs no game content happens here, so a bad flag is reported
// before anything is loaded.
std::optional<int> ParseProgramOptions(int argc, char** argv, ProgramOptions& out);

}  // namespace duskveil
