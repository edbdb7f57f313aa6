/*
 * Records headless runs of random touches, plays them back through the program's replay entry
 * point and compares a hash of the state both end in. Record fills a store, lets the monkey play
 * on it and writes the file; Replay then works from that file and returns the exit code with the
 * printed text. The tests cover a faithful replay, one on a generated level list and one whose
 * touches were changed. A recording must be finished before it is replayed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/ProgramOptions.h"
#include "app/ProgramRuns.h"
#include "app/RecordingSession.h"
#include "engine/input/InputRecording.h"
#include "game/autoplay/MonkeyRun.h"
#include "game/data/GameData.h"
#include "game/flow/GeneratedLevelList.h"
#include "game/frame/GameHost.h"

namespace duskveil {
namespace {

namespace fs = std::filesystem;

struct Replayed {
    // 0 when the run ends as recorded, 1 when it diverges, 2 when it is refused before it starts.
    int exitCode = 0;
    std::string printed;
};

// Passes no seed, level list or data folder, although Record used seed 11 and a store of its own,
// so a matching hash shows that the recording leads the replay to all of them.
Replayed Replay(const fs::path& file) {
    ProgramOptions options;
    options.replay = file.string();
    // Set by hand because these options skip the parser, which would switch it on for a replay.
    options.headless = true;
    Replayed replayed;
    ::testing::internal::CaptureStdout();
    replayed.exitCode = program::RunReplay(options, DUSKVEIL_CONTENT_DIR);
    replayed.printed = ::testing::internal::GetCapturedStdout();
    return replayed;
}

class ReplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Per test: ctest runs the tests of this file side by side.
        _dir = fs::path(::testing::TempDir()) /
               ("duskveil-replay-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Leftovers of an earlier run would change the store the recording starts from.
        fs::remove_all(_dir);
        fs::create_directories(_dir / "data");
    }
    void TearDown() override { fs::remove_all(_dir); }

    // A run of random touches on a store that already holds progress, recorded to a file.
    std::string Record(const fs::path& file, int frames, const fs::path& levelList = {}) {
        GameHostOptions options;
        options.contentDir = DUSKVEIL_CONTENT_DIR;
        options.levelList = levelList;
        options.dataDir = _dir / "data";
        options.headless = true;
        options.seed = 11;
        std::string error;
        {
            // This host only puts progress into the store. The block destroys it before the second
            // host opens the same folder, so two hosts never share the store.
            auto first = GameHost::Create(options, &error);
            first->Frame(1.0f / 60.0f);
            GameData::Current()->UserGameProgressData.SetPrefsCoins(120);
        }
        auto host = GameHost::Create(options, &error);
        EXPECT_TRUE(host) << error;
        // Attached before the first frame of the run, so that no touch is missed.
        RecordingSession recording(*host, file, "test");
        std::FILE* out = std::tmpfile();
        MonkeyRun monkey(host->world(), frames, 5, out);
        // The monkey acts, then the host runs one frame, with the same step of 1/60 second each
        // time.
        while (monkey.Tick()) {
            host->Frame(1.0f / 60.0f);
        }
        std::fclose(out);
        // Taken after the last frame: this is the state a replay has to reach.
        const std::string hash = recording.StateHashHex();
        EXPECT_TRUE(recording.Finish());
        return hash;
    }

    fs::path _dir;
};

TEST_F(ReplayTest, AReplayEndsInTheStateItsRecordingEndedIn) {
    const fs::path file = _dir / "run.rec";
    const std::string hash = Record(file, 400);
    const Replayed replayed = Replay(file);
    EXPECT_EQ(replayed.exitCode, 0) << replayed.printed;
    // The newline belongs to the match, so a longer hash with the same beginning would not pass.
    EXPECT_NE(replayed.printed.find("state hash: " + hash + "\n"), std::string::npos) << replayed.printed;
}

// A run on a level list of its own (random levels here) is played back on that list, not on
// the game's levels of the same numbers.
TEST_F(ReplayTest, AReplayPlaysTheLevelListItsRecordingPlayed) {
    GeneratedLevelList::Options levels;
    levels.count = 2;
    levels.out = _dir / "levels";
    levels.contentDir = DUSKVEIL_CONTENT_DIR;
    ASSERT_TRUE(GeneratedLevelList::Write(levels).Ok());
    const fs::path file = _dir / "run.rec";
    const std::string hash = Record(file, 400, levels.out / "biomes.json");
    const Replayed replayed = Replay(file);
    EXPECT_EQ(replayed.exitCode, 0) << replayed.printed;
    EXPECT_NE(replayed.printed.find("state hash: " + hash + "\n"), std::string::npos) << replayed.printed;

    // The recording points to the list and does not contain it, so the replay cannot start once
    // the folder is gone.
    fs::remove_all(levels.out);
    const Replayed gone = Replay(file);
    EXPECT_EQ(gone.exitCode, 2);  // refused before it starts
}

TEST_F(ReplayTest, AReplayThatGoesAnotherWayFailsAndSaysSo) {
    const fs::path file = _dir / "run.rec";
    Record(file, 200);
    std::string error;
    engine::InputRecording recording = *engine::InputRecording::Load(file, &error);
    // Only the touches change; the result stored with the recording stays, and the replay has to
    // notice the difference.
    for (engine::InputRecording::Touch& touch : recording.touches) {
        touch.event.position.x += 37.0f;  // every finger a little to the right: other buttons, other moves
    }
    ASSERT_TRUE(recording.Save(file, &error)) << error;
    const Replayed replayed = Replay(file);
    EXPECT_EQ(replayed.exitCode, 1) << replayed.printed;
    EXPECT_NE(replayed.printed.find("DIVERGED"), std::string::npos) << replayed.printed;
    EXPECT_NE(replayed.printed.find("state hash: "), std::string::npos) << replayed.printed;
}

}  // namespace
}  // namespace duskveil
