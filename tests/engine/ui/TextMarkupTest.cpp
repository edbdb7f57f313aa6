/*
 * Checks how marked-up text becomes coloured runs, and how those runs are then split by script and
 * put in display order. The parse cases are a table of input and expected runs; the script test
 * feeds the parser's output straight into the itemizer, so it depends on both.
 */
#include <gtest/gtest.h>

#include "engine/ui/TextMarkup.h"
#include "engine/ui/TextScript.h"

namespace engine::ui {
namespace {

const glm::u8vec3 kAmber{0xFF, 0xC0, 0x00};
const glm::u8vec3 kRed{0xFF, 0, 0};
const glm::u8vec3 kGreen{0, 0xFF, 0};

struct MarkupCase {
    const char* name;
    const char* text;
    std::vector<MarkupRun> runs;
};

class Markup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(Markup, ParsesIntoColouredRuns) {
    EXPECT_EQ(markup::Parse(GetParam().text), GetParam().runs);
}

// Colours act as a stack: [-] returns to the colour below, and with none open it is dropped, as in
// StyleTagsDropped. A bracket that forms no tag stays as text, such as [12345] with its five
// digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, Markup,
    ::testing::Values(
        MarkupCase{"Plain", "Next level", {{"Next level", {}}}},
        MarkupCase{"LevelLabel", "Level [FFC000]12[-]", {{"Level ", {}}, {"12", kAmber}}},
        MarkupCase{"LowerCaseHex", "[ffc000]x", {{"x", kAmber}}},
        MarkupCase{"AlphaDigitsIgnored", "[FFC000FF]x[-]y", {{"x", kAmber}, {"y", {}}}},
        MarkupCase{"NestedColoursPop",
                   "[FF0000]a[00FF00]b[-]c[-]d",
                   {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", {}}}},
        MarkupCase{"StyleTagsDropped", "[b]bold[/b] [i]it[/i][-]!", {{"bold it!", {}}}},
        MarkupCase{"SameColourMerges", "[FF0000]a[-][FF0000]b[-]", {{"ab", kRed}}},
        MarkupCase{"NotTagsStayText", "[note] [12345] [GGGGGG] [", {{"[note] [12345] [GGGGGG] [", {}}}},
        MarkupCase{"UnclosedTag", "a [FF0000", {{"a [FF0000", {}}}},
        MarkupCase{"EmptyColourRunVanishes", "[FF0000][-]x", {{"x", {}}}}, MarkupCase{"Empty", "", {}}),
    [](const ::testing::TestParamInfo<MarkupCase>& info) { return std::string(info.param.name); });

TEST(Markup, StripLeavesTheText) {
    EXPECT_EQ(markup::Strip("[b]Level[-] [FFC000]12[-]"), "Level 12");
}

TEST(ScriptRuns, NeutralsJoinTheirRunAndDigitsAfterArabicReadLeftToRight) {
    // "the level 12" in Arabic, the number in amber.
    const auto runs =
        script::Itemize(markup::Parse("\u0627\u0644\u0645\u0633\u062A\u0648\u0649 [FFC000]12[-]"));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].script, Script::Arabic);
    EXPECT_TRUE(runs[0].rightToLeft);
    EXPECT_EQ(runs[0].text.back(), U' ');
    EXPECT_EQ(runs[1].script, Script::Latin);
    EXPECT_FALSE(runs[1].rightToLeft);
    EXPECT_EQ(runs[1].color, kAmber);
    // Itemize keeps reading order, with the Arabic first; display order runs from the left, which
    // brings the number to index 0.
    const auto visual = script::VisualOrder(runs);
    EXPECT_EQ(visual[0].text, U"12");  // the number sits on the left of the line

    // Thai reads left to right, so the order is unchanged. The digit and spaces stay with the
    // Latin run and the ! with the Thai one, giving two runs.
    const auto mixed = script::Itemize(markup::Parse("Lv. 3 \u0E14\u0E48\u0E32\u0E19!"));
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_EQ(mixed[0].text, U"Lv. 3 ");
    EXPECT_EQ(mixed[1].script, Script::Thai);
    EXPECT_EQ(script::VisualOrder(mixed)[0].text, U"Lv. 3 ");
}

}  // namespace
}  // namespace engine::ui
