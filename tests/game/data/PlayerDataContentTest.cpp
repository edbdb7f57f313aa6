/*
 * Checks the loading of the JSON content: the shipped files must load and hold together, and
 * broken ones must be refused with an error that names the file and the problem. Each broken case
 * writes one faulty text to a temporary folder and hands it to the loader for that file. Most
 * weapon cases are made by substituting text in the shipped list, so they depend on its exact
 * spelling and order, and an edit to that file can require changes here.
 */
#include "game/data/PlayerDataContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/PlayerDataFixture.h"

namespace duskveil {
namespace {

// The shipped weapon list with one entry replaced or changed by text substitution.
std::string ShippedWeapons() {
    // The text comes back just as it stands in the file; the substitution is done by Replaced. A
    // file that cannot be opened gives an empty string.
    std::ifstream in(std::filesystem::path(DUSKVEIL_CONTENT_DIR) / "data" / "weapons.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // A fixture whose text is not found stays valid, and its case then fails for not being rejected.
    const auto at = text.find(from);
    // Only the first match is replaced, which decides the entry a case breaks: "0.9}" first occurs
    // in weapons[1], while the mace is weapons[3]. The text was passed by value, so the caller's
    // string is not changed.
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(PlayerDataContentTest, ShippedContentLoadsWithEveryWeaponAndAFreeFirstOne) {
    const auto content = PlayerDataContent::Load(DUSKVEIL_CONTENT_DIR);
    ASSERT_TRUE(content.Ok()) << content.error;
    const auto& weapons = content.value->Items.weapons;
    // Adding a weapon to the shipped list means raising this count.
    ASSERT_EQ(weapons.size(), 21u);
    EXPECT_EQ(weapons[0].itemName, WeaponNames::WEAPON_KNIFE);
    // The first weapon must cost nothing, since a new player starts with index 0 and a bad stored
    // index falls back to it.
    EXPECT_EQ(weapons[0].pointsToOpen, 0);
    // The catalogue's ranged weapons match the cooldowns of their roulette forms.
    for (const auto& [name, cooldown] :
         std::vector<std::pair<WeaponNames, float>>{{WeaponNames::WEAPON_RANGE_AK47, 2.0f},
                                                    {WeaponNames::WEAPON_RANGE_UZI, 3.0f},
                                                    {WeaponNames::WEAPON_RANGE_PISTOL, 5.0f}}) {
        // Looked up by name, so the ranged weapons may stand anywhere in the list.
        const auto it =
            std::find_if(weapons.begin(), weapons.end(), [&](const auto& w) { return w.itemName == name; });
        // Has to stop the test here, because the end iterator must not be dereferenced below.
        ASSERT_NE(it, weapons.end());
        EXPECT_EQ(it->weaponType, WeaponType::RANGE);
        EXPECT_FLOAT_EQ(it->cooldown, cooldown);
    }
    ASSERT_EQ(content.value->Items.abilities.size(), 1u);
    EXPECT_EQ(content.value->Items.abilities[0].ItemName(), "ABILITY_STEALTH");
    EXPECT_GT(content.value->Items.abilities[0].pointsToOpen, 0);
    // A factor of 1 would leave the speed as it is, so the shipped value has to be greater.
    EXPECT_GT(content.value->Abilities.SpeedUpKoef, 1.0f);
    EXPECT_GT(content.value->Money.CoinsLevelComplete, 0);
    EXPECT_FALSE(content.value->Values.PrivacyPoliceURL.empty());
    EXPECT_LE(content.value->Values.StartLevelNum, 0);  // shipped content plays the saved level
}

struct BrokenCase {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits or underscores.
    std::string name;
    // Both the name the text is written under and the key that selects the loader.
    std::string file;
    std::string text;
    // Each part is searched for by itself, so a case does not fix the order of the parts or the
    // words between them.
    std::vector<std::string> expected;  // parts of the error
};

class PlayerDataContentBrokenTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(PlayerDataContentBrokenTest, IsRejectedNamingTheFileAndTheProblem) {
    const BrokenCase& c = GetParam();
    testing::TempFolder folder;
    // Written under its real name, because the error is expected to contain that name.
    const auto file = folder.Write(c.file, c.text);
    std::string error;
    // Each loader returns its own result type, so only the error text is carried out of the
    // branches.
    if (c.file == "weapons.json") {
        error = PlayerDataContent::LoadWeapons(file).error;
    } else if (c.file == "abilities.json") {
        error = PlayerDataContent::LoadAbilities(file).error;
    } else if (c.file == "money-settings.json") {
        error = PlayerDataContent::LoadMoneySettings(file).error;
    } else if (c.file == "ability-settings.json") {
        error = PlayerDataContent::LoadAbilitySettings(file).error;
    } else {
        // Takes game-settings.json and also any name not listed above, so a case for a new file
        // needs a branch of its own.
        error = PlayerDataContent::LoadGameSettingsValues(file).error;
    }
    // An empty error means the broken text was accepted; there would be nothing to search in, so
    // the test stops.
    ASSERT_FALSE(error.empty());
    EXPECT_NE(error.find(c.file), std::string::npos) << error;
    for (const std::string& part : c.expected) {
        EXPECT_NE(error.find(part), std::string::npos) << "missing \"" << part << "\" in: " << error;
    }
}

// Must match the shipped line character for character. The missing-weapon case removes it together
// with the comma after it, which keeps the rest valid JSON, so that the absent mace is the one
// thing wrong.
const std::string kWeaponLine =
    R"({"itemName": "WEAPON_MACE", "weaponType": "MELEE", "spriteID": "weapon_mace", "pointsToOpen": 4, "cooldown": 0.9})";

// Indexes in the expected errors are positions in the shipped list. Renaming the mace to the
// knife, for example, makes weapons[3] repeat weapons[0], and the error must name both places. A
// cooldown of 1e39 is a valid JSON number but exceeds the largest float, about 3.4e38. A cooldown
// of -1 is refused here, although the WeaponModel constructor takes it as no cooldown. In the last
// case legendary items would unlock at level 10, before the rare ones at 30.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, PlayerDataContentBrokenTest,
    ::testing::Values(
        BrokenCase{"UnknownWeaponType",
                   "weapons.json",
                   Replaced(ShippedWeapons(), R"("WEAPON_MACE", "weaponType": "MELEE")",
                            R"("WEAPON_MACE", "weaponType": "SWORDS")"),
                   {"weapons[3].weaponType", "unknown weapon type \"SWORDS\""}},
        BrokenCase{"UnknownWeaponName",
                   "weapons.json",
                   Replaced(ShippedWeapons(), "\"WEAPON_MACE\"", "\"WEAPON_FLAIL\""),
                   {"weapons[3].itemName", "unknown weapon name \"WEAPON_FLAIL\""}},
        BrokenCase{"WeaponTwice",
                   "weapons.json",
                   Replaced(ShippedWeapons(), "\"WEAPON_MACE\"", "\"WEAPON_KNIFE\""),
                   {"weapons[3].itemName", "duplicate weapon \"WEAPON_KNIFE\"", "weapons[0]"}},
        BrokenCase{"WeaponMissing",
                   "weapons.json",
                   Replaced(ShippedWeapons(), kWeaponLine + ",", ""),
                   {"weapons", "missing weapon \"WEAPON_MACE\""}},
        BrokenCase{"MissingField",
                   "weapons.json",
                   Replaced(ShippedWeapons(), R"("weapon_mace", "pointsToOpen": 4, "cooldown": 0.9})",
                            R"("weapon_mace", "pointsToOpen": 4})"),
                   {"weapons[3].cooldown", "missing field"}},
        BrokenCase{
            "MisspeltField",
            "weapons.json",
            Replaced(ShippedWeapons(), "\"spriteID\": \"weapon_mace\"", "\"spriteId\": \"weapon_mace\""),
            {"weapons[3].spriteId", "unknown field"}},
        BrokenCase{"DuplicateMember",
                   "weapons.json",
                   Replaced(ShippedWeapons(), R"("pointsToOpen": 4, "cooldown": 0.9})",
                            R"("pointsToOpen": 4, "cooldown": 0.9, "cooldown": 0.1})"),
                   {"duplicate key \"cooldown\""}},
        BrokenCase{"FirstWeaponNotFree",
                   "weapons.json",
                   Replaced(ShippedWeapons(), R"("weapon_knife", "pointsToOpen": 0)",
                            R"("weapon_knife", "pointsToOpen": 2)"),
                   {"weapons[0].pointsToOpen", "free"}},
        BrokenCase{"NegativeCooldown",
                   "weapons.json",
                   Replaced(ShippedWeapons(), "0.9}", "-1}"),
                   {"weapons[1].cooldown", "out of range"}},
        BrokenCase{"NotJson",
                   "weapons.json",
                   "{\n  \"weapons\": [\n    {\"itemName\": }\n  ]\n}\n",
                   {"line 3", "not valid JSON"}},
        BrokenCase{"EmptyAbilities",
                   "abilities.json",
                   R"({"abilities": []})",
                   {"abilities", "missing ability \"ABILITY_STEALTH\""}},
        BrokenCase{
            "PointsAsText",
            "abilities.json",
            R"({"abilities": [{"itemName": "ABILITY_STEALTH", "spriteID": "s", "pointsToOpen": "3"}]})",
            {"abilities[0].pointsToOpen", "must be an integer"}},
        BrokenCase{"NegativeCoins",
                   "money-settings.json",
                   R"({"CoinsLevelComplete": -5, "CoinsChest": 20})",
                   {"CoinsLevelComplete", "out of range"}},
        BrokenCase{"NoSpeedUp",
                   "ability-settings.json",
                   R"({"SpeedUpKoef": 0, "AbilityCoinsNum": 100})",
                   {"SpeedUpKoef", "above 0"}},
        BrokenCase{"MissingUrl",
                   "game-settings.json",
                   R"({"StartLevelNum": 0, "RateUsLevelPopup": 5, "CommonPriceStep": 1, "RarePriceStep": 1,
                       "LegendaryPriceStep": 1, "UnlockRareLevel": 30, "UnlockLegendaryLevel": 60})",
                   {"PrivacyPoliceURL", "missing field"}},
        BrokenCase{"CooldownBeyondFloat",
                   "weapons.json",
                   Replaced(ShippedWeapons(), "0.9}", "1e39}"),
                   {"weapons[1].cooldown", "out of range (at most"}},
        // 2^64 - 1 would wrap to -1 read as a signed number, which StartLevelNum accepts.
        BrokenCase{"IntegerBeyondSigned",
                   "game-settings.json",
                   R"({"StartLevelNum": 18446744073709551615, "RateUsLevelPopup": 5, "CommonPriceStep": 1,
                       "RarePriceStep": 1, "LegendaryPriceStep": 1, "UnlockRareLevel": 30,
                       "UnlockLegendaryLevel": 60, "PrivacyPoliceURL": "https://x"})",
                   {"StartLevelNum", "out of range (at most 2147483647)"}},
        BrokenCase{"NestedTooDeep",
                   "weapons.json",
                   "{\"weapons\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
                   {"nested deeper than 64 levels at line 1"}},
        BrokenCase{"NestedObjectsTooDeep",
                   "money-settings.json",
                   [] {
                       // Built in a loop because the repeated unit has several characters, which
                       // the repeating string constructor used for the brackets above cannot
                       // produce.
                       std::string deep;
                       for (int i = 0; i < 100000; ++i) {
                           deep += "{\"a\":";
                       }
                       // The innermost value and as many closing braces as opening ones make the
                       // text well formed, so its depth of 100000 against a limit of 64 is the
                       // only reason to refuse it. The loader has to report this as an ordinary
                       // error and not run out of stack.
                       return deep + "1" + std::string(100000, '}');
                   }(),
                   {"nested deeper than 64 levels"}},
        BrokenCase{"LegendaryBeforeRare",
                   "game-settings.json",
                   R"({"StartLevelNum": 0, "RateUsLevelPopup": 5, "CommonPriceStep": 1, "RarePriceStep": 1,
                       "LegendaryPriceStep": 1, "UnlockRareLevel": 30, "UnlockLegendaryLevel": 10,
                       "PrivacyPoliceURL": "https://x"})",
                   {"UnlockLegendaryLevel", "UnlockRareLevel"}}),
    [](const auto& info) { return info.param.name; });

TEST(PlayerDataContentTest, AMissingFileIsNamed) {
    // The folder exists but holds no files, so what fails is opening a content file, not finding
    // the folder.
    testing::TempFolder folder;
    const auto result = PlayerDataContent::Load(folder.Path());
    ASSERT_FALSE(result.Ok());
    // Naming the file matters because Load is given just the folder and reads several files from
    // it.
    EXPECT_NE(result.error.find("weapons.json"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("cannot open"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace duskveil
