// The translation table: any text gives a table or an error; a loaded table answers every key it
// holds in every language with a cell that is filled.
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
    return 0;
}
