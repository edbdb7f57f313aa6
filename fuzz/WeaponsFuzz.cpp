// The weapons catalogue (content/data).
#include "CatalogueFuzz.h"
#include "game/data/PlayerDataContent.h"

// LoadWeapons' result has to offer Ok() and an error string, because FuzzCatalogue compares the
// two.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return duskveil::fuzz::FuzzCatalogue(data, size, [](const std::filesystem::path& file) {
        return duskveil::PlayerDataContent::LoadWeapons(file);
    });
}
