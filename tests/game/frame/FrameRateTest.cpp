// The game plays the same at any frame rate: a scripted walk through a level full of walking
// guards and an armed guard shooting the hero down give the same figures at 30, 60 and 144
// frames per second and with uneven frames, within what a frame and a physics step (0.02 s)
// allow.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/VirtualFrameClock.h"
#include "engine/core/World.h"
#include "game/HeadlessGame.h"
#include "game/autoplay/RouletteChoice.h"
#include "game/autoplay/TouchHand.h"
#include "game/flow/GameController.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/hero/Bullet.h"

namespace duskveil {
namespace {

struct Rate {
    const char* name;
    float framesPerSecond;
    bool uneven;
};

const Rate kRates[] = {{"At30", 30.0f, false}, {"At144", 144.0f, false}, {"Uneven", 60.0f, true}};
const Rate kReference{"At60", 60.0f, false};

// Where someone stands and faces at one moment.
struct Pose {
    std::string who;
    glm::vec3 position{0.0f};
    float yaw = 0.0f;
};

// What a run shows at its checkpoints, and how it ended.
struct Figures {
    std::vector<std::vector<Pose>> checkpoints;
    std::vector<double> checkpointTimes;  // game seconds since the level began, as the frames fell
    float longestFrame = 0.0f;            // seconds
    std::optional<GameState> state;
    double endedAt = -1.0;  // game seconds from the first shot to the loss; -1 while it went on
    std::string lossReason;
};

// The real game on a virtual clock of the given rate.
class Run {
  public:
    Run(const Rate& rate, int level) : _clock(rate.framesPerSecond, rate.uneven, 7) {
        GameHostOptions options;
        options.startLevel = level;
        _host = testing::StartHeadlessGame(options);
        if (_host) {
            _hand = std::make_unique<TouchHand>(_host->world());
        }
    }
    bool ok() const { return _host != nullptr; }
    engine::World& world() { return _host->world(); }
    GameHost& host() { return *_host; }
    double Now() const { return _host->world().time().time; }
    GameController* Controller() { return world().FindObjectOfType<GameController>(); }
    TouchHand& hand() { return *_hand; }

    void Frame() { _host->Frame(_clock.Next()); }
    // Frames until `seconds` of game time have passed, calling `each` before every frame.
    template <class Each>
    void For(double seconds, Each each) {
        const double until = Now() + seconds;
        while (Now() < until) {
            each();
            Frame();
        }
    }
    void For(double seconds) {
        For(seconds, [] {});
    }
    // The lobby settles, the first touch starts the level (through the ability roulette, when
    // one comes) and the finger comes off the glass.
    void Start() {
        For(1.0);
        _hand->Tap();
        For(0.1);
        RouletteChoice roulette(world(), *_hand);
        const double giveUp = Now() + 15.0;
        while (Controller()->State() == GameState::EquipmnetChoose && Now() < giveUp) {
            roulette.Step();
            Frame();
        }
        // The guards set off in the frame that began the play; its time is the level's start.
        _start = Now();
        For(0.1);
    }
    double SinceStart() const { return Now() - _start; }

    std::vector<Pose> Poses() {
        std::vector<Pose> poses;
        if (engine::GameObject* hero = world().FindWithTag("MainHero")) {
            poses.push_back({"hero", hero->transform().position(),
                             engine::math::YawDegrees(hero->transform().forward())});
        }
        for (EnemyController* enemy : world().FindObjectsOfType<EnemyController>()) {
            poses.push_back({enemy->gameObject().name(), enemy->transform().position(),
                             engine::math::YawDegrees(enemy->transform().forward())});
        }
        return poses;
    }

