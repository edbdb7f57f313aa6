// The worlds' palettes (content/levels/palettes.json): an error names the file and leaves no
// palette behind.
#include "FuzzInput.h"
#include "game/flow/WorldPalettes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    duskveil::fuzz::QuietLog();
    const std::filesystem::path file = duskveil::fuzz::AsFile(data, size);
    duskveil::WorldPalettes palettes;
    const std::string error = palettes.LoadFile(file);
    if (!error.empty() && (!palettes.palettes.empty() || error.find(file.string()) == std::string::npos)) {
        __builtin_trap();
    }
    return 0;
}
