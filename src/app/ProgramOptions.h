#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace duskveil {

// Everything the command line can set.
struct ProgramOptions {
    // Upper bounds of the numeric flags, stated in the errors as they are (never as a
    // floating-point limit hundreds of digits long).
    static constexpr std::int64_t kMaxFrames = 1'000'000'000;  // about 193 days at 60 frames a second
    static constexpr int kMaxWindowSide = 8192;                // points; beyond any screen
    static constexpr int kMaxInset = 4096;                     // pixels
    static constexpr double kMaxRemoteDelay = 3600.0;          // seconds
    static constexpr int kMaxAttempts = 10;                    // plays of one level by the bot

    bool headless = false;
    // Frames per second of the headless virtual clock ("30", "144"), or "uneven[:N]" for uneven
    // frames around N (60 when none is given).
    std::string frameRate = "60";
    std::optional<std::int64_t> frames;
    std::optional<std::string> dataDir;  // set: the folder given; it may not be empty
    std::uint64_t seed = 1;
    int level = 0;           // development start level; 0 keeps the stored one
    std::string lang;        // interface language for the run ("ar", "ja"); empty: the device's picks
    std::string deviceLang;  // the device's language ("de", "zh-TW"); empty: from the locale
    std::string remoteConfig;
    float remoteDelay = 0.5f;  // seconds until remote values arrive
    std::string screenshot;
    bool validateLevels = false;
    bool autoplay = false;
    std::string levels = "1-10";
    int attempts = 1;  // plays of a level the bot may have before a loss counts
    std::string contentDir;
    // A level list of its own (a biomes.json with its palettes.json beside it); empty: the content's.
    std::string levelList;
    bool stats = false;         // print frame statistics at exit
    bool perfOverlay = false;   // frame statistics on screen
    bool virtualClock = false;  // in a window: 1/60 s per frame, no waiting
    // Window size in points ("--window 390x844"); the safe area's insets in pixels, as a phone
    // reports them ("--safe-area 47,0,34,0": top, right, bottom, left).
    std::string window;
    std::string safeArea;
    std::string ads;  // the house video provider's mode for this run; empty: the ad settings'
    std::optional<std::int64_t> monkey;  // frames of random touches
    std::string record;                  // file to write the run's inputs to
    std::string replay;                  // file of inputs to play back
    std::string review;                  // the desktop's in-app review mode for this run; empty: its dialog
};

// "390x844" as width and height, both at least 1; nullopt otherwise.
std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text);
// "T", "T,B" or "T,R,B,L" (like CSS margins), each 0 or more; nullopt otherwise.
std::optional<std::array<float, 4>> ParseSafeArea(const std::string& text);

// Parses argv. On a bad flag prints one line to stderr and returns the exit
// code (2); on --help prints usage and returns 0; otherwise nullopt. Every
// check that needs no game content happens here, so a bad flag is reported
// before anything is loaded.
std::optional<int> ParseProgramOptions(int argc, char** argv, ProgramOptions& out);

}  // namespace duskveil
