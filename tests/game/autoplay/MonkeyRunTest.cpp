/*
 * Drives the monkey, a seeded run that taps its way through the game, against the real headless
 * game. The run is stepped by alternating its Tick with one game frame until Tick returns false;
 * its verdict comes from Failed and its report from the temporary stream it prints to. The cases
 * cover the targets it finds, a passing run, an error in the log and a screen that leads nowhere.
 */
#include "game/autoplay/MonkeyRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "game/HeadlessGame.h"
#include "game/autoplay/MonkeyTargets.h"

namespace duskveil {
namespace {

using testing::HeadlessGame;

// What the monkey printed, once it is done.
std::string Printed(std::FILE* out) {
    // The stream was just written to, so it has to be repositioned before it may be read.
    std::rewind(out);
    std::string text;
    char buffer[512];
    // A line longer than 511 characters arrives in pieces, which the appending joins again.
    while (std::fgets(buffer, sizeof buffer, out) != nullptr) {
        text += buffer;
    }
    // Closing also deletes the temporary file, so `out` can be read through this function once,
    // and the monkey must not print afterwards.
    std::fclose(out);
    return text;
}

struct MonkeyRunTest : HeadlessGame {
    // Runs the monkey to its end; true when it passed.
    bool Run(MonkeyRun& monkey) {
        // Tick comes before the frame, so once the run ends no further frame is played.
        while (monkey.Tick()) {
            host->Frame(kFrame);
        }
        return !monkey.Failed();
    }
};

TEST_F(MonkeyRunTest, FindsTheButtonsOfTheScreenShownThroughTheUiTree) {
    Frames(60);  // the lobby over level 1
    Controller()->StartLevel();
    Frames(60);
    std::string names;
    for (const MonkeyTarget& target : FindMonkeyTargets(host->world())) {
        names += target.name + " ";
        EXPECT_GT(target.size.x, 0.0f) << target.name;
        EXPECT_GE(target.center.x, 0.0f) << target.name;
        EXPECT_LE(target.center.y, 896.0f) << target.name;
    }
    EXPECT_NE(names.find("AttackButton"), std::string::npos) << names;
}

TEST_F(MonkeyRunTest, PlaysThroughScreensAndPressesTheirButtons) {
    std::FILE* out = std::tmpfile();
    MonkeyRun monkey(host->world(), 900, 7, out);
    EXPECT_TRUE(Run(monkey));
    const std::string printed = Printed(out);
    EXPECT_NE(printed.find("monkey: ok"), std::string::npos) << printed;
    EXPECT_NE(printed.find("states seen: "), std::string::npos) << printed;
    // Here the text must be absent: a run that pressed no button would print it.
    EXPECT_EQ(printed.find("buttons pressed: none"), std::string::npos) << printed;
}

TEST_F(MonkeyRunTest, AnErrorInTheLogFailsTheRunAtOnce) {
    std::FILE* out = std::tmpfile();
    // The monkey is built before the error is logged, so the error falls within its watch and is
    // reported at its first frame, not at the ten frames played here.
    MonkeyRun monkey(host->world(), 1000, 1, out);
    Frames(10);
    engine::log::SetQuiet(true);
    engine::log::Error("[Test] something broke");
    engine::log::SetQuiet(false);
    EXPECT_FALSE(Run(monkey));
    const std::string printed = Printed(out);
    EXPECT_NE(printed.find("FAILED at frame 1 (seed 1): an error in the log: [Test] something broke"),
              std::string::npos)
        << printed;
}

// The lobby with its whole UI switched off: nothing a tap can reach leads on.
TEST_F(MonkeyRunTest, AScreenWithNoWayOnIsASoftLock) {
    Frames(60);
    // With the root inactive no button is left to find, which the report shows as "buttons: none".
    host->world().Find("UI Root")->SetActive(false);
    std::FILE* out = std::tmpfile();
    // The last argument is the time limit without progress, the "5 s" of the expected message.
    MonkeyRun monkey(host->world(), 2000, 2, out, 5.0);
    EXPECT_FALSE(Run(monkey));
    const std::string printed = Printed(out);
    EXPECT_NE(printed.find("no way on: the game has stood in StartMenu for 5 s while the screen was tapped "
                           "(buttons: none)"),
              std::string::npos)
        << printed;
}

}  // namespace
}  // namespace duskveil
