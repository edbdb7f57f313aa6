// The translation table: any text gives a table or an error; a loaded table answers every key it
// holds in every language with a cell that is filled (for the content check), or with a cell that
// is filled or empty (for the running game).
#include "FuzzInput.h"
#include "game/services/LanguageId.h"
#include "game/services/LocalizationTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    duskveil::fuzz::QuietLog();
    duskveil::Duskveil3DLocalization table;
    const duskveil::LocalizationLoadResult result =
        table.Parse(duskveil::fuzz::Text(data, size), "texts.csv");
    if (!result.Ok() && !table.dataArray().empty()) {
        __builtin_trap();
    }
    for (const duskveil::Duskveil3DLocalizationData& row : table.dataArray()) {
        if (table.Find(row.key) == nullptr) {
            __builtin_trap();
        }
        for (int n = 0; n < 12; ++n) {
            if (row.Text(static_cast<duskveil::LanguageId>(n)).empty()) {
                __builtin_trap();
            }
        }
    }
    // While the game runs an unfilled translation shows as "%key%": its cell is left empty, and no
    // cell that reaches the screen holds a control character.
    const duskveil::LocalizationLoadResult running =
        table.Parse(duskveil::fuzz::Text(data, size), "texts.csv", duskveil::EmptyCells::ShowKey);
    if (!running.Ok() && !table.dataArray().empty()) {
        __builtin_trap();
    }
    for (const duskveil::Duskveil3DLocalizationData& row : table.dataArray()) {
        for (int n = 0; n < 12; ++n) {
            for (const char c : row.Text(static_cast<duskveil::LanguageId>(n))) {
                if ((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7F) {
                    __builtin_trap();
                }
            }
        }
    }
    return 0;
}
