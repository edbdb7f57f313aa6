/*
 * Drives RemoteConfig's static lookups against a small hand-built set of entries and a remote file
 * that tests rewrite as they go. An answer can come from a debug key, a loaded remote value or the
 * entry's default, and the tests pin down which one wins and what is logged when nothing fits. The
 * fixture creates the values service and the decisions first, because the config component is
 * given pointers to them. The last test uses no fixture, to see the lookups with no instance
 * alive.
 */
#include "game/services/RemoteConfig.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/data/PlayerDataFixture.h"
#include "game/services/AutoAttackABTest.h"
#include "game/services/ButtonAttackABTest.h"

namespace duskveil {
namespace {

class RemoteConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Debug keys are set through static calls, not on the fixture's component, so they are
        // cleared here and in TearDown to keep one test's override out of the next.
        RemoteConfig::ClearDebugKeys();
        auto& host = world.CreateObject("remote");
        values = &host.AddComponent<RemoteValuesService>(RemoteValuesService::DefaultPath(folder.Path()));
        buttonDecision = &host.AddComponent<ButtonAttackABTest>();
        autoDecision = &host.AddComponent<AutoAttackABTest>();
        // ShowLobbyBtn has no decisions on purpose, and CameraModeA, AtkBtnPlace and AppTracking
        // have no entry at all; the error tests rely on both gaps.
        std::vector<ConfigItem> configs = {
            {ConfigItem::Kind::ABTest,
             "AutoAttack",
             "A",
             false,
             {{"A", buttonDecision}, {"B", autoDecision}}},
            {ConfigItem::Kind::ABTest, "ShowLobbyBtn", "On", false, {}},
            {ConfigItem::Kind::Config, "EveryNLevel", "3", false, {}},
        };
        config = &host.AddComponent<RemoteConfig>(values, std::move(configs), true);
    }
    void TearDown() override { RemoteConfig::ClearDebugKeys(); }

    // Load raises the update before it returns, so callers can check results straight away without
    // running a frame. A failed ASSERT leaves this helper only; the calling test carries on.
    void Remote(std::string_view json) {
        folder.Write("remote-config.json", json);
        ASSERT_TRUE(values->Load());
    }

    // Members are destroyed in reverse order, so the world goes first, while the folder and the
    // log still exist.
    testing::LogCapture log;
    testing::TempFolder folder;
    engine::World world;
    // These pointers refer to components on the world's "remote" object and hold only while that
    // object lives.
    RemoteValuesService* values = nullptr;
    Decision* buttonDecision = nullptr;
    Decision* autoDecision = nullptr;
    RemoteConfig* config = nullptr;
};

TEST_F(RemoteConfigTest, BeforeRemoteValuesTheDefaultsAnswer) {
    EXPECT_EQ(RemoteConfig::Current(), config);
    EXPECT_EQ(RemoteConfig::GetKey(ParamTestId::EveryNLevel), "3");
    EXPECT_EQ(RemoteConfig::GetConfig(ParamTestId::EveryNLevel), "3");
    EXPECT_EQ(RemoteConfig::GetDecision(AbTestId::AutoAttack), buttonDecision);
}

TEST_F(RemoteConfigTest, RemoteValuesReplaceDefaultsAndMissingKeysFallBack) {
    Remote(R"({"EveryNLevel": "2", "AutoAttack": "B"})");
    EXPECT_EQ(RemoteConfig::GetKey(ParamTestId::EveryNLevel), "2");
    EXPECT_EQ(RemoteConfig::GetConfig(ParamTestId::EveryNLevel), "2");
    EXPECT_EQ(RemoteConfig::GetDecision(AbTestId::AutoAttack), autoDecision);
    // A load replaces the earlier values instead of merging with them: this file lacks both keys,
    // so "2" goes back to "3" and "B" to the default "A".
    Remote(R"({"Other": "x"})");
    EXPECT_EQ(RemoteConfig::GetKey(ParamTestId::EveryNLevel), "3");
    EXPECT_EQ(RemoteConfig::GetDecision(AbTestId::AutoAttack), buttonDecision);
}

TEST_F(RemoteConfigTest, AValueNamingNoDecisionFallsBackToTheDefaultsDecisionWithAWarning) {
    Remote(R"({"AutoAttack": "C"})");
    EXPECT_EQ(RemoteConfig::GetDecision(AbTestId::AutoAttack), buttonDecision);
    // Both counts are taken before the second lookup below, which falls back to the default again
    // and would add to them.
    EXPECT_EQ(log.Warnings({"[RemoteConfig] Can't find `C` decision! Try to select default decision."}), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, {"[RemoteConfig] Selected default `A` decision."}), 1);
    // Keys are compared exactly.
    Remote(R"({"AutoAttack": "b"})");
    EXPECT_EQ(RemoteConfig::GetDecision(AbTestId::AutoAttack), buttonDecision);
}

