#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CsvReader.h"
#include "game/services/Duskveil3DLocalizationData.h"

namespace duskveil {

// A loaded table, or the reason it could not be loaded ("<file>:<line>: ..."); with an
// error the table is empty and the game must not start on it. Warnings name what loaded
// but will show badly (an empty cell the game shows as "%key%").
struct LocalizationLoadResult {
    std::string error;
    std::vector<std::string> warnings;

    bool Ok() const { return error.empty(); }
};

// What an empty translation cell is: an error of the table (the content check), or a text
// that shows as "%key%" on screen while the game runs, so one missing translation does not
// keep the game from starting.
enum class EmptyCells { Reject, ShowKey };

// The translation table: one row per text key, one column per language, imported from the
// designers' spreadsheet (content/localization/texts.csv). Loading validates the whole file
// and reports the first problem with the file, line and column or key, never a half table.
class Duskveil3DLocalization {
  public:
    // Name of the spreadsheet the rows came from (the file's stem) and of its worksheet
    // (empty: a CSV export has a single sheet).
    std::string SheetName;
    std::string WorksheetName;

    // Rows in table order.
    const std::vector<Duskveil3DLocalizationData>& dataArray() const { return _rows; }

    // Appends a row; rows added later never shadow an earlier row with the same key.
    void AddRow(Duskveil3DLocalizationData row);

    // The first row whose key equals `key` exactly, or nullptr.
    const Duskveil3DLocalizationData* Find(std::string_view key) const;

    // Reads and validates CSV text: the exact header, 14 fields per row, no duplicate key, no
    // empty id or key, and no empty translation unless `emptyCells` lets them show as "%key%"
    // (each one is then a warning). `sourceName` names the file in errors.
    LocalizationLoadResult Parse(std::string_view csvText, std::string_view sourceName,
                                 EmptyCells emptyCells = EmptyCells::Reject);

    // Parse plus the content check that every TextId constant has a row.
    LocalizationLoadResult LoadFile(const std::filesystem::path& path,
                                    EmptyCells emptyCells = EmptyCells::Reject);

    // The default table of the game under a content folder.
    static std::filesystem::path DefaultPath(const std::filesystem::path& contentDir);

  private:
    LocalizationLoadResult FromRecords(engine::CsvResult csv, std::string_view source, EmptyCells emptyCells);
    void Clear();

    std::vector<Duskveil3DLocalizationData> _rows;
    std::map<std::string, std::size_t, std::less<>> _indexByKey;
};

}  // namespace duskveil
