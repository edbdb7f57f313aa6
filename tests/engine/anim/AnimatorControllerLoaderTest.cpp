/*
 * Checks that the animator controller loader reads the game's own files and refuses broken ones
 * with a message that leads to the fault. One test loads the content folder and follows names that
 * were turned into indices. The others hand over a broken file or a broken JSON text and compare
 * the error, which starts with the file's name and in most cases goes on with the path of the
 * field. The faulty texts sit in a table that drives one parameterised test.
 */
#include "engine/anim/AnimatorControllerLoader.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(AnimatorControllerLoader, ContentFolderLoadsAndExampleResolvesNames) {
    const AnimatorControllerLibrary library =
        AnimatorControllerLoader::LoadFolder(DUSKVEIL_CONTENT_DIR "/anim");
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list of errors.
    ASSERT_TRUE(library.Ok()) << library.errors.front();
    const auto it = library.controllers.find("Example");
    ASSERT_NE(it, library.controllers.end());
    const AnimatorController& c = *it->second;
    const AnimatorLayer& base = c.layers.at(0);
    // The indices are signed, hence the casts. A negative one would become a huge number, and at()
    // throws on that instead of reading outside the list.
    EXPECT_EQ(base.states.at(static_cast<std::size_t>(base.defaultState)).name, "Idle");
    const AnimatorState& stab = base.states.at(static_cast<std::size_t>(base.FindState("Stab")));
    // Asserted, not just expected, because the next line reads the first event.
    ASSERT_EQ(stab.clip.events.size(), 2u);
    EXPECT_EQ(stab.clip.events[0].handler, "OnKnifeKill");
    // The file names the target state, while the loaded transition holds its index, the same one
    // FindState gives.
    EXPECT_EQ(stab.transitions.at(0).to, base.FindState("Idle"));
    EXPECT_EQ(c.parameters.at(static_cast<std::size_t>(c.FindParameter("AttackId"))).defaultValue, 1.0f);
}

// Goes through LoadFile and the disk, where the table below hands its text to Parse. The path in
// the message reads from the outside in: first layer, its first state, that state's first
// transition, field `to`.
TEST(AnimatorControllerLoader, BrokenFileNamesFileAndField) {
    const std::string path = DUSKVEIL_TEST_DATA_DIR "/anim/broken_transition.json";
    const AnimatorControllerLoadResult r = AnimatorControllerLoader::LoadFile(path);
    ASSERT_FALSE(r.Ok());
    EXPECT_NE(r.error.find(path + ": layers[0].states[0].transitions[0].to: no state named \"Opened\""),
              std::string::npos)
        << r.error;
}

struct BrokenCase {
    // Becomes the test's suffix, so it must be unique and made of letters and digits.
    const char* name;
    const char* json;
    const char* field;  // expected right after the file name
};

// Most cases put a single fault into an otherwise valid controller, so the error can only be about
// that. EventPastEnd sets an event at 1.5 in a clip of length 1, ModeDoesNotFitType asks a float
// parameter for "true", and NumberBeyondFloat uses 1e39 where a float ends at about 3.4e38.
// UnknownField also lacks its layers, and the misspelt field is the one to be reported.
class AnimatorControllerLoaderRejects : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(AnimatorControllerLoaderRejects, WithFileAndField) {
    const AnimatorControllerLoadResult r = AnimatorControllerLoader::Parse(GetParam().json, "x.json");
    ASSERT_FALSE(r.Ok());
    // rfind from position 0 can match only at the very start, so the message has to begin with the
    // file name and the field; the same words further on do not count.
    EXPECT_EQ(r.error.rfind(std::string("x.json: ") + GetParam().field, 0), 0u) << r.error;
}

