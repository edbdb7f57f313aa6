/*
 * Checks turning plain structs into JSON text and back. ENGINE_JSON_RECORD names the fields of a
 * struct, after which ToJson and FromJson work on it, also when it is nested or held in a vector.
 * Reading starts from the struct's default values, and text that cannot be read gives nullopt with
 * a reason instead of an exception.
 */
#include "engine/core/JsonRecord.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace engine {
namespace {

// Field names chosen so that declaration order is not alphabetical order.
struct WeaponSaveData {
    int currentPoints = 0;
    bool isClaimed = false;
};
// The macro knows only the names listed here, and their order is the order in the text. A field
// added to the struct has to be added here as well.
ENGINE_JSON_RECORD(WeaponSaveData, currentPoints, isClaimed)

struct Slot {
    // The default shows through when the text leaves the member out, so it is part of what a
    // reader gets and not just a placeholder.
    std::string skin = "DEFAULT";
    int slot = -1;
};
ENGINE_JSON_RECORD(Slot, skin, slot)

struct Progress {
    // zeta comes first and alpha last, so a writer that sorted its keys would fail the test of the
    // written text.
    int zeta = 5;
    float speed = 1.5f;
    std::string name = "hero";
    std::vector<int> levels;
    Slot current;
    std::vector<Slot> owned;
    bool alpha = true;
};
ENGINE_JSON_RECORD(Progress, zeta, speed, name, levels, current, owned, alpha)

TEST(JsonRecord, WritesCompactMembersInDeclarationOrder) {
    EXPECT_EQ(ToJson(WeaponSaveData{3, false}), R"({"currentPoints":3,"isClaimed":false})");
    EXPECT_EQ(ToJson(Progress{}),
              R"({"zeta":5,"speed":1.5,"name":"hero","levels":[],"current":{"skin":"DEFAULT","slot":-1},)"
              R"("owned":[],"alpha":true})");
}

TEST(JsonRecord, RoundTripsNestedRecords) {
    Progress progress;
    // Each value differs from its default, so a member lost on the way would come back as the
    // default and be noticed. The name holds a quote, a backslash and a non-ASCII letter to
    // exercise escaping.
    progress.zeta = -7;
    progress.speed = 0.1f;
    progress.name = "quote \" and \\ and ü";
    progress.levels = {1, 4, 8};
    progress.current = {"NINJA", 2};
    progress.owned = {{"NINJA", 2}, {"PIRATE", 0}};
    progress.alpha = false;

    std::optional<Progress> back = FromJson<Progress>(ToJson(progress));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->zeta, -7);
    // Compared exactly: the text must carry enough digits for the same float to come back.
    EXPECT_EQ(back->speed, 0.1f);
    EXPECT_EQ(back->name, progress.name);
    EXPECT_EQ(back->levels, progress.levels);
    EXPECT_EQ(back->current.skin, "NINJA");
    ASSERT_EQ(back->owned.size(), 2u);
    EXPECT_EQ(back->owned[1].skin, "PIRATE");
    EXPECT_EQ(back->owned[1].slot, 0);
    EXPECT_FALSE(back->alpha);
    EXPECT_EQ(ToJson(*back), ToJson(progress)) << "the text is stable across a round trip";
}

TEST(JsonRecord, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // The nested object is merged as well: current gets slot 3 from the text and keeps "DEFAULT"
    // as its skin.
    std::optional<Progress> read = FromJson<Progress>(R"({"name":"x","current":{"slot":3},"extra":[1]})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->name, "x");
    EXPECT_EQ(read->zeta, 5);
    EXPECT_EQ(read->speed, 1.5f);
    EXPECT_TRUE(read->alpha);
    EXPECT_EQ(read->current.skin, "DEFAULT");
    EXPECT_EQ(read->current.slot, 3);

    std::optional<WeaponSaveData> empty = FromJson<WeaponSaveData>("{}");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->currentPoints, 0);
    EXPECT_FALSE(empty->isClaimed);
}

TEST(JsonRecord, NumbersAtTheBoundsOfTheirTypeReadBack) {
    const auto low = FromJson<WeaponSaveData>(R"({"currentPoints":-2147483648})");
    ASSERT_TRUE(low);
    EXPECT_EQ(low->currentPoints, INT_MIN);
    // 3.4e38 is just under the largest float, about 3.4028e38, while 1e39 is over it and is
    // refused instead of becoming infinity.
    const auto high = FromJson<Progress>(R"({"zeta":2147483647,"speed":3.4e38})");
    ASSERT_TRUE(high);
    EXPECT_EQ(high->zeta, INT_MAX);
    EXPECT_FALSE(FromJson<Progress>(R"({"speed":1e39})")) << "beyond float";
}

TEST(JsonRecord, BadTextGivesNulloptWithAReasonAndNeverThrows) {
    // 2147483648 is one more than the largest int and 18446744073709551615 is the largest unsigned
    // 64-bit value, so both are whole numbers that still must be refused.
    const char* bad[] = {
        "",                           // what an absent key reads as; the caller decides what that means
        "{\"currentPoints\":3",       // cut short
        "{currentPoints:3}",          // not JSON
        "[1,2]",                      // not an object
        "null",                       //
        "{\"currentPoints\":\"3\"}",  // a member of the wrong type
        "{\"currentPoints\":3} trailing",
        "{\"currentPoints\":1e300}",                 // no int holds it; converting it is undefined
        "{\"currentPoints\":2147483648}",            //
        "{\"currentPoints\":18446744073709551615}",  //
    };
    // A stored record nested far deeper than any record is refused before it is parsed.
    std::vector<std::string> texts(std::begin(bad), std::end(bad));
    texts.push_back("{\"currentPoints\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
    for (const std::string& text : texts) {
        // Declared inside the loop so that a message left by the text before cannot make the check
        // below pass.
        std::string error;
        // Declared outside the macro because the value assigned within EXPECT_NO_THROW is checked
        // afterwards.
        std::optional<WeaponSaveData> read;
        EXPECT_NO_THROW(read = FromJson<WeaponSaveData>(text, &error)) << text;
        EXPECT_FALSE(read.has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_NO_THROW(read = FromJson<WeaponSaveData>(text)) << "no error out-parameter: " << text;
    }
}

}  // namespace
}  // namespace engine
