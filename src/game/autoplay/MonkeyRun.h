#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Random.h"
#include "game/autoplay/MonkeyTargets.h"
#include "game/flow/GameState.h"

namespace engine {
class World;
}

namespace duskveil {

class AutoplayBot;

// Hammers the game with random touches for a number of frames, the way a toddler holding the phone
// would: taps anywhere, taps on whatever buttons the screen shows (found through the UI tree, so
// new screens are covered without a word here), drags, long presses, several fingers at once, and
// now and then a touch off the screen or at a position that is not a number; and now and then it
// lets the bot play for a while under its random fingers, so that levels are won and lost and the
// screens after them get their taps too. The run fails at
// once on an error line in the log, and when the game stands in a state other than play for
// longer than kSoftLockSeconds: every screen must offer a way on that a tap can find.
// Tick() runs before each frame, like AutoplayRun.
class MonkeyRun {
  public:
    static constexpr double kSoftLockSeconds = 90.0;

    MonkeyRun(engine::World& world, std::int64_t frames, std::uint64_t seed, std::FILE* out,
              double softLockSeconds = kSoftLockSeconds);
    ~MonkeyRun();  // out of line: AutoplayBot is only declared here
    MonkeyRun(const MonkeyRun&) = delete;
    MonkeyRun& operator=(const MonkeyRun&) = delete;

    // False once the frames are played or the run failed (the summary is printed then).
    bool Tick();
    bool Failed() const { return !_failure.empty(); }

  private:
    // One finger's script: down at `from` on `start`, moving towards `to`, up on `end`.
    struct Gesture {
        int finger = 0;
        std::int64_t start = 0;
        std::int64_t end = 0;
        glm::vec2 from{0.0f};
        glm::vec2 to{0.0f};
    };

    void Watch();
    void PlayTheBotNowAndThen();
    void PlanNext();
    void Play();
    void Add(glm::vec2 from, glm::vec2 to, int frames);
    int FreeFinger() const;
    const MonkeyTarget& PickTarget(const std::vector<MonkeyTarget>& targets);
    glm::vec2 AnywhereOnScreen();
    glm::vec2 Around(glm::vec2 centre, glm::vec2 size);
    void Fail(const std::string& why);
    void Finish();

    engine::World& _world;
    std::int64_t _frames;
    std::uint64_t _seed;
    std::FILE* _out;
    double _softLockSeconds;
    engine::Random _random;
    std::unique_ptr<AutoplayBot> _bot;
    std::int64_t _botUntil = 0;  // the frame the bot's spell ends; 0: no spell
    std::int64_t _frame = 0;
    std::int64_t _nextPlan = 30;
    std::vector<Gesture> _gestures;
    std::set<int> _down;
    std::optional<GameState> _state;
    double _stateSince = 0.0;
    std::string _failure;
    bool _done = false;
    int _logSink = 0;
    std::vector<std::string> _errors;
    // What the run did, for the summary.
    int _taps = 0;
    int _buttonTaps = 0;
    int _drags = 0;
    int _multiTouches = 0;
    int _wildTouches = 0;
    int _botSpells = 0;
    std::map<std::string, int> _buttonsPressed;
    std::set<std::string> _statesSeen;
    int _lowestLevel = 0;
    int _highestLevel = 0;
};

}  // namespace duskveil
