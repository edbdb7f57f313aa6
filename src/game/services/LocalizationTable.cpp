/*
 * Builds the translation table from CSV records and keeps it only if the whole input passes.
 * Parsing text and loading a file both go through FromRecords, which drops the old rows, checks
 * the header, then checks and appends one record after another. Rows are found through a map from
 * key to position, so the row list and the map must change together. Loading a file also demands a
 * row for each text constant and is the step that logs the outcome.
 */
#include "game/services/LocalizationTable.h"

#include <cstdio>
#include <map>
#include <utility>

#include "engine/core/CsvReader.h"
#include "engine/core/Log.h"
#include "game/services/TextId.h"

namespace duskveil {
namespace {

using Row = Duskveil3DLocalizationData;

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string temporaries.
std::string Enclosed(std::string_view text, char mark) {
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back(mark);
    out.append(text);
    out.push_back(mark);
    return out;
}

// Gives the prefix of a message, such as "texts.csv:7: ".
std::string At(std::string_view source, int line) {
    std::string out(source);
    out.append(":").append(std::to_string(line)).append(": ");
    return out;
}

std::string Quoted(std::string_view text) {
    return Enclosed(text, '\'');
}

// Index of `name` among the expected columns, or kFieldCount.
std::size_t ExpectedIndexOf(std::string_view name) {
    for (std::size_t i = 0; i < Row::kFieldCount; ++i) {
        if (Row::kFieldNames[i] == name) {
            return i;
        }
    }
    return Row::kFieldCount;
}

// The header must be the columns in their fixed order: code reads language n from column n + 2,
// so a swapped pair of columns would silently show every text in the wrong language.
std::string CheckHeader(const engine::CsvRow& header, std::string_view source) {
    const std::vector<std::string>& names = header.fields;
    const std::string at = At(source, header.line);
    for (std::size_t i = 0; i < Row::kFieldCount; ++i) {
        const std::string column = "column " + std::to_string(i + 1);
        if (i >= names.size()) {
            return at + "missing column " + Quoted(Row::kFieldNames[i]) + " (" + column + ")";
        }
        if (names[i] == Row::kFieldNames[i]) {
            continue;
        }
        // A known name in the wrong place lands here. So does a column left out in the middle,
        // because the next name moves into its place; "missing column" is reported only when the
        // header ends too early.
        if (ExpectedIndexOf(names[i]) < Row::kFieldCount) {
            return at + column + " is " + Quoted(names[i]) + " but should be " + Quoted(Row::kFieldNames[i]) +
                   " (columns out of order)";
        }
        return at + "unexpected column " + Quoted(names[i]) + " at " + column + ", expected " +
               Quoted(Row::kFieldNames[i]);
    }
    // By now the expected names have all matched, so the field at kFieldCount is the first surplus
    // one.
    if (names.size() > Row::kFieldCount) {
        return at + "extra column " + Quoted(names[Row::kFieldCount]) + " (column " +
               std::to_string(Row::kFieldCount + 1) + "); the table has exactly " +
               std::to_string(Row::kFieldCount) + " columns";
    }
    return {};
}

// What a spreadsheet export slips into a cell that no player should see: a control character (a NUL
// would even cut the text short on screen) or a cell that only looks filled. Line breaks are text.
std::string CellProblem(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The unsigned value keeps UTF-8 bytes above 0x7F from comparing as negative and so below
        // 0x20. Tabs and carriage returns are refused here too.
        if ((byte < 0x20 && c != '\n') || byte == 0x7F) {
            char code[8];
            // "U+%04X" gives six characters for a byte, as in "U+0009", so with the terminator it
            // fits the eight of `code`.
            std::snprintf(code, sizeof code, "U+%04X", byte);
            return std::string("holds the control character ") + code;
        }
    }
    // An empty text would also end up here, so the caller tests for empty cells first.
    if (text.find_first_not_of(" \n\t") == std::string_view::npos) {
        return "holds only blanks";
    }
    return {};
}

// The first problem of a row, or "". Translation cells that are not filled go to `warnings`
// instead, and are emptied, when they may show as "%key%".
std::string CheckRecord(engine::CsvRow& record, std::string_view source, EmptyCells emptyCells,
                        std::vector<std::string>& warnings) {
    const std::string at = At(source, record.line);
    const std::vector<std::string>& fields = record.fields;
    // Built before the field count is known to be right, hence the size test before reading the
    // key.
    const std::string keyNote = fields.size() > 1 ? " (key " + Quoted(fields[1]) + ")" : "";
    // Must come before the loop, which indexes the fields up to kFieldCount without a further
    // check.
    if (fields.size() != Row::kFieldCount) {
        return at + "row has " + std::to_string(fields.size()) + " fields, expected " +
               std::to_string(Row::kFieldCount) + keyNote;
    }
    for (std::size_t i = 0; i < Row::kFieldCount; ++i) {
        const std::string cell = Quoted(Row::kFieldNames[i]) + " cell (column " + std::to_string(i + 1) + ")";
        std::string problem;
        if (fields[i].empty()) {
            problem = at + "empty " + cell + keyNote;
        } else if (std::string content = CellProblem(fields[i]); !content.empty()) {
            problem = at + cell + " " + content + keyNote;
        } else {
            continue;
        }
        // Id and key must be sound in either mode: rows are found by key, and the warning below
        // names the key as what the screen shows.
        const bool translation = i >= Row::kFirstLanguageField;
        if (!translation || emptyCells == EmptyCells::Reject) {
            return problem;
        }
        // A cell with blanks or a control character becomes a truly empty one here, so it is
        // handled like a cell that was never filled. The loop goes on, so one row can add several
        // warnings.
        record.fields[i].clear();
        warnings.push_back(problem + "; it shows as " + Enclosed(fields[1], '%'));
    }
    return {};
}

// Takes the record by value to move its cells out. It relies on CheckRecord having confirmed the
// field count.
Row ToRow(engine::CsvRow record) {
    Row row;
    for (std::size_t i = 0; i < Row::kFieldCount; ++i) {
        row.Field(i) = std::move(record.fields[i]);
    }
    return row;
}

}  // namespace

