/*
 * Turns CSV text into records in two passes: the whole text is checked as UTF-8, then Parser walks
 * it byte by byte. Bytes are enough there, because commas, quotes and line breaks never occur
 * inside a longer UTF-8 sequence. Run reads records, and each record picks the quoted or plain
 * reader by a field's first character. A failure is a message in `_error`, which ends the loops of
 * ReadRecord and Run and makes Run drop the rows read so far.
 */
#include "engine/core/CsvReader.h"

#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"

namespace engine {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsLineBreak(char c) {
    return c == '\n' || c == '\r';
}

// Length of the UTF-8 sequence introduced by `lead`, 0 when `lead` cannot start one.
int SequenceLength(unsigned char lead) {
    // The gaps between the ranges give 0: 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1
    // could only start overlong forms, and 0xF5 upwards would pass U+10FFFF.
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

bool IsValidSequence(std::string_view text, std::size_t at, int length) {
    // Checked first, so that `byte` cannot read past the end when the text stops in mid-sequence.
    if (at + static_cast<std::size_t>(length) > text.size()) {
        return false;
    }
    const auto byte = [&](int k) {
        return static_cast<unsigned char>(text[at + static_cast<std::size_t>(k)]);
    };
    for (int k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) {
            return false;
        }
    }
    // Reject overlong forms, UTF-16 surrogates and code points above U+10FFFF.
    const unsigned char lead = byte(0);
    // The second byte settles it: E0 9F BF would be U+07FF, which fits in two bytes, and ED A0 80
    // would be the surrogate U+D800.
    if (length == 3) {
        return !(lead == 0xE0 && byte(1) < 0xA0) && !(lead == 0xED && byte(1) >= 0xA0);
    }
    // Likewise F0 8F BF BF would be U+FFFF, which fits in three bytes, and F4 90 80 80 would be
    // U+110000.
    if (length == 4) {
        return !(lead == 0xF0 && byte(1) < 0x90) && !(lead == 0xF4 && byte(1) >= 0x90);
    }
    return true;
}

// The line of the first byte that is not valid UTF-8, if any.
std::optional<int> FirstInvalidUtf8Line(std::string_view text) {
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // A CR before an LF is not counted, so CRLF adds one line, in step with
        // Parser::ConsumeLineBreak.
        if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
            ++line;
        }
        const int length = SequenceLength(static_cast<unsigned char>(c));
        if (length == 0 || !IsValidSequence(text, i, length)) {
            return line;
        }
        i += static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

// Walks the text once; every method leaves `_pos` just past what it consumed.
class Parser {
  public:
    // Keeps views only, so both strings must outlive the parser.
    Parser(std::string_view text, std::string_view source) : _text(text), _source(source) {}

    CsvResult Run() {
        CsvResult result;
        while (!AtEnd() && _error.empty()) {
            // Only a break where a record would start is skipped; a line holding just "" is a
            // record with one empty field.
            if (IsLineBreak(Peek())) {
                ConsumeLineBreak();
                continue;
            }
            CsvRow row = ReadRecord();
            if (_error.empty()) {
                result.rows.push_back(std::move(row));
            }
        }
        if (!_error.empty()) {
            result.rows.clear();
            result.error = std::move(_error);
        }
        return result;
    }

  private:
    bool AtEnd() const { return _pos >= _text.size(); }
    // Must not be called at the end of the text; callers test AtEnd first.
    char Peek() const { return _text[_pos]; }

    // CRLF counts as one break; so does a lone CR or LF.
    void ConsumeLineBreak() {
        if (Peek() == '\r' && _pos + 1 < _text.size() && _text[_pos + 1] == '\n') {
            ++_pos;
        }
        ++_pos;
        ++_line;
    }

    void Fail(int line, const std::string& what) {
        std::ostringstream out;
        out << _source << ":" << line << ": " << what;
        _error = out.str();
    }

    CsvRow ReadRecord() {
        CsvRow row;
        // Taken before the fields are read, since breaks inside quotes move `_line` on.
        row.line = _line;
        while (_error.empty()) {
            const int column = static_cast<int>(row.fields.size()) + 1;
            row.fields.push_back(!AtEnd() && Peek() == '"' ? ReadQuoted(column) : ReadPlain(column));
            // After a comma another field is always read, even at the end of the text: "a," gives
            // "a" and an empty field.
            if (!AtEnd() && Peek() == ',') {
                ++_pos;
                continue;
            }
            // The last record may end with the text instead of a line break.
            if (!AtEnd()) {
                ConsumeLineBreak();
            }
            break;
        }
        return row;
    }

    std::string ReadPlain(int column) {
        std::string field;
        while (!AtEnd() && Peek() != ',' && !IsLineBreak(Peek())) {
            if (Peek() == '"') {
                Fail(_line, "quote inside unquoted field " + std::to_string(column) +
                                " (quote the whole field and double the quote)");
                return field;
            }
            field.push_back(Peek());
            ++_pos;
        }
        return field;
    }

    std::string ReadQuoted(int column) {
        // An unterminated quote runs to the end of the text, so the error names the line where it
        // was opened.
        const int openLine = _line;
        std::string field;
        ++_pos;  // opening quote
        for (;;) {
            if (AtEnd()) {
                Fail(openLine, "unterminated quoted field " + std::to_string(column));
                return field;
            }
            const char c = Peek();
            if (c == '"') {
                // A doubled quote is data and a single one closes the field: "a ""b""" reads as a
                // "b".
                if (_pos + 1 < _text.size() && _text[_pos + 1] == '"') {
                    field.push_back('"');
                    _pos += 2;
                    continue;
                }
                ++_pos;
                break;
            }
            if (IsLineBreak(c)) {
                ConsumeLineBreak();
                field.push_back('\n');
                continue;
            }
            field.push_back(c);
            ++_pos;
        }
        // Even a space counts as unexpected here, so "a" ,b is rejected.
        if (!AtEnd() && Peek() != ',' && !IsLineBreak(Peek())) {
            Fail(_line, "unexpected text after the closing quote of field " + std::to_string(column));
        }
        return field;
    }

    std::string_view _text;
    std::string_view _source;
    std::size_t _pos = 0;
    int _line = 1;
    std::string _error;
};

}  // namespace

CsvResult CsvReader::Parse(std::string_view text, std::string_view sourceName) {
    // Removed first, or the mark would become part of the first field and hide a quote that opens
    // it.
    if (text.starts_with(kUtf8Bom)) {
        text.remove_prefix(kUtf8Bom.size());
    }
    if (const std::optional<int> badLine = FirstInvalidUtf8Line(text)) {
        CsvResult result;
        result.error = std::string(sourceName) + ":" + std::to_string(*badLine) + ": invalid UTF-8";
        return result;
    }
    return Parser(text, sourceName).Run();
}

CsvResult CsvReader::ReadFile(const std::filesystem::path& path) {
    const TextFileResult file = ReadTextFile(path);
    if (!file.Ok()) {
        CsvResult result;
        result.error = path.string() + ": cannot read the file (" + file.error + ")";
        return result;
    }
    CsvResult result = Parse(file.text, path.string());
    // Only success is logged here; an error goes back to the caller in the result.
    if (result.Ok()) {
        log::Debug("CSV " + path.string() + ": " + std::to_string(result.rows.size()) + " records");
    }
    return result;
}

}  // namespace engine
