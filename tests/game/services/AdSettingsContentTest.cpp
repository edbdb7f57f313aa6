/*
 * Loads the shipped ad settings and then a series of damaged ones, each of which must be refused
 * with an error that leads to the mistake. A damaged file is put together from two pieces of JSON,
 * the app keys and the house settings; a case spoils one piece and takes the intact constant for
 * the other, so the error can only come from the spoilt one.
 */
#include "game/services/AdSettingsContent.h"

#include <gtest/gtest.h>

#include <string>

#include "game/data/PlayerDataFixture.h"

namespace duskveil {
namespace {

TEST(AdSettingsContent, TheShippedSettingsLoad) {
    const auto content = AdSettingsContent::Load(AdSettingsContent::DefaultPath(DUSKVEIL_CONTENT_DIR));
    ASSERT_TRUE(content.Ok()) << content.error;
    EXPECT_FALSE(content.value->wrapper.androidKey.empty());
    EXPECT_FALSE(content.value->wrapper.debugAndroidKey.empty());
    EXPECT_EQ(content.value->house.mode, engine::ads::HouseVideoMode::Normal);
    EXPECT_GT(content.value->house.videoSeconds, 0.0f);
}

struct BrokenCase {
    const char* name;
    std::string house;  // the "house" member's value
    std::string keys;   // the app keys' members
    // Text the error must contain; members inside "house" are given with their path, as in
    // "house.mode".
    const char* field;
};

class AdSettingsBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(AdSettingsBroken, IsRejectedNamingTheFileAndTheField) {
    const BrokenCase& c = GetParam();
    testing::TempFolder folder;
    // The keys are bare members and the house value is a complete object, so only the commas and
    // the outer braces are added here.
    const auto file = folder.Write("ad-settings.json", R"({"debugLog": false, "debugMode": false, )" +
                                                           c.keys + R"(, "house": )" + c.house + "}");
    const auto content = AdSettingsContent::Load(file);
    // Must stop the test here, as the checks below read an error that only a failed load provides.
    ASSERT_FALSE(content.Ok());
    EXPECT_NE(content.error.find("ad-settings.json"), std::string::npos) << content.error;
    // The search minds case, so an error naming only "debugAndroidKey" does not satisfy a case
    // that expects "androidKey".
    EXPECT_NE(content.error.find(c.field), std::string::npos) << content.error;
}

const std::string kKeys = R"("androidKey": "d5c8a31e", "debugAndroidKey": "1a2b3c4d")";
const std::string kHouse =
    R"({"mode": "Normal", "firstVideoDelay": 3, "nextVideoDelay": 5, "videoSeconds": 5, "closeDelay": 1})";

// The misspelt case expects the unknown name "videoSecs" in the error; reporting just the absent
// videoSeconds would not pass.
INSTANTIATE_TEST_SUITE_P(
    Fields, AdSettingsBroken,
    ::testing::Values(
        BrokenCase{"EmptyReleaseKey", kHouse, R"("androidKey": "", "debugAndroidKey": "1a2b3c4d")",
                   "androidKey"},
        BrokenCase{"MissingDevelopmentKey", kHouse, R"("androidKey": "d5c8a31e")", "debugAndroidKey"},
        BrokenCase{
            "UnknownMode",
            R"({"mode": "Sometimes", "firstVideoDelay": 3, "nextVideoDelay": 5, "videoSeconds": 5, "closeDelay": 1})",
            kKeys, "house.mode"},
        BrokenCase{
            "VideoOfNoLength",
            R"({"mode": "Normal", "firstVideoDelay": 3, "nextVideoDelay": 5, "videoSeconds": 0, "closeDelay": 1})",
            kKeys, "house.videoSeconds"},
        BrokenCase{
            "NegativeDelay",
            R"({"mode": "Normal", "firstVideoDelay": -1, "nextVideoDelay": 5, "videoSeconds": 5, "closeDelay": 1})",
            kKeys, "house.firstVideoDelay"},
        BrokenCase{
            "MisspeltField",
            R"({"mode": "Normal", "firstVideoDelay": 3, "nextVideoDelay": 5, "videoSecs": 5, "closeDelay": 1})",
            kKeys, "videoSecs"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace duskveil
