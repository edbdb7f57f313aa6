#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace duskveil {

// Everything the command line can set.
struct ProgramOptions {
    bool headless = false;
    std::optional<long> frames;
    std::string dataDir;
    std::uint64_t seed = 1;
    int level = 0;  // development start level; 0 keeps the stored one
    std::string lang;
    std::string remoteConfig;
    std::string screenshot;
    bool validateLevels = false;
    bool autoplay = false;
    std::string levels = "1-10";
    std::string contentDir;
    bool stats = false;         // print frame statistics at exit
    bool perfOverlay = false;   // frame statistics on screen
    bool virtualClock = false;  // in a window: 1/60 s per frame, no waiting
};

// Parses argv. On a bad flag prints one line to stderr and returns the exit
// code (2); on --help prints usage and returns 0; otherwise nullopt.
std::optional<int> ParseProgramOptions(int argc, char** argv, ProgramOptions& out);

}  // namespace duskveil
