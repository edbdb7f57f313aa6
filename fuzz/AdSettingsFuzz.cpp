// The rewarded videos' settings (content/data/ad-settings.json).
#include "CatalogueFuzz.h"
#include "game/services/AdSettingsContent.h"

// FuzzCatalogue puts the input in an in-memory file, passes its path to this lambda and checks the
// result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return duskveil::fuzz::FuzzCatalogue(data, size, [](const std::filesystem::path& file) {
        return duskveil::AdSettingsContent::Load(file);
    });
}
