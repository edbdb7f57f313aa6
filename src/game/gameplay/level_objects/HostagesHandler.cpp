/*
 * Keeps the hero's key count in two copies, the stored one and the working one, and builds the
 * line of freed hostages. Loading sets both copies, play changes only the working one, and saving
 * copies it back to the store. Changes of the working count pass through SetWorkingCount, which
 * announces them to listeners.
 */
#include "game/gameplay/level_objects/HostagesHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/flow/LevelsPreset.h"
#include "game/gameplay/hero/HeroBuilder.h"
#include "game/gameplay/level_objects/HostageController.h"

namespace duskveil {

namespace {

// Null when there is no game data; loading then falls back to a default KeysData, and saving skips
// the write.
DataLoadSave* Store() {
    GameData* data = GameData::IsCreated() ? GameData::Current() : nullptr;
    return data != nullptr ? &data->Store() : nullptr;
}

}  // namespace

void HostagesHandler::Awake() {
    LoadKeysData();
}

// ---- keys -----------------------------------------------------------------------------------

void HostagesHandler::LoadKeysData() {
    const DataLoadSave* store = Store();
    const KeysData stored = store != nullptr ? store->Loader<KeysData>(keysPrefsString) : KeysData{};
    keysData = stored;
    tempKeysData = stored;
    OnKeyCountChanged.Raise(tempKeysData->keysCount);
}

// Reads as zero until the first load or change has filled the working copy.
int HostagesHandler::GetKeysCount() const {
    return tempKeysData ? tempKeysData->keysCount : 0;
}

void HostagesHandler::SetWorkingCount(int count) {
    if (!tempKeysData) {
        tempKeysData = KeysData{};
    }
    tempKeysData->keysCount = count;
    OnKeyCountChanged.Raise(count);
}

void HostagesHandler::AddKey() {
    SetWorkingCount(GetKeysCount() + 1);
}

void HostagesHandler::SaveKeysDataOnLevelCompleted() {
    GameData* data = GameData::IsCreated() ? GameData::Current() : nullptr;
    const GameSettings* settings = GameSettings::Current();
    const LevelsPreset* preset = settings != nullptr ? settings->LevelsPreset : nullptr;
    if (data != nullptr && preset != nullptr) {
        // The stored level has already moved past the one just completed.
        const int completed = data->UserGameProgressData.PrefsCurrentLevel() - 2;
        // A stored level of 7 gives index 5; a stored level below 2 gives a negative index, which
        // skips the lookup and leaves the count alone.
        const std::optional<LevelInfo> info = completed >= 0 ? preset->GetLevelInfo(completed) : std::nullopt;
        // The index within the biome counts from zero, so in a biome of five levels index 4 gives
        // 4 + 1 == 5 and the keys are emptied.
        if (info && info->levelIndexInBiom + 1 == preset->GetLevelsNumberInCurrentBiom(completed)) {
            SetWorkingCount(0);
        }
    }
    // Runs on every path, so without game data or a preset the count is saved unemptied.
    SaveKeysData();
}

void HostagesHandler::SaveKeysData() {
    keysData = KeysData{GetKeysCount()};
    if (DataLoadSave* store = Store()) {
        store->Saver(keysPrefsString, *keysData);
    }
}

// ---- hostages -------------------------------------------------------------------------------

void HostagesHandler::SetHostageFree(HostageController& hostage) {
    if (!hostages.empty()) {
        // Destroyed hostages must go first, because the last entry is dereferenced below.
        ClearEmptyHostages();
    }
    engine::GameObject* target = nullptr;
    if (!hostages.empty()) {
        // Chosen before this hostage joins the list; otherwise it would become its own target.
        target = &hostages.back()->gameObject();
    } else {
        target = world().FindWithTag(kHeroTag);
    }
    hostage.isFree = true;
    hostage.targetToFollow = target;
    // Clamped at zero: 2 keys become 1, and 0 stays 0, though listeners are told either way.
    SetWorkingCount(std::max(0, GetKeysCount() - 1));
    hostages.emplace_back(&hostage);
}

void HostagesHandler::ClearEmptyHostages() {
    // Going backwards, an erase shifts only entries already checked, so none is skipped.
    for (std::size_t i = hostages.size(); i-- > 0;) {
        if (hostages[i].Get() == nullptr) {
            hostages.erase(hostages.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace duskveil
