// The level map parser and the whole-map validator it runs: any text gives a map or errors, never a
// crash, a hang or undefined behaviour.
#include "FuzzInput.h"
#include "game/flow/level_format/LevelMapParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    duskveil::fuzz::QuietLog();
    const duskveil::LevelMapParseResult result =
        duskveil::LevelMapParser::Parse(duskveil::fuzz::Text(data, size), "fuzz.tmj");
    // A map comes with no errors; errors come without a map.
    if (result.map.has_value() == !result.errors.empty()) {
        __builtin_trap();
    }
    return 0;
}
