// The analytics settings (content/analytics/analytics.json): the collector's address and key among them.
#include "CatalogueFuzz.h"
#include "game/services/AnalyticsSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return duskveil::fuzz::FuzzCatalogue(data, size, [](const std::filesystem::path& file) {
        return duskveil::AnalyticsSettings::Load(file);
    });
}