void Duskveil3DLocalization::AddRow(Duskveil3DLocalizationData row) {
    // The order matters: the size before push_back is the new row's position, and the key must be
    // read before the row is moved away. emplace leaves an existing key alone, which is why the
    // first row wins.
    _indexByKey.emplace(row.key, _rows.size());
    _rows.push_back(std::move(row));
}

const Duskveil3DLocalizationData* Duskveil3DLocalization::Find(std::string_view key) const {
    const auto it = _indexByKey.find(key);
    // The pointer leads into the row vector, so adding a row or loading again can invalidate it.
    return it != _indexByKey.end() ? &_rows[it->second] : nullptr;
}

void Duskveil3DLocalization::Clear() {
    _rows.clear();
    _indexByKey.clear();
}

LocalizationLoadResult Duskveil3DLocalization::Parse(std::string_view csvText, std::string_view sourceName,
                                                     EmptyCells emptyCells) {
    return FromRecords(engine::CsvReader::Parse(csvText, sourceName), sourceName, emptyCells);
}

LocalizationLoadResult Duskveil3DLocalization::FromRecords(engine::CsvResult csv, std::string_view source,
                                                           EmptyCells emptyCells) {
    // Clearing before any check means a failed load does not leave the previous table in place.
    Clear();
    if (!csv.Ok()) {
        return {csv.error, {}};
    }
    if (csv.rows.empty()) {
        return {std::string(source) + ":1: no header row", {}};
    }
    if (std::string error = CheckHeader(csv.rows.front(), source); !error.empty()) {
        return {error, {}};
    }
    // Kept only for the duplicate message, since the table's own index knows positions but not
    // file lines.
    std::map<std::string, int, std::less<>> firstLineOfKey;
    std::vector<std::string> warnings;
    for (std::size_t r = 1; r < csv.rows.size(); ++r) {
        engine::CsvRow& record = csv.rows[r];
        if (std::string error = CheckRecord(record, source, emptyCells, warnings); !error.empty()) {
            // Earlier records are already in the table at this point: if record 5 fails, records 1
            // to 4 must be taken out again.
            Clear();
            return {error, {}};
        }
        // The key is copied into the map here, before the record is moved into the table below.
        const auto [it, isNew] = firstLineOfKey.emplace(record.fields[1], record.line);
        if (!isNew) {
            Clear();
            return {At(source, record.line) + "duplicate key " + Quoted(record.fields[1]) +
                        " (first on line " + std::to_string(it->second) + ")",
                    {}};
        }
        AddRow(ToRow(std::move(record)));
    }
    return {{}, std::move(warnings)};
}

LocalizationLoadResult Duskveil3DLocalization::LoadFile(const std::filesystem::path& path,
                                                        EmptyCells emptyCells) {
    const std::string source = path.string();
    LocalizationLoadResult result = FromRecords(engine::CsvReader::ReadFile(path), source, emptyCells);
    if (result.Ok()) {
        // Code asks for these by constant, so a missing one is a content error, not a
        // "%key%" that someone may notice on screen weeks later.
        for (const TextIdEntry& entry : kTextIds) {
            // Runs only on a table that parsed well. Setting the error makes result.Ok() false, so
            // the branch below logs it and returns before the warnings and the sheet name are
            // handled.
            if (Find(entry.name) == nullptr) {
                Clear();
                result.error = source + ": no row for text key " + Quoted(entry.name);
                break;
            }
        }
    }
    if (!result.Ok()) {
        engine::log::Error("[Localization] " + result.error);
        return result;
    }
    for (const std::string& warning : result.warnings) {
        engine::log::Warning("[Localization] " + warning);
    }
    // The stem of "texts.csv" is "texts".
    SheetName = path.stem().string();
    WorksheetName.clear();
    engine::log::Info("[Localization] " + std::to_string(_rows.size()) + " texts from " + source);
    return result;
}

std::filesystem::path Duskveil3DLocalization::DefaultPath(const std::filesystem::path& contentDir) {
    return contentDir / "localization" / "texts.csv";
}

}  // namespace duskveil
