#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/data/KeysData.h"

namespace duskveil {

class HostageController;

using KeyCountChanging = engine::Event<int>;

// On the hero's object: the keys the hero holds and the hostages freed in this level.
//
// Keys are counted in a working copy for the attempt being played; it is read back from the
// store when play starts (so keys gained in a failed or abandoned attempt are lost) and written
// back only when a level is completed, emptied after the last level of a biome.
//
// Freed hostages form a file: each new one follows the hostage freed before it, the first one
// follows the hero. The list is emptied when play starts, so after a level its length is the
// number of hostages freed in that level.
class HostagesHandler : public engine::Component {
  public:
    // Raised with the working count after every change and every load.
    KeyCountChanging OnKeyCountChanged;

    // ---- keys ---------------------------------------------------------------------------
    // Reads "keys" into both counts; called when created and when play starts.
    void LoadKeysData();
    int GetKeysCount() const;
    void AddKey();
    // On LevelCompleted, after the level number has advanced: the last level of its biome
    // empties the count; then SaveKeysData.
    void SaveKeysDataOnLevelCompleted();
    // Writes the working count to "keys".
    void SaveKeysData();

    // ---- hostages -----------------------------------------------------------------------
    // Frees a hostage to follow the end of the file; spends a key when one is held (a hostage
    // freed for a video with no key in hand costs nothing).
    void SetHostageFree(HostageController& hostage);
    // Drops entries whose hostage has been destroyed, from the end of the list to its start.
    void ClearEmptyHostages();
    int GetSavedHostagesCount() const { return static_cast<int>(hostages.size()); }
    void ResetHostages() { hostages.clear(); }

    std::vector<engine::Ref<HostageController>> hostages;
    const std::string keysPrefsString = "keys";

  protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }

  private:
    void SetWorkingCount(int count);

    std::optional<KeysData> keysData;
    std::optional<KeysData> tempKeysData;
};

}  // namespace duskveil
