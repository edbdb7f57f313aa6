// The remote-configuration catalogue (content/remote/config-items.json).
#include "CatalogueFuzz.h"
#include "game/services/RemoteConfigContent.h"

// The loader gets a real path, so opening and reading the file are exercised along with the
// parsing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return duskveil::fuzz::FuzzCatalogue(data, size, [](const std::filesystem::path& file) {
        return duskveil::RemoteConfigContent::Load(file);
    });
}
