#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class World;
}

namespace duskveil {

class AutoplayBot;
class GameController;

struct LevelRange {
    int first = 1;
    int last = 1;
    // "3" or "1-10"; nullopt when malformed.
    static std::optional<LevelRange> Parse(std::string_view text);
};

// A level whose loss counted, and what happened ("seen by Walker", "out of time").
struct LostLevel {
    int level = 0;
    std::string why;
};

struct AutoplayResult {
    int won = 0;
    int lost = 0;
    // Levels won at a later play, after a loss the fail screen's "try again" gave another go.
    std::vector<int> wonAgain;
    std::vector<LostLevel> lostLevels;
    double seconds = 0.0;
    // The screens after a level never let the bot on to the next one.
    bool stuck = false;
    // Resident memory after the first world's last level, and the most it reached after that.
    std::uint64_t firstWorldBytes = 0;
    std::uint64_t laterPeakBytes = 0;
    bool AllWon() const { return lost == 0 && won > 0 && !stuck; }
    // True unless memory grew by more than AutoplayRun::kMaxMemoryGrowthBytes after the first world.
    bool MemoryHeld() const;
};

// Plays a range of levels one after another with the bot, printing a line
// per level, a progress line while each runs and a summary at the end.
// Before a level it takes the ability roulette when one comes (one bonus, no video). After
// each level the bot goes on as a player would: past the unlock screen (claiming what is
// free) and the debriefing with "no, thanks" after a win (and past the rating, when asked,
// with five stars and the store's review), past the fail screen by playing again after a
// loss; the run then jumps to the next level of the range if the game is not already on it.
// In play it leaves a hostage whose cage it reached without a key.
// Tick() runs before each frame, so the same run works headless (a loop of
// Tick and Frame) and in a window (Tick as the app's frame hook).
//
// It also watches memory, so that a long run is a soak test: the resident
// memory is sampled after every level and reported per world; a run that goes
// on past the first world fails when memory grows after it by more than
// kMaxMemoryGrowthBytes (the level list wraps, so the same levels load again
// and again: whatever grows is a leak).
class AutoplayRun {
  public:
    static constexpr double kLevelTimeLimit = 180.0;  // game seconds before a level counts as lost
    static constexpr double kLoadTimeLimit = 15.0;
    static constexpr double kScreensTimeLimit = 30.0;  // game seconds for the screens after a level
    static constexpr std::uint64_t kMaxMemoryGrowthBytes = 8u << 20;

    // `seed` picks the bot's habits, afresh for each play of each level (BotStyle::LevelSeed);
    // seed 0 plays every level with the plain habits.
    AutoplayRun(engine::World& world, LevelRange range, std::FILE* out, std::uint64_t seed = 0);
    ~AutoplayRun();

    // Called with the level just before the bot jumps to it (a recording writes it down).
    void SetOnLevelJump(std::function<void(int level)> callback) { _onLevelJump = std::move(callback); }
    // Called when a level is lost, with its number and the line printed for it.
    void SetOnLevelLost(std::function<void(int level)> callback) { _onLevelLost = std::move(callback); }

    // How many plays a level may take before its loss counts (1: the first loss counts). A
    // player tries a level again from the fail screen; the summary says which levels needed it.
    void SetAttempts(int attempts) { _attempts = attempts < 1 ? 1 : attempts; }

    // False once every level has been played (the summary is printed then).
    bool Tick();
    const AutoplayResult& result() const { return _result; }
    bool Succeeded() const { return _result.AllWon() && _result.MemoryHeld(); }

  private:
    enum class Phase { StartLevel, Loading, Playing, AfterLevel, Done };

    void Watch(GameController& controller);
    void BeginLevel();
    void FinishLevel(bool won, const std::string& why);
    void GoPastScreens();
    void NextLevel();
    void SampleMemory();
    void PrintSummary();

    engine::World& _world;
    LevelRange _range;
    std::FILE* _out;
    std::uint64_t _seed;
    std::unique_ptr<AutoplayBot> _bot;
    Phase _phase = Phase::StartLevel;
    int _level = 0;
    int _attempts = 1;
    int _attempt = 1;  // the play of the current level, from 1
    int _settledFrames = 0;
    int _playingFrames = 0;
    double _phaseStart = 0.0;
    int _lastProgress = -1;
    bool _lastWon = false;
    // A level given up while still in play (out of time) is loaded afresh, since no screen ends it.
    bool _reloadLevel = false;
    bool _tappedOn = false;
    // The rating the game asks for now and then: five stars, then "rate".
    bool _starGiven = false;
    bool _rated = false;
    // Level loads, from the game controller's events: one under way, and those finished.
    bool _loading = false;
    int _loadsFinished = 0;
    int _loadsAtLevelEnd = 0;
    engine::Ref<GameController> _watched;
    engine::SubscriptionId _startSubscription = 0;
    engine::SubscriptionId _loadedSubscription = 0;
    int _firstWorldLevels = 0;  // levels of the first world, from the level list
    AutoplayResult _result;
    std::function<void(int)> _onLevelJump;
    std::function<void(int)> _onLevelLost;
};

}  // namespace duskveil
