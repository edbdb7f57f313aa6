#include "game/autoplay/AutoplayRun.h"

#include <algorithm>
#include <charconv>

#include "engine/core/ResidentMemory.h"
#include "engine/core/World.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/data/UserGameProgressData.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelsPreset.h"
#include "game/gameplay/level_objects/HostagesHandler.h"
#include "game/ui/screens/DebriefingViewTemplate.h"
#include "game/ui/screens/FailViewTemplate.h"
#include "game/ui/screens/FreeHostageViewTemplate.h"
#include "game/ui/screens/RateUsViewTemplate.h"
#include "game/ui/screens/UnlockSkinViewTemplate.h"
#include "game/ui/screens/UnlockWeaponViewTemplate.h"

namespace duskveil {
namespace {

// The lobby must have stood still this long before the bot touches the screen.
constexpr int kSettleFrames = 30;
// A player's finger is off the glass a moment between the tap that starts a level and the first
// drag; that release is what shows the stick.
constexpr int kLiftFrames = 2;
// Seconds a level played again is watched before the first step, per earlier play.
constexpr double kRetryPauseSeconds = 1.5;

std::optional<int> ToInt(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

int StoredLevel() {
    GameData* data = GameData::Current();
    return data == nullptr ? 0 : data->UserGameProgressData.PrefsCurrentLevel();
}

int Kills() {
    GameData* data = GameData::Current();
    return data == nullptr ? 0 : data->BattleSessionData.CurrentKills();
}

// What the level gave beside the kills, for the summary line (the bot itself never reads it).
std::string Gains(const engine::World& world) {
    GameController* controller = world.FindObjectOfType<GameController>();
    const HostagesHandler* hostages = controller != nullptr ? controller->Services().Hostages() : nullptr;
    if (hostages == nullptr) {
        return "";
    }
    return ", " + std::to_string(hostages->GetKeysCount()) + " keys, " +
           std::to_string(hostages->GetSavedHostagesCount()) + " hostages freed";
}

}  // namespace

std::optional<LevelRange> LevelRange::Parse(std::string_view text) {
    const auto dash = text.find('-');
    const auto first = ToInt(text.substr(0, dash));
    const auto last = dash == std::string_view::npos ? first : ToInt(text.substr(dash + 1));
    if (!first || !last || *first < 1 || *last < *first || *last > UserGameProgressData::kMaxLevelNumber) {
        return std::nullopt;
    }
    return LevelRange{*first, *last};
}

bool AutoplayResult::MemoryHeld() const {
    return laterPeakBytes <= firstWorldBytes + AutoplayRun::kMaxMemoryGrowthBytes;
}

AutoplayRun::AutoplayRun(engine::World& world, LevelRange range, std::FILE* out, std::uint64_t seed)
    : _world(world),
      _range(range),
      _out(out),
      _seed(seed),
      _bot(std::make_unique<AutoplayBot>(world)),
      _level(range.first) {
    const GameSettings* settings = GameSettings::Current();
    if (settings != nullptr && settings->LevelsPreset != nullptr) {
        _firstWorldLevels = settings->LevelsPreset->GetLevelsNumberInCurrentBiom(0);
    }
}

AutoplayRun::~AutoplayRun() {
    if (GameController* controller = _watched.Get()) {
        controller->OnSceneStartLoading.Unsubscribe(_startSubscription);
        controller->OnSceneLoaded.Unsubscribe(_loadedSubscription);
    }
}

bool AutoplayRun::Tick() {
    GameController* controller = _world.FindObjectOfType<GameController>();
    const double now = _world.time().time;
    switch (_phase) {
        case Phase::StartLevel:
            if (controller == nullptr || !controller->State().has_value()) {
                return true;  // the game is still starting
            }
            Watch(*controller);
            BeginLevel();
            if (StoredLevel() != _level || _reloadLevel) {
                _reloadLevel = false;
                if (_onLevelJump) {
                    _onLevelJump(_level);
                }
                controller->DevGotoLevel(_level);
            }
            return true;
        case Phase::Loading: {
            // A player waits for the level with the curtain gone (an active "TransitionView") and
            // answers the store's review sheet if it is still up.
            _bot->AnswerReviewDialog();
            _settledFrames = !_loading && _world.Find("Level") != nullptr &&
                                     _world.Find("TransitionView") == nullptr && !_bot->ReviewDialogShown()
                                 ? _settledFrames + 1
                                 : 0;
            if (_settledFrames >= kSettleFrames) {
                // What the bot knows starts with the level's first touch, so the level plays the
                // same whether it is played alone or after others.
                _bot->Reset(_seed == 0 ? BotStyle{}
                                       : BotStyle::FromSeed(BotStyle::LevelSeed(_seed, _level, _attempt)));
                _bot->TapToStart();
                _phase = Phase::Playing;
                _phaseStart = now;
            } else if (now - _phaseStart > kLoadTimeLimit) {
                FinishLevel(false, "the level did not load");
            }
            return true;
        }
        case Phase::Playing: {
            const double elapsed = now - _phaseStart;
            if (controller != nullptr && controller->State() == GameState::EquipmnetChoose &&
                elapsed <= kLevelTimeLimit) {
                _bot->ChooseBonus();  // the roulette before the level
                _playingFrames = 0;   // and a lift of the finger after it, as after the start tap
                return true;
            }
            if (controller != nullptr && controller->State() == GameState::LevelCompleted) {
                FinishLevel(true, "");
            } else if (controller != nullptr && controller->State() == GameState::LevelFailed) {
                const std::string why = controller->LossReason().Describe();
                FinishLevel(false, why.empty() ? "lost" : why);
            } else if (elapsed > kLevelTimeLimit) {
                FinishLevel(false, "out of time");
                _reloadLevel = true;
                NextLevel();
            } else if (_bot->TapButton(FreeHostageViewTemplate::ContinueButtonName)) {
                // A cage reached without a key: the bot leaves the hostage and plays on.
                _bot->Reset();
            } else if (elapsed < (_attempt - 1) * kRetryPauseSeconds) {
                // Played again, it first watches the guards a while, as a player who lost does;
                // the rounds then meet it at other moments.
            } else if (++_playingFrames > kLiftFrames) {
                _bot->Step();
                const int progress = static_cast<int>(elapsed);
                if (progress != _lastProgress && progress % 5 == 0) {
                    _lastProgress = progress;
                    std::fprintf(_out, "level %2d: playing... %3d s, %d kills\n", _level, progress, Kills());
                    std::fflush(_out);
                }
            }
            return true;
        }
        case Phase::AfterLevel:
            GoPastScreens();
            return true;
        case Phase::Done:
            return false;
    }
    return false;
}

void AutoplayRun::Watch(GameController& controller) {
    if (_watched.Get() == &controller) {
        return;
    }
    _watched = &controller;
    _startSubscription = controller.OnSceneStartLoading.Subscribe([this] { _loading = true; });
    _loadedSubscription = controller.OnSceneLoaded.Subscribe([this] {
        _loading = false;
        ++_loadsFinished;
    });
}

void AutoplayRun::BeginLevel() {
    _bot->Reset();
    _phase = Phase::Loading;
    _phaseStart = _world.time().time;
    _settledFrames = 0;
    _playingFrames = 0;
    _lastProgress = -1;
}

void AutoplayRun::FinishLevel(bool won, const std::string& why) {
    const double seconds = _phase == Phase::Playing ? _world.time().time - _phaseStart : 0.0;
    _bot->Reset();
    const bool playAgain = !won && _attempt < _attempts;
    if (!playAgain) {
        (won ? _result.won : _result.lost) += 1;
        if (!won) {
            _result.lostLevels.push_back({_level, why});
        }
    }
    if (won && _attempt > 1) {
        _result.wonAgain.push_back(_level);
    }
    _result.seconds += seconds;
    const std::string again = playAgain ? " - trying again (play " + std::to_string(_attempt + 1) + " of " +
                                              std::to_string(_attempts) + ")"
                                        : "";
    std::fprintf(_out, "level %2d: %s %6.1f s, %d kills%s%s%s%s\n", _level, won ? "won " : "LOST", seconds,
                 Kills(), Gains(_world).c_str(), why.empty() ? "" : " - ", why.c_str(), again.c_str());
    std::fflush(_out);
    if (!won && _onLevelLost) {
        _onLevelLost(_level);
    }
    SampleMemory();
    _lastWon = won;
    _tappedOn = false;
    _starGiven = false;
    _rated = false;
    _loadsAtLevelEnd = _loadsFinished;
    _phase = Phase::AfterLevel;
    _phaseStart = _world.time().time;
}

// After a win the weapon unlock screen (a free claim taken, a claim or a point for a video passed
// by), "No, thanks" on the debriefing and on the skin offered at a world's end; "try again" on the
// fail screen after a loss; five stars and "rate" when the game asks for a rating, "done" on the
// store's review sheet; then the level the game loads next.
void AutoplayRun::GoPastScreens() {
    if (!_tappedOn && _lastWon &&
        (_bot->TapButton(UnlockWeaponViewTemplate::FreeClaimButtonName) ||
         _bot->TapButton(UnlockWeaponViewTemplate::ContinueButtonName))) {
        return;
    }
    if (!_tappedOn) {
        _tappedOn = _bot->TapButton(_lastWon ? DebriefingViewTemplate::NoThanksButtonName
                                             : FailViewTemplate::NoThanksButtonName);
    } else if (_bot->AnswerReviewDialog()) {
        // the sheet closes with the tap
    } else if (_lastWon && _bot->TapButton(UnlockSkinViewTemplate::NoThanksButtonName)) {
        // The skin offered at a world's end follows the debriefing; the bot declines it.
    } else if (!_starGiven && _bot->TapButton(std::string(RateUsViewTemplate::StarNamePrefix) + "5")) {
        _starGiven = true;
    } else if (_starGiven && !_rated && _bot->TapButton(RateUsViewTemplate::RateButtonName)) {
        _rated = true;
    } else if (_loadsFinished > _loadsAtLevelEnd && !_loading && !_bot->ReviewDialogShown()) {
        NextLevel();
        return;
    }
    if (_world.time().time - _phaseStart > kScreensTimeLimit) {
        std::fprintf(_out, "level %2d: the screens after the level did not let the bot go on\n", _level);
        std::fflush(_out);
        _result.stuck = true;
        _level = _range.last;
        _attempt = _attempts;
        NextLevel();
    }
}

void AutoplayRun::NextLevel() {
    if (!_lastWon && _attempt < _attempts) {
        // "Try again" on the fail screen has loaded the same level.
        ++_attempt;
        _phase = Phase::StartLevel;
        return;
    }
    _attempt = 1;
    if (_level >= _range.last) {
        _phase = Phase::Done;
        PrintSummary();
        return;
    }
    ++_level;
    _phase = Phase::StartLevel;
}

// Levels of one world load the same way as any other's; the first world is where every cache and
// pool the game keeps is filled, so its end is the baseline.
void AutoplayRun::SampleMemory() {
    const std::optional<std::uint64_t> bytes = engine::ResidentMemoryBytes();
    if (!bytes || _firstWorldLevels <= 0) {
        return;
    }
    const int played = _level - _range.first + 1;
    if (played < _firstWorldLevels) {
        return;
    }
    if (played == _firstWorldLevels) {
        _result.firstWorldBytes = *bytes;
    } else {
        _result.laterPeakBytes = std::max(_result.laterPeakBytes, *bytes);
    }
    if (played % _firstWorldLevels == 0) {
        std::fprintf(_out, "memory: %.1f MB resident after %d levels\n",
                     static_cast<double>(*bytes) / (1 << 20), played);
        std::fflush(_out);
    }
}

void AutoplayRun::PrintSummary() {
    std::string again;
    for (int level : _result.wonAgain) {
        again += (again.empty() ? "" : ", ") + std::to_string(level);
    }
    std::fprintf(_out, "autoplay: %d of %d levels won in %.1f s of play%s%s%s\n", _result.won,
                 _result.won + _result.lost, _result.seconds,
                 again.empty() ? "" : " (won at a later play: ", again.c_str(), again.empty() ? "" : ")");
    if (_result.laterPeakBytes > 0) {
        const double growth =
            (static_cast<double>(_result.laterPeakBytes) - static_cast<double>(_result.firstWorldBytes)) /
            (1 << 20);
        std::fprintf(_out, "memory: %.1f MB after the first world, at most %.1f MB after it (%+.1f MB)%s\n",
                     static_cast<double>(_result.firstWorldBytes) / (1 << 20),
                     static_cast<double>(_result.laterPeakBytes) / (1 << 20), growth,
                     _result.MemoryHeld() ? "" : " - FAILED: memory keeps growing");
    }
    std::string lost;
    for (const LostLevel& level : _result.lostLevels) {
        lost += (lost.empty() ? "" : ", ") + std::to_string(level.level) + " (" + level.why + ")";
    }
    if (!lost.empty()) {
        std::fprintf(_out, "autoplay: lost %s\n", lost.c_str());
    }
    std::fflush(_out);
}

}  // namespace duskveil
