/*
 * Checks the text helpers of A: filling numbered brackets, counting brackets and wrapping text in
 * rich text tags.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/frame/A.h"

namespace duskveil {
namespace {

TEST(A, MessageFormatsOnlyWhenBracketsMatchTheArguments) {
    EXPECT_EQ(A::Message("{0} and {1}", "a", 2), "a and 2");
    // One bracket pair against two arguments is a mismatch, so the text stays as it is and the
    // arguments follow, each with a space after it.
    EXPECT_EQ(A::Message("{0}", "a", "b"), "{0} a b ");
    EXPECT_EQ(A::Message(nullptr), "Null ");
    EXPECT_EQ(A::Message("plain"), "plain");
    const std::string* missing = nullptr;
    EXPECT_EQ(A::Message("x", missing, 1.5), "x Null 1.5 ");
}

TEST(A, CountOfBracketsCountsClosedPairs) {
    struct Case {
        const char* text;
        int expected;
    };
    // A pair needs an opening bracket before its closing one, and nested brackets count once.
    const Case cases[] = {{"{0} {1}", 2}, {"}{", 0}, {"{{0}}", 1}, {"{0", 0}, {"", 0}, {"{a}{b}{c}", 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(A::CountOfBrackets(c.text), c.expected) << c.text;
    }
}

TEST(A, RichTextHelpers) {
    EXPECT_EQ(A::Colored("hi", A::Color::Red), "<color=Red>hi</color>");
    EXPECT_EQ(A::Colored("hi", "orange"), "<color=orange>hi</color>");
    EXPECT_EQ(A::Sized("hi", 12), "<size=12>hi</size>");
    EXPECT_EQ(A::Bold("hi"), "<b>hi</b>");
    EXPECT_EQ(A::Italic("hi"), "<i>hi</i>");
}

}  // namespace
}  // namespace duskveil