// A minimal valid controller is {"name":"A","layers":[{"name":"L","states":[{"name":"S"}]}]}.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorControllerLoaderRejects,
    ::testing::Values(
        BrokenCase{"NotJson", "{\"name\":", "not valid JSON"},
        BrokenCase{"MissingName", R"({"layers":[{"name":"L","states":[{"name":"S"}]}]})", "name: missing"},
        BrokenCase{"UnknownField", R"({"name":"A","layerz":[]})", "layerz: unknown field"},
        BrokenCase{"NoLayers", R"({"name":"A"})", "layers:"},
        BrokenCase{
            "ZeroLength",
            R"({"name":"A","clips":[{"name":"C","length":0}],"layers":[{"name":"L","states":[{"name":"S"}]}]})",
            "clips[0].length:"},
        BrokenCase{"EventPastEnd",
                   R"({"name":"A","clips":[{"name":"C","length":1,"events":[{"time":1.5,"handler":"H"}]}],
                       "layers":[{"name":"L","states":[{"name":"S"}]}]})",
                   "clips[0].events[0].time:"},
        BrokenCase{"UnknownClip",
                   R"({"name":"A","layers":[{"name":"L","states":[{"name":"S","clip":"Nope"}]}]})",
                   "layers[0].states[0].clip: no clip named \"Nope\""},
        BrokenCase{"UnknownParameter",
                   R"({"name":"A","layers":[{"name":"L","states":[{"name":"S","transitions":[
                       {"to":"S","conditions":[{"parameter":"P","mode":"true"}]}]}]}]})",
                   "layers[0].states[0].transitions[0].conditions[0].parameter:"},
        BrokenCase{"ModeDoesNotFitType",
                   R"({"name":"A","parameters":[{"name":"P","type":"float"}],
                       "layers":[{"name":"L","states":[{"name":"S","transitions":[
                       {"to":"S","conditions":[{"parameter":"P","mode":"true"}]}]}]}]})",
                   "layers[0].states[0].transitions[0].conditions[0].mode:"},
        BrokenCase{"ComparisonWithoutValue",
                   R"({"name":"A","parameters":[{"name":"P","type":"int"}],
                       "layers":[{"name":"L","states":[{"name":"S","transitions":[
                       {"to":"S","conditions":[{"parameter":"P","mode":"greater"}]}]}]}]})",
                   "layers[0].states[0].transitions[0].conditions[0].value: missing"},
        BrokenCase{
            "TransitionThatAlwaysFires",
            R"({"name":"A","layers":[{"name":"L","states":[{"name":"S","transitions":[{"to":"S"}]}]}]})",
            "layers[0].states[0].transitions[0]:"},
        BrokenCase{"DuplicateState",
                   R"({"name":"A","layers":[{"name":"L","states":[{"name":"S"},{"name":"S"}]}]})",
                   "layers[0].states[1].name: duplicate"},
        BrokenCase{"UnknownDefault",
                   R"({"name":"A","layers":[{"name":"L","default":"X","states":[{"name":"S"}]}]})",
                   "layers[0].default:"},
        // A plain JSON reader keeps one of two same-named members without a word.
        BrokenCase{"DuplicateMember",
                   R"({"name":"A","name":"B","layers":[{"name":"L","states":[{"name":"S"}]}]})",
                   "duplicate key \"name\""},
        BrokenCase{"DuplicateMemberDeepInside",
                   R"({"name":"A","layers":[{"name":"L","states":[{"name":"S","speed":1,"speed":2}]}]})",
                   "duplicate key \"speed\""},
        BrokenCase{
            "NumberBeyondFloat",
            R"({"name":"A","clips":[{"name":"C","length":1e39}],"layers":[{"name":"L","states":[{"name":"S"}]}]})",
            "clips[0].length: must lie within"}),
    [](const auto& info) { return std::string(info.param.name); });

// A parser that calls itself for each level could run out of stack on 100000 open brackets, so the
// depth limit has to stop it well before the end of the text.
TEST(AnimatorControllerLoader, RefusesDeepNestingWithoutExhaustingTheStack) {
    const std::string deep =
        R"({"name":"A","layers":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const AnimatorControllerLoadResult r = AnimatorControllerLoader::Parse(deep, "x.json");
    ASSERT_FALSE(r.Ok());
    EXPECT_EQ(r.error, "x.json: nested deeper than 64 levels at line 1");
}

}  // namespace
}  // namespace engine
