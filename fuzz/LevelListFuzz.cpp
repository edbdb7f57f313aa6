// The level list: a list that loads can be looked up for any level number.
#include "FuzzInput.h"
#include "game/flow/LevelsPreset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    duskveil::fuzz::QuietLog();
    duskveil::LevelsPreset preset;
    const duskveil::LevelsPresetLoadResult result =
        preset.Parse(duskveil::fuzz::Text(data, size), "biomes.json");
    if (result.Ok()) {
        for (int level : {0, 1, 35, -1, 2147483646, -2147483647 - 1}) {
            const auto info = preset.GetLevelInfo(level);
            if (!info || info->levelName.empty()) {
                __builtin_trap();
            }
            (void)preset.GetLevelsNumberInCurrentBiom(level);
        }
    }
    return 0;
}
