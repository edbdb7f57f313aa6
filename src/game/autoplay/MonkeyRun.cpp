/*
 * Feeds the game seeded random touches for a set number of frames and fails the run on a logged
 * error or a state that lasts too long outside play. Each tick checks the game first, then lets
 * the bot play if it has a spell, plans a new gesture when one is due, and sends the touches of
 * the gestures under way. Gestures outlive the tick that planned them, so several fingers can be
 * down at once. The first failure ends the run, and the summary is printed once.
 */
#include "game/autoplay/MonkeyRun.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Screen.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/MonkeyTargets.h"
#include "game/data/GameData.h"
#include "game/flow/GameController.h"

namespace duskveil {
namespace {

// Random gestures use finger ids 20 to 24, so at most five are held at a time.
constexpr int kFirstFinger = 20;
constexpr int kFingers = 5;
constexpr std::int64_t kProgressEvery = 5000;
// About one spell of the bot per 20 s of play.
constexpr float kBotSpellChancePerFrame = 1.0f / 1200.0f;

std::string StateName(const std::optional<GameState>& state) {
    return state ? std::string(GameStateName(*state)) : std::string("(none)");
}

}  // namespace

MonkeyRun::MonkeyRun(engine::World& world, std::int64_t frames, std::uint64_t seed, std::FILE* out,
                     double softLockSeconds)
    : _world(world),
      _frames(frames),
      _seed(seed),
      _out(out),
      _softLockSeconds(softLockSeconds),
      _random(seed ^ 0x6d6f6e6b6579ull),
      _bot(std::make_unique<AutoplayBot>(world)) {
    // The sink keeps a bare pointer to this object, so the destructor has to remove it. The
    // callback only stores a copy of the text; Watch turns it into a failure on a later tick.
    _logSink = engine::log::AddSink(
        [](engine::LogLevel level, std::string_view text, void* user) {
            if (level == engine::LogLevel::Error) {
                static_cast<MonkeyRun*>(user)->_errors.emplace_back(text);
            }
        },
        this);
}

MonkeyRun::~MonkeyRun() {
    engine::log::RemoveSink(_logSink);
}

bool MonkeyRun::Tick() {
    if (_done) {
        return false;
    }
    if (_frame >= _frames) {
        Finish();
        return false;
    }
    // The count goes up before anything else, so gestures planned in this tick start at the frame
    // Play is about to handle.
    ++_frame;
    Watch();
    if (Failed()) {
        Finish();
        return false;
    }
    PlayTheBotNowAndThen();
    if (_frame >= _nextPlan) {
        PlanNext();
    }
    // Play has to follow PlanNext: it sends the press only when the frame equals a gesture's
    // start, so a gesture planned after it would miss its press.
    Play();
    if (_frame % kProgressEvery == 0) {
        std::fprintf(_out, "monkey: frame %lld of %lld, %s, level %d, %d taps (%d on buttons)\n",
                     static_cast<long long>(_frame), static_cast<long long>(_frames),
                     StateName(_state).c_str(), _highestLevel, _taps, _buttonTaps);
        std::fflush(_out);
    }
    return true;
}

void MonkeyRun::Watch() {
    if (!_errors.empty()) {
        Fail("an error in the log: " + _errors.front());
        return;
    }
    const double now = _world.time().unscaledTime;
    const GameController* controller = _world.FindObjectOfType<GameController>(true);
    const std::optional<GameState> state = controller != nullptr ? controller->State() : std::nullopt;
    // The first frame counts as a change even if the state equals the initial one, so that the
    // state is recorded and its clock starts.
    if (state != _state || _frame == 1) {
        if (std::getenv("MONKEY_TRACE")) { std::fprintf(_out, "TRACE frame %lld state %s\n", (long long)_frame, StateName(state).c_str()); }
        _state = state;
        _stateSince = now;
        // Gameplay has no time limit here, but having no state at all does. With a limit of 60 s,
        // a state entered at 100 s fails on the first tick past 160 s.
        _statesSeen.insert(StateName(state));
    } else if (state != GameState::Gameplay && now - _stateSince > _softLockSeconds) {
        std::string targets;
        for (const MonkeyTarget& target : FindMonkeyTargets(_world)) {
            targets += (targets.empty() ? "" : ", ") + target.name;
        }
        Fail("no way on: the game has stood in " + StateName(state) + " for " +
             std::to_string(static_cast<int>(now - _stateSince)) +
             " s while the screen was tapped (buttons: " + (targets.empty() ? "none" : targets) + ")");
        return;
    }
    if (GameData::IsCreated()) {
        const int level = GameData::Current()->UserGameProgressData.PrefsCurrentLevel();
        // 0 means that no level has been seen yet; a plain minimum would stay at 0.
        _lowestLevel = _lowestLevel == 0 ? level : std::min(_lowestLevel, level);
        _highestLevel = std::max(_highestLevel, level);
    }
}

// Random fingers alone hardly ever win or lose a level, so the screens after one would never be
// tapped. Now and then the bot plays for a while, random touches still landing on top of it, and
// carries the game on to a win or a loss.
void MonkeyRun::PlayTheBotNowAndThen() {
    // A spell ends as soon as play does, and the reset drops the touch and plan the bot still
    // held.
    if (_state != GameState::Gameplay) {
        if (_botUntil > 0) {
            _bot->Reset();
            _botUntil = 0;
        }
        return;
    }
    // _botUntil is the frame the spell ends at, and 0 means no spell. At 60 frames a second a
    // spell lasts roughly 10 to 30 s.
    if (_botUntil == 0 && _random.Value() < kBotSpellChancePerFrame) {
        _botUntil = _frame + _random.Range(600, 1800);
        ++_botSpells;
    }
    if (_botUntil > 0 && _frame < _botUntil) {
        _bot->Step();
    } else if (_botUntil > 0) {
        _bot->Reset();
        _botUntil = 0;
    }
}

void MonkeyRun::PlanNext() {
    // Under the bot the fingers come less often, or a tap on restart would end every spell early.
    _nextPlan = _frame + (_botUntil > 0 ? _random.Range(60, 240) : _random.Range(5, 40));
    // One roll picks the gesture by rising thresholds, so each branch's share is the gap to the
    // one before: 0.45 to 0.57 makes 12% plain taps. When a button tap is rolled but no button is
    // found, the roll falls through to the long drag, whose share then grows from 15% to 45%.
    const float roll = _random.Value();
    const std::vector<MonkeyTarget> targets =
        roll < 0.30f ? FindMonkeyTargets(_world) : std::vector<MonkeyTarget>{};
    // The trace searches again because the list above is left empty when the roll asks for another
    // gesture.
    if (std::getenv("MONKEY_TRACE") && _state != GameState::Gameplay) { std::string n; for (auto& t : FindMonkeyTargets(_world)) n += t.name + " "; std::fprintf(_out, "TRACE frame %lld roll %.2f targets %s\n", (long long)_frame, roll, n.c_str()); }
    if (roll < 0.30f && !targets.empty()) {
        const MonkeyTarget& target = PickTarget(targets);
        const glm::vec2 at = Around(target.center, target.size);
        Add(at, at, _random.Range(1, 6));
        ++_taps;
        ++_buttonTaps;
        ++_buttonsPressed[target.name];
    } else if (roll < 0.45f) {
        // A finger held on the stick for seconds walks the hero across the room: into cones, up to
        // guards, to a win or a loss and the screens that follow.
        const glm::vec2 from = AnywhereOnScreen();
        // Play moves the finger evenly over the whole gesture, so the drag reaches its full length
        // only at the end, 2 to almost 7 seconds later at 60 frames a second.
        const float angle = _random.Range(0.0f, 6.2831853f);
        const float reach = _random.Range(60.0f, 150.0f);
        Add(from, from + reach * glm::vec2(std::cos(angle), std::sin(angle)), _random.Range(120, 400));
        ++_drags;
    } else if (roll < 0.57f) {
        const glm::vec2 at = AnywhereOnScreen();
        Add(at, at, _random.Range(1, 6));
        ++_taps;
    } else if (roll < 0.72f) {
        Add(AnywhereOnScreen(), AnywhereOnScreen(), _random.Range(10, 90));
        ++_drags;
    } else if (roll < 0.85f) {
        const int fingers = _random.Range(2, 4);
        // Each finger gets its own path and duration, so they can lift at different moments.
        for (int i = 0; i < fingers; ++i) {
            Add(AnywhereOnScreen(), AnywhereOnScreen(), _random.Range(10, 60));
        }
        ++_multiTouches;
    } else if (roll < 0.93f) {
        const glm::vec2 at = AnywhereOnScreen();
        Add(at, at + glm::vec2(_random.Range(-30.0f, 30.0f), _random.Range(-30.0f, 30.0f)),
            _random.Range(60, 240));
    } else if (roll < 0.97f) {
        // Input the platform should never send, and sometimes does: far off the screen, or not a number.
        const glm::ivec2 size(_world.GetService<engine::Screen>()->width(),
                              _world.GetService<engine::Screen>()->height());
        const float wild[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                              -1.0e30f, static_cast<float>(size.x) * 3.0f, -50.0f};
        // The integer Range must leave out its upper bound here, since index 5 is past the five
        // values. An infinite x becomes NaN in Play's interpolation after the first frame, while
        // the release still lands on the screen.
        const glm::vec2 at(wild[_random.Range(0, 5)],
                           _random.Range(-1.0f, 2.0f) * static_cast<float>(size.y));
        Add(at, AnywhereOnScreen(), _random.Range(1, 20));
        ++_wildTouches;
    } else {
        // This replaces the delay chosen above. Fingers already down carry on, since Play does not
        // depend on the plan.
        _nextPlan = _frame + _random.Range(30, 300);  // leave the game alone for a while
    }
}

// Starts a gesture on this tick. With 3 frames at tick 100 the finger goes down at 100, moves at
// 101 and 102 and lifts at 103. Equal ends make a tap. When all five fingers are busy the gesture
// is dropped.
void MonkeyRun::Add(glm::vec2 from, glm::vec2 to, int frames) {
    const int finger = FreeFinger();
    if (finger < 0) {
        return;
    }
    _gestures.push_back({finger, _frame, _frame + frames, from, to});
    // Marked at once, not at the press, so that the next Add in the same tick takes another
    // finger.
    _down.insert(finger);
}

int MonkeyRun::FreeFinger() const {
    for (int i = 0; i < kFingers; ++i) {
        if (!_down.contains(kFirstFinger + i)) {
            return kFirstFinger + i;
        }
    }
    return -1;
}

void MonkeyRun::Play() {
    auto* input = _world.GetService<engine::TouchInput>();
    if (input == nullptr) {
        return;
    }
    for (auto it = _gestures.begin(); it != _gestures.end();) {
        const Gesture& g = *it;
        const float t = g.end > g.start
                            ? static_cast<float>(_frame - g.start) / static_cast<float>(g.end - g.start)
                            : 1.0f;
        const glm::vec2 at = g.from + (g.to - g.from) * t;
        if (_frame == g.start) {
            input->PointerDown(g.finger, g.from);
        } else if (_frame < g.end) {
            input->PointerMove(g.finger, at);
        }
        // The release is sent at the exact end point. The id becomes free after this tick's
        // planning, so its next press comes on a later tick.
        if (_frame >= g.end) {
            input->PointerUp(g.finger, g.to);
            _down.erase(g.finger);
            it = _gestures.erase(it);
        } else {
            ++it;
        }
    }
}

// Buttons pressed less often so far are likelier: a screen that has just appeared gets its buttons
// tried before the restart button is pressed yet again.
const MonkeyTarget& MonkeyRun::PickTarget(const std::vector<MonkeyTarget>& targets) {
    // Each button weighs 1 / (1 + presses): one never pressed weighs 1 and one pressed 3 times
    // 0.25, so the first is picked 80% of the time. The lookup also adds unseen names with a count
    // of 0, which the summary then lists.
    float total = 0.0f;
    for (const MonkeyTarget& target : targets) {
        total += 1.0f / static_cast<float>(1 + _buttonsPressed[target.name]);
    }
    float pick = _random.Range(0.0f, total);
    for (const MonkeyTarget& target : targets) {
        pick -= 1.0f / static_cast<float>(1 + _buttonsPressed[target.name]);
        if (pick <= 0.0f) {
            return target;
        }
    }
    // Rounding can leave a little of the pick after the last weight. The list must not be empty.
    return targets.back();
}

glm::vec2 MonkeyRun::AnywhereOnScreen() {
    const auto* screen = _world.GetService<engine::Screen>();
    const float w = screen != nullptr ? static_cast<float>(screen->width()) : 414.0f;
    const float h = screen != nullptr ? static_cast<float>(screen->height()) : 896.0f;
    return {_random.Range(0.0f, w), _random.Range(0.0f, h)};
}

// Stays within 0.4 of the size either side of the centre, so a tap keeps off the outer tenth at
// each edge.
glm::vec2 MonkeyRun::Around(glm::vec2 centre, glm::vec2 size) {
    return centre + glm::vec2(_random.Range(-0.4f, 0.4f) * size.x, _random.Range(-0.4f, 0.4f) * size.y);
}

void MonkeyRun::Fail(const std::string& why) {
    // The first reason is kept, and later ones do not replace it.
    if (_failure.empty()) {
        _failure = why;
    }
}

void MonkeyRun::Finish() {
    if (_done) {
        return;
    }
    _done = true;
    std::string buttons;
    for (const auto& [name, count] : _buttonsPressed) {
        buttons += (buttons.empty() ? "" : ", ") + name + " " + std::to_string(count);
    }
    std::string states;
    for (const std::string& state : _statesSeen) {
        states += (states.empty() ? "" : ", ") + state;
    }
    std::fprintf(_out,
                 "monkey: %lld frames, %d taps (%d on buttons), %d drags, %d multi-touch, %d wild touches, "
                 "%d spells of the bot\n"
                 "monkey: buttons pressed: %s\n"
                 "monkey: states seen: %s; levels %d to %d\n",
                 static_cast<long long>(_frame), _taps, _buttonTaps, _drags, _multiTouches, _wildTouches,
                 _botSpells, buttons.empty() ? "none" : buttons.c_str(), states.c_str(), _lowestLevel,
                 _highestLevel);
    if (Failed()) {
        // The same seed gives the same sequence of random draws, so it is printed with the frame
        // for repeating the run.
        std::fprintf(_out, "monkey: FAILED at frame %lld (seed %llu): %s\n", static_cast<long long>(_frame),
                     static_cast<unsigned long long>(_seed), _failure.c_str());
    } else {
        std::fprintf(_out, "monkey: ok\n");
    }
    std::fflush(_out);
}

}  // namespace duskveil
