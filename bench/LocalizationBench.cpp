#include <benchmark/benchmark.h>

#include "game/services/LocalizationTable.h"
#include "game/services/TextLoader.h"

namespace {

// Loading the table is on the start-up path before the first frame; keep it well under 50 ms.
void BM_LoadShippedTextTable(benchmark::State& state) {
    const auto path = duskveil::Duskveil3DLocalization::DefaultPath(DUSKVEIL_CONTENT_DIR);
    for (auto _ : state) {
        duskveil::Duskveil3DLocalization table;
        const duskveil::LocalizationLoadResult result = table.LoadFile(path);
        if (!result.Ok()) {
            state.SkipWithError(result.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(table.dataArray().data());
    }
}
BENCHMARK(BM_LoadShippedTextTable)->Unit(benchmark::kMillisecond);

// Views look texts up when they are built; a whole screen asks for a handful.
void BM_GetText(benchmark::State& state) {
    duskveil::Duskveil3DLocalization table;
    if (!table.LoadFile(duskveil::Duskveil3DLocalization::DefaultPath(DUSKVEIL_CONTENT_DIR)).Ok()) {
        state.SkipWithError("text table did not load");
        return;
    }
    duskveil::TextLoader loader(std::move(table));
    loader.SetLanguage(duskveil::LanguageId::Japanese);
    for (auto _ : state) {
        benchmark::DoNotOptimize(loader.Get(duskveil::TextId::NotAllHostagesSaved));
    }
}
BENCHMARK(BM_GetText);

}  // namespace
