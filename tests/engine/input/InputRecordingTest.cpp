/*
 * Checks that a session's touches can be written down and played back with the same result in
 * every frame. A recording holds settings, frame times, raw touch events, commands and a final
 * state hash, and is turned into text and back. The recorder watches a world while it runs and
 * writes the file on Finish. A replay source then feeds the stored events to a second world, and
 * the touch lists of the two runs are compared frame by frame.
 */
#include "engine/input/InputRecording.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/ReplayTouchSource.h"
#include "engine/input/ScriptedTouchSource.h"
#include "engine/input/TouchInput.h"

namespace engine {
namespace {

using Kind = TouchInput::RawKind;

TEST(InputRecording, TextReadsBackBitForBit) {
    InputRecording recording;
    // The values contain quotes, backslashes and brackets, so they survive only if the writer
    // escapes them and the reader undoes it.
    recording.settings = {{"seed", "18446744073709551615"},
                          {"store", "[[\"a b\",2,\"line\\nbreak \\\"q\\\"\"]]"},
                          {"lang", ""}};
    recording.frames = 1234;
    // Each entry gives a frame time that applies from that frame until the next entry. Frame 39
    // therefore still uses 1/60, and frame 40 is the first with the new value.
    recording.deltas = {{1, 1.0f / 60.0f}, {40, 0.0333333351f}};
    // Two events share frame 3, so order within a frame has to be kept. The last position uses the
    // smallest normal and the largest finite float, which come back equal only if the text carries
    // enough digits.
    recording.touches = {{3, {Kind::Down, 7, {207.0f, 627.200012f}}},
                         {3, {Kind::Move, 0, {0.1f, -1.0e6f}}},
                         {9, {Kind::Up, 7, {1.17549435e-38f, 3.40282347e+38f}}}};
    recording.commands = {{5, "level 3"}, {900, "odd \"text\"\nwith a break"}};
    recording.stateHash = "00ff00ff00ff00ff";

    std::string error;
    const std::optional<InputRecording> read = InputRecording::FromText(recording.ToText(), &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->settings, recording.settings);
    EXPECT_EQ(read->frames, 1234);
    EXPECT_EQ(read->deltas, recording.deltas);
    ASSERT_EQ(read->touches.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(read->touches[i].frame, recording.touches[i].frame);
        EXPECT_EQ(read->touches[i].event.kind, recording.touches[i].event.kind);
        EXPECT_EQ(read->touches[i].event.id, recording.touches[i].event.id);
        EXPECT_EQ(read->touches[i].event.position, recording.touches[i].event.position) << i;
    }
    ASSERT_EQ(read->commands.size(), 2u);
    EXPECT_EQ(read->commands[1].text, recording.commands[1].text);
    EXPECT_EQ(read->stateHash, recording.stateHash);
    EXPECT_FLOAT_EQ(read->DeltaAt(39), 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(read->DeltaAt(40), 0.0333333351f);
}

TEST(InputRecording, MalformedTextIsRefusedWithTheLine) {
    const std::string head = "duskveil-recording 1\n";
    // Among the touch cases are an unknown kind, a missing coordinate, a frame number that goes
    // back from 9 to 5, and an id of eleven digits.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not a recording"},
        {"a recording\n", "not a recording"},
        {head + "touch 5 press 1 2 3\n", "line 2: touch"},
        {head + "touch 5 down 1 2\n", "line 2: touch"},
        {head + "touch 9 down 1 2 3\ntouch 5 down 1 2 3\n", "line 3: touch"},
        {head + "touch 1 down 99999999999 2 3\n", "line 2: touch"},
        {head + "dt 1 -0.5\n", "line 2: dt"},
        {head + "setting seed 1\n", "line 2: a setting"},
        {head + "frames many\n", "line 2: frames"},
        {head + "\nbogus 1\n", "line 3: unknown line \"bogus\""},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(InputRecording::FromText(text, &error)) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << text << ": " << error;
    }
}

// What arrives in each frame, as the recorder sees it.
std::vector<std::pair<std::int64_t, std::vector<Touch>>> RunFrames(World& world, int frames) {
    std::vector<std::pair<std::int64_t, std::vector<Touch>>> seen;
    for (int i = 0; i < frames; ++i) {
        world.Frame(1.0f / 60.0f);
        // Stores a copy of the touch list, since the next frame changes the one in the service.
        seen.emplace_back(world.time().frameCount, world.GetService<TouchInput>()->touches());
    }
    return seen;
}

TEST(InputRecording, APlayedBackRecordingGivesEveryFrameTheSameTouches) {
    World original;
    TouchInput& input = original.AddService<TouchInput>();
    ScriptedTouchSource& script = input.AddSource<ScriptedTouchSource>();
    // Presses in frame 2, moves in frames 3 to 8 and releases in frame 9, so id 1 is free again
    // for the tap in frame 10. Fourteen frames leave room for everything to end.
    script.Drag(1, {10, 10}, {90, 40}, 2, 6);
    script.Tap(2, {50, 50}, 3);
    script.Tap(1, {5, 5}, 10, 0);  // pressed and released in the same batch: held back a frame
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "input-recording-test.rec";
    InputRecorder recorder(original, file);
    recorder.SetSetting("seed", "3");
    input.PointerDown(3, {1, 2});  // fed between frames, as the platform and the bot do
    // The recorder was created before the first frame and before the press above, so that press is
    // part of the recording too.
    const auto before = RunFrames(original, 14);
    std::string error;
    ASSERT_TRUE(recorder.Finish("abc", &error)) << error;
    const std::optional<InputRecording> recording = InputRecording::Load(file, &error);
    ASSERT_TRUE(recording) << error;
    std::filesystem::remove(file);
    EXPECT_EQ(recording->frames, 14);
    EXPECT_EQ(recording->stateHash, "abc");
    EXPECT_EQ(recording->settings.at("seed"), "3");

    World replayed;
    // The second world gets no script and no direct input; whatever it shows comes from the
    // recorded events.
    replayed.AddService<TouchInput>().AddSource<ReplayTouchSource>(recording->touches);
    const auto after = RunFrames(replayed, 14);
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t f = 0; f < before.size(); ++f) {
        // Stops the test on a mismatch, because the loop below indexes both lists with the same t.
        ASSERT_EQ(before[f].second.size(), after[f].second.size()) << "frame " << before[f].first;
        for (std::size_t t = 0; t < before[f].second.size(); ++t) {
            EXPECT_EQ(before[f].second[t].id, after[f].second[t].id);
            EXPECT_EQ(before[f].second[t].phase, after[f].second[t].phase) << "frame " << before[f].first;
            EXPECT_EQ(before[f].second[t].position, after[f].second[t].position);
        }
    }
}

TEST(InputRecording, ARecordingThatCannotBeWrittenSaysSoAtItsEnd) {
    World world;
    world.AddService<TouchInput>();
    // Two different failures: on Linux the device /dev/full can be opened but refuses every write,
    // while the other path cannot be opened because its folder does not exist. Both are reported
    // by Finish, not by the constructor.
    for (const char* file : {"/dev/full", "/no/such/folder/run.rec"}) {
        InputRecorder recorder(world, file);
        world.GetService<TouchInput>()->PointerDown(1, {1, 1});
        world.Frame(1.0f / 60.0f);
        std::string error;
        EXPECT_FALSE(recorder.Finish("abc", &error)) << file;
        EXPECT_FALSE(error.empty()) << file;
    }
}

}  // namespace
}  // namespace engine
