#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One record of a CSV file: its fields, unquoted, and the 1-based line it starts on
// (a quoted field with line breaks makes a record span several lines).
struct CsvRow {
    int line = 0;
    std::vector<std::string> fields;
};

// Either the records of the whole input or, when the input is malformed, an error
// "<source>:<line>: <what>" and no records at all: a half-read table is never handed on.
struct CsvResult {
    std::vector<CsvRow> rows;
    std::string error;

    bool Ok() const { return error.empty(); }
};

// RFC 4180 reader for the spreadsheet exports designers drop into content/.
// - Fields are separated by commas; records by CRLF, LF or a lone CR.
// - A field may be quoted; inside quotes, commas and line breaks are data and "" is one quote.
//   Line breaks inside quotes reach the field as "\n" whatever the file used, so a text does
//   not change with the editor that last saved it.
// - A UTF-8 byte order mark at the start is skipped; the text must be valid UTF-8.
// - Empty lines (nothing at all between two line breaks) are skipped, so a trailing newline
//   or a blank separator line does not produce a record.
// Rejected: a quote inside an unquoted field, anything but a comma or line break after a
// closing quote, an unterminated quote, invalid UTF-8. Nothing throws.
class CsvReader {
  public:
    // `sourceName` only labels error messages (usually the file name).
    static CsvResult Parse(std::string_view text, std::string_view sourceName = "<csv>");
    static CsvResult ReadFile(const std::filesystem::path& path);
};

}  // namespace engine