  private:
    engine::VirtualFrameClock _clock;
    std::unique_ptr<GameHost> _host;
    std::unique_ptr<TouchHand> _hand;
    double _start = 0.0;
};

// Level 8: a square patrol, a walker and two standing gunmen. The hero walks up and to the left
// by the stick, stops, walks on to the left, stops, steps back down and waits while the patrol
// and the walker go their rounds; everyone is looked at every two seconds.
Figures ScriptedWalk(const Rate& rate) {
    Figures figures;
    Run run(rate, 8);
    if (!run.ok()) {
        return figures;
    }
    run.Start();
    figures.longestFrame =
        rate.uneven ? engine::VirtualFrameClock::kHitchSeconds : 1.0f / rate.framesPerSecond;
    struct Leg {
        double seconds;
        glm::vec3 direction;
    };
    const Leg legs[] = {{1.2, {-0.6f, 0.0f, 0.8f}}, {0.8, {0.0f, 0.0f, 0.0f}},  {1.0, {-1.0f, 0.0f, 0.0f}},
                        {1.0, {0.0f, 0.0f, 0.0f}},  {0.8, {0.0f, 0.0f, -1.0f}}, {3.2, {0.0f, 0.0f, 0.0f}}};
    // Each leg ends at a fixed time since the start, so a frame's lateness never adds up.
    double nextCheckpoint = 1.5;
    double legEnd = 0.0;
    for (const Leg& leg : legs) {
        legEnd += leg.seconds;
        run.For(legEnd - run.SinceStart(), [&] {
            if (run.SinceStart() >= nextCheckpoint) {
                figures.checkpoints.push_back(run.Poses());
                figures.checkpointTimes.push_back(run.SinceStart());
                nextCheckpoint += 2.0;
            }
            if (glm::length(leg.direction) > 0.0f) {
                run.hand().Steer(leg.direction);
            } else {
                run.hand().ReleaseStick();
            }
        });
    }
    figures.state = run.Controller()->State();
    figures.lossReason = run.Controller()->LossReason().Describe();
    return figures;
}

// Level 5: the hero stands three units in front of the pistol guard, who shoots him down; at any
// rate every bullet hits, none flies through him in a long frame.
Figures ShotDown(const Rate& rate) {
    Figures figures;
    Run run(rate, 5);
    if (!run.ok()) {
        return figures;
    }
    run.Start();
    EnemyController* gunman = nullptr;
    for (EnemyController* enemy : run.world().FindObjectsOfType<EnemyController>()) {
        if (enemy->IsArmed()) {
            gunman = enemy;
        }
    }
    engine::GameObject* hero = run.world().FindWithTag("MainHero");
    if (gunman == nullptr || hero == nullptr) {
        return figures;
    }
    const glm::vec3 spot = gunman->transform().position() + gunman->transform().forward() * 3.0f;
    hero->transform().SetPosition({spot.x, hero->transform().position().y, spot.z});
    // The guard notices him at his next look (every 0.2 s, at whatever moment of it the level
    // began), so the burst is timed from its first bullet: three hits, two seconds apart.
    std::optional<double> firstShot;
    GameController* controller = run.Controller();
    run.For(20.0, [&] {
        if (!firstShot && run.world().FindObjectOfType<Bullet>() != nullptr) {
            firstShot = run.Now();
        }
        if (firstShot && figures.endedAt < 0.0 && controller->State() == GameState::LevelFailed) {
            figures.endedAt = run.Now() - *firstShot;
        }
    });
    figures.state = controller->State();
    figures.lossReason = controller->LossReason().Describe();
    return figures;
}

std::string Describe(const Pose& pose) {
    char text[128];
    std::snprintf(text, sizeof text, "%s at (%.2f, %.2f) facing %.0f", pose.who.c_str(), pose.position.x,
                  pose.position.z, pose.yaw);
    return text;
}

// Two runs look at everyone at slightly different moments (a checkpoint falls on the first frame
// after its time), a step of the stick or a guard's arrival is seen a frame late, and a physics
// step (0.02 s) may fall either side of a frame: what a guard
// walking at up to 3 units a second and turning at 360 degrees a second does in that time is
// allowed, beside a small fixed slack. A fault of the frame rate goes far beyond it.
constexpr double kStepSeconds = 0.02;
constexpr float kMaxSpeed = 3.0f;
constexpr float kTurnDegreesPerSecond = 360.0f;
constexpr float kPositionSlack = 0.1f;
constexpr float kYawSlack = 6.0f;
constexpr double kTimeTolerance = 0.1;

void ExpectSamePoses(const Figures& reference, const Figures& figures) {
    ASSERT_EQ(figures.checkpoints.size(), reference.checkpoints.size());
    for (std::size_t c = 0; c < reference.checkpoints.size(); ++c) {
        ASSERT_EQ(figures.checkpoints[c].size(), reference.checkpoints[c].size()) << "checkpoint " << c;
        for (std::size_t i = 0; i < reference.checkpoints[c].size(); ++i) {
            const Pose& want = reference.checkpoints[c][i];
            const Pose& got = figures.checkpoints[c][i];
            const auto apart =
                static_cast<float>(std::abs(figures.checkpointTimes[c] - reference.checkpointTimes[c]) +
                                   kStepSeconds + std::max(figures.longestFrame, reference.longestFrame));
            SCOPED_TRACE("checkpoint " + std::to_string(c) + ": " + Describe(got) + ", at 60 fps " +
                         Describe(want));
            EXPECT_EQ(got.who, want.who);
            EXPECT_LT(engine::math::FlatDistance(got.position, want.position),
                      kPositionSlack + kMaxSpeed * apart);
            EXPECT_LT(std::abs(engine::math::DeltaAngle(got.yaw, want.yaw)),
                      kYawSlack + kTurnDegreesPerSecond * apart);
        }
    }
}

class FrameRate : public ::testing::TestWithParam<Rate> {};

TEST_P(FrameRate, AScriptedWalkAmongWalkingGuardsEndsWithEveryoneWhereTheyStandAt60) {
    const Figures reference = ScriptedWalk(kReference);
    const Figures figures = ScriptedWalk(GetParam());
    ASSERT_FALSE(reference.checkpoints.empty());
    EXPECT_EQ(reference.state, GameState::Gameplay) << reference.lossReason;
    EXPECT_EQ(figures.state, reference.state) << figures.lossReason;
    ExpectSamePoses(reference, figures);
}

TEST_P(FrameRate, AnArmedGuardShootsTheHeroDownInTheSameTime) {
    const Figures reference = ShotDown(kReference);
    const Figures figures = ShotDown(GetParam());
    ASSERT_EQ(reference.state, GameState::LevelFailed);
    EXPECT_EQ(figures.state, GameState::LevelFailed);
    EXPECT_NEAR(figures.endedAt, reference.endedAt, kTimeTolerance);
    EXPECT_EQ(figures.lossReason, reference.lossReason);
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameRate, ::testing::ValuesIn(kRates),
                         [](const ::testing::TestParamInfo<Rate>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace duskveil
