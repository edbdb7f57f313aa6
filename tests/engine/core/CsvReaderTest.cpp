/*
 * Feeds CSV text to the parser and checks the fields and the line each row starts on, or, for
 * faulty text, the error and its line. Good and bad inputs each have a table and one test body
 * that runs over it; a last test reads a file that does not exist.
 */
#include "engine/core/CsvReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Fields = std::vector<std::string>;

// An input with the rows it should give. rows and lines run side by side and must have the same
// length, since the test indexes both with one counter.
struct GoodCase {
    const char* name;
    std::string text;
    std::vector<Fields> rows;
    // Line in the text where each row begins, counted from 1. It differs from the row number once
    // a field holds a line break or a blank line is skipped.
    std::vector<int> lines;
};

class CsvReaderGoodInput : public ::testing::TestWithParam<GoodCase> {};

TEST_P(CsvReaderGoodInput, YieldsFieldsAndStartLines) {
    const GoodCase& c = GetParam();
    const CsvResult result = CsvReader::Parse(c.text, "t.csv");
    ASSERT_TRUE(result.Ok()) << result.error;
    // Must stop the test on a mismatch, because the loop indexes result.rows by the expected
    // count.
    ASSERT_EQ(result.rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        EXPECT_EQ(result.rows[i].fields, c.rows[i]) << "row " << i;
        EXPECT_EQ(result.rows[i].line, c.lines[i]) << "row " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvReaderGoodInput,
    ::testing::Values(GoodCase{"Plain", "a,b,c\n1,2,3\n", {{"a", "b", "c"}, {"1", "2", "3"}}, {1, 2}},
                      GoodCase{"NoTrailingNewline", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
                      GoodCase{"Crlf", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
                      GoodCase{"LoneCr", "a\rb\r", {{"a"}, {"b"}}, {1, 2}},
                      GoodCase{"EmptyFields", ",,\n,x,", {{"", "", ""}, {"", "x", ""}}, {1, 2}},
                      GoodCase{"QuotedComma", "\"a,b\",c", {{"a,b", "c"}}, {1}},
                      GoodCase{"DoubledQuote", "\"say \"\"hi\"\"\",\"\"\"\"", {{"say \"hi\"", "\""}}, {1}},
                      GoodCase{"EmptyQuoted", "\"\",x", {{"", "x"}}, {1}},
                      GoodCase{"EmbeddedLfThenLineCount",
                               "\"one\ntwo\",x\nnext,y\n",
                               {{"one\ntwo", "x"}, {"next", "y"}},
                               {1, 3}},
                      GoodCase{"EmbeddedCrlfBecomesLf",
                               "\"one\r\ntwo\r\nthree\",x\r\nnext\r\n",
                               {{"one\ntwo\nthree", "x"}, {"next"}},
                               {1, 4}},
                      GoodCase{"BlankLinesSkippedButCounted", "a\n\n\r\nb\n", {{"a"}, {"b"}}, {1, 4}},
                      GoodCase{"BomStripped", "\xEF\xBB\xBFid,key\n", {{"id", "key"}}, {1}},
                      GoodCase{"Utf8KeptIntact",
                               "\xD0\x9F\xD1\x80\xD0\xB8,\"\xE4\xBD\xA0,\xE5\xA5\xBD\"",
                               {{"\xD0\x9F\xD1\x80\xD0\xB8", "\xE4\xBD\xA0,\xE5\xA5\xBD"}},
                               {1}},
                      GoodCase{"SpacesAreData", " a , b ", {{" a ", " b "}}, {1}},
                      GoodCase{"EmptyInput", "", {}, {}}),
    [](const ::testing::TestParamInfo<GoodCase>& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    std::string text;
    std::string expectedPrefix;  // "<source>:<line>:"
    std::string expectedWords;
};

class CsvReaderBadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(CsvReaderBadInput, ReportsLineAndReturnsNoRows) {
    const BadCase& c = GetParam();
    const CsvResult result = CsvReader::Parse(c.text, "t.csv");
    ASSERT_FALSE(result.Ok());
    // One fault drops the whole result, including the good rows before it.
    EXPECT_TRUE(result.rows.empty());
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(result.error.rfind(c.expectedPrefix, 0), 0u) << result.error;
    EXPECT_NE(result.error.find(c.expectedWords), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvReaderBadInput,
    ::testing::Values(
        // The quote opened on line 2; the report must point there, not at the end of the file.
        BadCase{"UnterminatedQuote", "a,b\nx,\"never closed\ny\nz\n", "t.csv:2:", "unterminated"},
        BadCase{"StrayQuoteInPlainField", "a,b\nc,d\"e\n", "t.csv:2:", "field 2"},
        BadCase{"TextAfterClosingQuote", "a\n\"x\"y,z\n", "t.csv:2:", "closing quote"},
        BadCase{"LineCountedThroughQuotedBreaks", "\"a\r\nb\",c\nd\"\n", "t.csv:3:", "quote inside"},
        BadCase{"InvalidUtf8", "ok\nbad\xC3(\n", "t.csv:2:", "UTF-8"},
        BadCase{"TruncatedUtf8AtEnd", "ok\n\xE4\xBD", "t.csv:2:", "UTF-8"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(CsvReaderFile, MissingFileIsAnErrorNamingIt) {
    const CsvResult result = CsvReader::ReadFile("/nonexistent/dir/texts.csv");
    ASSERT_FALSE(result.Ok());
    // The path must appear in the message, since there is no line to point to when the file cannot
    // be read.
    EXPECT_NE(result.error.find("/nonexistent/dir/texts.csv"), std::string::npos);
}

}  // namespace
}  // namespace engine