TEST_F(RemoteConfigTest, DebugKeysWinInGetKeyAndGetDecisionButNotInGetConfigOnceReady) {
    RemoteConfig::SetDebugKey(ParamTestId::EveryNLevel, "7");
    RemoteConfig::SetDebugKey(AbTestId::AutoAttack, "B");
    EXPECT_EQ(RemoteConfig::GetConfig(ParamTestId::EveryNLevel), "7");  // not ready: the debug key
    // Once values are loaded the lookups part ways: GetKey still answers the debug "7", while
    // GetConfig answers the remote "2". For the decision, debug "B" beats remote "A".
    Remote(R"({"EveryNLevel": "2", "AutoAttack": "A"})");
    EXPECT_EQ(RemoteConfig::GetKey(ParamTestId::EveryNLevel), "7");
    EXPECT_EQ(RemoteConfig::GetConfig(ParamTestId::EveryNLevel), "2");
    EXPECT_EQ(RemoteConfig::GetDecision(AbTestId::AutoAttack), autoDecision);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, {"Select decision `B` by debug key."}), 1);
}

TEST_F(RemoteConfigTest, MissingEntriesAndKindMismatchesAreReported) {
    EXPECT_EQ(RemoteConfig::GetKey(ParamTestId::AppTracking), std::nullopt);
    EXPECT_EQ(RemoteConfig::GetConfig(ParamTestId::AppTracking), std::nullopt);
    EXPECT_EQ(RemoteConfig::GetDecision(AbTestId::CameraModeA), nullptr);
    // GetKey and GetConfig each report the missing AppTracking entry, hence two errors, and the
    // one GetDecision call reports CameraModeA once.
    EXPECT_EQ(log.Errors({"[RemoteConfig] Can't find `AppTracking` test! (-1)"}), 2);
    EXPECT_EQ(log.Errors({"[RemoteConfig] Can't find `CameraModeA` test! (-1)"}), 1);
    const ConfigItem empty = RemoteConfig::GetConfigItem(AbTestId::AtkBtnPlace);
    EXPECT_EQ(empty.kind, ConfigItem::Kind::ABTest);
    EXPECT_TRUE(empty.name.empty());
    EXPECT_TRUE(empty.decisions.empty());

    log.Clear();
    // A test asked for as a value still answers; a test without decisions selects nothing.
    EXPECT_EQ(RemoteConfig::GetConfig(AbTestId::ShowLobbyBtn), "On");
    EXPECT_EQ(log.Warnings({"Requesting `ShowLobbyBtn` as config value but it's a `ABTest` value."}), 1);
    EXPECT_EQ(RemoteConfig::GetDecision(AbTestId::ShowLobbyBtn), nullptr);
}

// The event stays subscribed and counts both loads, while the callback is dropped after the first.
// The log check looks for the value "4", which the second file alone contains.
TEST_F(RemoteConfigTest, EachUpdateRaisesTheEventAndRunsTheOneShotCallbackOnce) {
    int events = 0;
    int callbacks = 0;
    config->EventConfigUpdate.Subscribe([&] { ++events; });
    RemoteConfig::OnConfigUpdate([&] { ++callbacks; });
    Remote(R"({"EveryNLevel": "2"})");
    Remote(R"({"EveryNLevel": "4"})");
    EXPECT_EQ(events, 2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, {"JSON: ", R"("EveryNLevel": "4")"}), 1);
}

TEST_F(RemoteConfigTest, OneInstanceAtATime) {
    auto& other = world.CreateObject("other");
    other.AddComponent<RemoteConfig>(values, std::vector<ConfigItem>{});
    EXPECT_EQ(log.Errors({"RemoteConfig: duplicate instance"}), 1);
    EXPECT_EQ(RemoteConfig::Current(), config);
    // Removing the rejected duplicate must not clear the registered instance. DestroyImmediate
    // makes its teardown happen before the check.
    world.DestroyImmediate(other);
    EXPECT_TRUE(RemoteConfig::IsInitialized());
}

// A separate suite name is needed because gtest does not allow TEST and TEST_F in one suite. The
// test also depends on earlier fixtures having given up their instance when their worlds were
// destroyed.
TEST(RemoteConfigWithoutInstance, LookupsYieldNothingWithTheNotInitializedError) {
    testing::LogCapture log;
    EXPECT_FALSE(RemoteConfig::IsInitialized());
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_EQ(RemoteConfig::Current(), nullptr);
    EXPECT_EQ(RemoteConfig::GetKey(ParamTestId::EveryNLevel), std::nullopt);
    EXPECT_EQ(RemoteConfig::GetDecision(AbTestId::AutoAttack), nullptr);
    // The three errors come from Current, GetKey and GetDecision; IsInitialized stays silent. The
    // count is taken before GetConfigItem is called.
    EXPECT_EQ(log.Errors({"[RemoteConfig] Not initialized yet!"}), 3);
    EXPECT_TRUE(RemoteConfig::GetConfigItem(ParamTestId::EveryNLevel).name.empty());
}

}  // namespace
}  // namespace duskveil
