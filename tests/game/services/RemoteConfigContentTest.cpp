/*
 * Checks how remote-config entries are loaded, in two ways. The shipped file is loaded, built onto
 * a live host object and queried through RemoteConfig's static lookups, first with no remote
 * values and then after a remote file has been written and loaded. The parameterised half wraps a
 * JSON fragment into a whole document, writes it to a temporary folder and expects the load to
 * fail with an error naming the file and the offending field. The required entries sit in one
 * shared string, so the indices and the line number expected in the messages depend on its layout.
 */
#include "game/services/RemoteConfigContent.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/data/PlayerDataFixture.h"
#include "game/services/AutoAttackABTest.h"
#include "game/services/ButtonAttackABTest.h"
#include "game/services/RemoteConfig.h"

namespace duskveil {
namespace {

TEST(RemoteConfigContentTest, ShippedEntriesDecideAutoAttackByRemoteValue) {
    testing::LogCapture log;
    testing::TempFolder folder;
    const auto content = RemoteConfigContent::Load(RemoteConfigContent::DefaultPath(DUSKVEIL_CONTENT_DIR));
    ASSERT_TRUE(content.Ok()) << content.error;

    // Declared after the log, the folder and the content, so the world and its components are
    // destroyed before any of these.
    engine::World world;
    auto& host = world.CreateObject("remote");
    auto& values = host.AddComponent<RemoteValuesService>(RemoteValuesService::DefaultPath(folder.Path()));
    host.AddComponent<RemoteConfig>(&values, content.value->Build(host));

    // Every test id is configured, so no lookup reports a missing entry.
    for (AbTestId id :
         {AbTestId::CameraModeA, AbTestId::ShowLobbyBtn, AbTestId::AtkBtnPlace, AbTestId::AutoAttack}) {
        // A lookup for a missing entry also returns an item of kind ABTest, with an empty name, so
        // this check alone would not notice a gap. The error count below does.
        EXPECT_EQ(RemoteConfig::GetConfigItem(id).kind, ConfigItem::Kind::ABTest) << ToName(id);
    }
    EXPECT_EQ(RemoteConfig::GetConfigItem(ParamTestId::AppTracking).kind, ConfigItem::Kind::Config);
    EXPECT_EQ(log.Errors(), 0);

    // The button variant is the default; the auto-attack variant only on the remote's say.
    EXPECT_NE(dynamic_cast<ButtonAttackABTest*>(RemoteConfig::GetDecision(AbTestId::AutoAttack)), nullptr);
    // No frame runs in this test, so the file has to be loaded by hand. "Auto" must match a
    // decision key of the shipped AutoAttack entry exactly.
    folder.Write("remote-config.json", R"({"AutoAttack": "Auto"})");
    values.Load();
    EXPECT_NE(dynamic_cast<AutoAttackABTest*>(RemoteConfig::GetDecision(AbTestId::AutoAttack)), nullptr);
    // The remote file holds AutoAttack alone, so this is the shipped default. The value is
    // asserted before it is dereferenced, and std::stoi throws on text it cannot read as a number,
    // which fails the test as well.
    const auto every = RemoteConfig::GetKey(ParamTestId::EveryNLevel);
    ASSERT_TRUE(every.has_value());
    EXPECT_GT(std::stoi(*every), 0);
}

// The name becomes part of the gtest name, so it must be unique and made of letters, digits or
// underscores.
struct BrokenCase {
    std::string name;
    std::string entries;  // the "configs" array's content
    // Substrings that must all occur in the error; their order is not checked.
    std::vector<std::string> expected;
};

const std::string kRequired =
    R"({"kind": "ABTest", "name": "AutoAttack", "defaultValue": "A", "isOpened": false,
        "decisions": [{"key": "A", "decision": "ButtonAttackABTest"}]},
       {"kind": "Config", "name": "EveryNLevel", "defaultValue": "3", "isOpened": false},
       {"kind": "Config", "name": "AppTracking", "defaultValue": "", "isOpened": false})";

class RemoteConfigContentBrokenTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(RemoteConfigContentBrokenTest, IsRejectedNamingTheFileAndTheField) {
    const BrokenCase& c = GetParam();
    testing::TempFolder folder;
    // The opening wrapper has no newline, so line n of the entries is line n of the file.
    const auto file = folder.Write("config-items.json", "{\"configs\": [" + c.entries + "]}");
    const auto result = RemoteConfigContent::Load(file);
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.error.find("config-items.json"), std::string::npos) << result.error;
    for (const std::string& part : c.expected) {
        EXPECT_NE(result.error.find(part), std::string::npos)
            << "missing \"" << part << "\" in: " << result.error;
    }
}

// Cases that start from kRequired add one bad entry to a list that is otherwise complete. Those
// that give their entries alone count from configs[0], and several also lack required entries, so
// a bad field must be reported even then. ParameterAsTest uses a name that is valid for a Config
// entry, which shows that the allowed names depend on the kind.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, RemoteConfigContentBrokenTest,
    ::testing::Values(
        BrokenCase{"UnknownKind",
                   kRequired +
                       R"(, {"kind": "Flag", "name": "CameraModeA", "defaultValue": "A", "isOpened": false})",
                   {"configs[3].kind", "unknown kind \"Flag\""}},
        BrokenCase{
            "UnknownTestName",
            kRequired + R"(, {"kind": "ABTest", "name": "Camera", "defaultValue": "A", "isOpened": false})",
            {"configs[3].name", "unknown test name \"Camera\""}},
        BrokenCase{"ParameterAsTest",
                   R"({"kind": "ABTest", "name": "EveryNLevel", "defaultValue": "3", "isOpened": false})",
                   {"configs[0].name", "unknown test name \"EveryNLevel\""}},
        BrokenCase{
            "DuplicateName",
            kRequired +
                R"(, {"kind": "Config", "name": "EveryNLevel", "defaultValue": "2", "isOpened": false})",
            {"configs[3].name", "duplicate name \"EveryNLevel\""}},
        BrokenCase{"UnknownDecisionType",
                   R"({"kind": "ABTest", "name": "AutoAttack", "defaultValue": "A", "isOpened": false,
                       "decisions": [{"key": "A", "decision": "AutoKill"}]})",
                   {"configs[0].decisions[0].decision", "unknown decision type \"AutoKill\""}},
        BrokenCase{"DuplicateDecisionKey",
                   R"({"kind": "ABTest", "name": "AutoAttack", "defaultValue": "A", "isOpened": false,
                       "decisions": [{"key": "A", "decision": "ButtonAttackABTest"},
                                     {"key": "A", "decision": "AutoAttackABTest"}]})",
                   {"configs[0].decisions[1].key", "duplicate key \"A\""}},
        BrokenCase{"DefaultNamesNoDecision",
                   R"({"kind": "ABTest", "name": "AutoAttack", "defaultValue": "Z", "isOpened": false,
                       "decisions": [{"key": "A", "decision": "ButtonAttackABTest"}]})",
                   {"configs[0].defaultValue", "\"Z\""}},
        BrokenCase{"MissingDefault",
                   R"({"kind": "Config", "name": "EveryNLevel", "isOpened": false})",
                   {"configs[0].defaultValue", "missing field"}},
        BrokenCase{"RequiredEntryMissing",
                   R"({"kind": "ABTest", "name": "AutoAttack", "defaultValue": "A", "isOpened": false,
                       "decisions": [{"key": "A", "decision": "ButtonAttackABTest"}]},
                      {"kind": "Config", "name": "EveryNLevel", "defaultValue": "3", "isOpened": false})",
                   {"configs", "missing entry \"AppTracking\""}},
        BrokenCase{"DuplicateMember",
                   R"({"kind": "Config", "name": "EveryNLevel", "name": "AppTracking", "defaultValue": "3",
                       "isOpened": false})",
                   {"duplicate key \"name\""}},
        BrokenCase{"NestedTooDeep",
                   kRequired + ",\n" + std::string(100000, '[') + std::string(100000, ']'),
                   {"nested deeper than 64 levels at line 5"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace duskveil
