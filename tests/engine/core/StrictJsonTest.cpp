/*
 * Feeds hand-built text to ParseStrictJson and checks what it accepts and how it words its
 * refusals. A result carries either a value or an error, with the line for malformed text. The
 * cases cover nesting depth, repeated member names and broken syntax.
 */
#include "engine/core/StrictJson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace engine {
namespace {

// Builds text nested `depth` levels around `inside`. Depth 2 with braces gives {"a":{"a":1}},
// since an object level needs a member name.
std::string Nested(int depth, char open, char close, const std::string& inside = "1") {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += open == '{' ? std::string("{\"a\":") : std::string(1, open);
    }
    return text + inside + std::string(static_cast<std::size_t>(depth), close);
}

TEST(StrictJson, AcceptsNestingUpToTheLimitAndCountsNoBracketsInStrings) {
    EXPECT_TRUE(ParseStrictJson<nlohmann::json>(Nested(kJsonMaxDepth, '[', ']')).value);
    EXPECT_TRUE(ParseStrictJson<nlohmann::ordered_json>(Nested(kJsonMaxDepth, '{', '}')).value);
    // The real depth is 1. The escaped quote must not end the string, or the two braces after it
    // would be counted as well.
    EXPECT_TRUE(ParseStrictJson<nlohmann::json>("[\"" + std::string(500, '[') + "\\\"{{\"]").value);
}

// The parser itself would cope, but everything that later copies, prints or compares the value
// recurses once per level; under a sanitizer 5,000 levels were enough to overflow the stack.
TEST(StrictJson, RefusesDeeperNestingBeforeParsing) {
    for (const std::string& text :
         {Nested(kJsonMaxDepth + 1, '[', ']'), Nested(100000, '[', ']'), Nested(100000, '{', '}'),
          "{\"x\":\n\n" + Nested(100000, '[', ']') + "}"}) {
        const StrictJsonResult<nlohmann::json> result = ParseStrictJson<nlohmann::json>(text);
        EXPECT_FALSE(result.value);
        // The number is written out, so changing kJsonMaxDepth means changing this text too.
        EXPECT_NE(result.error.find("nested deeper than 64 levels at line"), std::string::npos)
            << result.error;
    }
    EXPECT_NE(
        ParseStrictJson<nlohmann::json>("{\"x\":\n\n" + Nested(100, '[', ']') + "}").error.find("line 3"),
        std::string::npos);
}

TEST(StrictJson, RefusesDuplicateMembersAndMalformedTextWithTheLine) {
    const auto duplicate = ParseStrictJson<nlohmann::json>(R"({"a":{"b":1,"b":2}})");
    EXPECT_FALSE(duplicate.value);
    EXPECT_EQ(duplicate.error, "duplicate key \"b\"");
    EXPECT_TRUE(ParseStrictJson<nlohmann::json>(R"({"a":{"b":1},"c":{"b":2}})").value)
        << "same name, other objects";

    const auto broken = ParseStrictJson<nlohmann::json>("{\n\"a\": 1,\n}");
    EXPECT_FALSE(broken.value);
    EXPECT_EQ(broken.line, 3);
    EXPECT_NE(broken.error.find("not valid JSON"), std::string::npos);
}

}  // namespace
}  // namespace engine
