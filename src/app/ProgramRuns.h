#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/StartupClock.h"
#include "engine/core/VirtualFrameClock.h"
#include "game/autoplay/AutoplayRun.h"

namespace duskveil {

class GameHost;
class RecordingSession;
struct ProgramOptions;

// The ways the program drives a started game; each returns the program's exit code. A recording
// session, when given, sees every frame.
namespace program {

// A window on the virtual clock (--virtual-clock) takes this many seconds per frame; headless
// runs take theirs from --frame-rate (1/60 s unless told).
inline constexpr float kVirtualFrame = 1.0f / 60.0f;

// What a run reports besides its play: the start-up breakdown, logged at the first frame a
// player can touch, and with --stats the frame statistics, printed at its end.
struct RunReports {
    engine::StartupClock startup;
    bool stats = false;
};

// The frame durations of a headless run.
engine::VirtualFrameClock HeadlessClock(const ProgramOptions& options);

int RunHeadless(GameHost& host, std::int64_t frames, engine::VirtualFrameClock clock, RunReports reports);
// The bot over a range of levels, its habits drawn from `seed`. Every lost level writes the run's recording
// so far to "lost-level-<N>.rec" in the data folder (the session is always given).
int RunAutoplayHeadless(GameHost& host, LevelRange range, int attempts, std::uint64_t seed,
                        RecordingSession& recording, engine::VirtualFrameClock clock, RunReports reports);
int RunMonkey(GameHost& host, std::int64_t frames, std::uint64_t seed, engine::VirtualFrameClock clock);
// The game in a window (or, in the browser build, on the page, where this call never returns).
// The window and GL phases are marked on `startup` as the window opens.
int RunWindowed(GameHost& host, const ProgramOptions& options, std::optional<LevelRange> autoplay,
                RecordingSession* recording, engine::StartupClock& startup);

// The content check of the translation table (`--validate-levels`): every cell filled.
int CheckTexts(const std::filesystem::path& contentDir);

// Plays a recording back headless (options.replay) on a fresh data folder holding the store it
// started from, prints "state hash: <hex>" and fails when that is not the recorded hash.
int RunReplay(const ProgramOptions& options, const std::filesystem::path& contentDir);

}  // namespace program
}  // namespace duskveil
