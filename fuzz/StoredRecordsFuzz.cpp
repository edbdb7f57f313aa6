// The records stored as text in the player's preferences (item progress as JSON): whatever text a
// damaged or edited store holds reads as a record, and a record read back after saving is the
// same record.
#include "FuzzInput.h"
#include "engine/prefs/Preferences.h"
#include "game/data/AbilitySaveData.h"
#include "game/data/DataLoadSave.h"
#include "game/data/KeysData.h"
#include "game/data/WeaponSaveData.h"

namespace {

template <class Record>
void RoundTrip(duskveil::DataLoadSave& store, std::string_view text, auto same) {
    store.SetString("record", text);
    const Record first = store.Loader<Record>("record");
    store.Saver("record", first);
    const Record second = store.Loader<Record>("record");
    if (!same(first, second)) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    duskveil::fuzz::QuietLog();
    static std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenInMemory();
    static duskveil::DataLoadSave store(*prefs);
    const std::string_view text = duskveil::fuzz::Text(data, size);
    RoundTrip<duskveil::WeaponSaveData>(store, text, [](const auto& a, const auto& b) {
        return a.currentPoints == b.currentPoints && a.isClaimed == b.isClaimed;
    });
    RoundTrip<duskveil::AbilitySaveData>(store, text, [](const auto& a, const auto& b) {
        return a.currentPoints == b.currentPoints && a.isClaimed == b.isClaimed;
    });
    RoundTrip<duskveil::KeysData>(store, text,
                                  [](const auto& a, const auto& b) { return a.keysCount == b.keysCount; });
    // The store keeps any text as it is, NUL bytes and broken UTF-8 included.
    store.SetString("raw", text);
    if (prefs->GetString("raw") != text) {
        __builtin_trap();
    }
    return 0;
}
