#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace duskveil {

class AutoplayBot;

struct LevelRange {
    int first = 1;
    int last = 1;
    // "3" or "1-10"; nullopt when malformed.
    static std::optional<LevelRange> Parse(std::string_view text);
};

struct AutoplayResult {
    int won = 0;
    int lost = 0;
    double seconds = 0.0;
    bool AllWon() const { return lost == 0 && won > 0; }
};

// Plays a range of levels one after another with the bot, printing a line
// per level, a progress line while each runs and a summary at the end.
// Tick() runs before each frame, so the same run works headless (a loop of
// Tick and Frame) and in a window (Tick as the app's frame hook).
class AutoplayRun {
  public:
    static constexpr double kLevelTimeLimit = 180.0;  // game seconds before a level counts as lost
    static constexpr double kLoadTimeLimit = 15.0;

    AutoplayRun(engine::World& world, LevelRange range, std::FILE* out);
    ~AutoplayRun();

    // False once every level has been played (the summary is printed then).
    bool Tick();
    const AutoplayResult& result() const { return _result; }

  private:
    enum class Phase { StartLevel, Loading, Playing, Done };

    void BeginLevel();
    void FinishLevel(bool won, const std::string& why);

    engine::World& _world;
    LevelRange _range;
    std::FILE* _out;
    std::unique_ptr<AutoplayBot> _bot;
    Phase _phase = Phase::StartLevel;
    int _level = 0;
    int _settledFrames = 0;
    int _playingFrames = 0;
    double _phaseStart = 0.0;
    int _lastProgress = -1;
    AutoplayResult _result;
};

}  // namespace duskveil
