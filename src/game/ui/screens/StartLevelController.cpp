/*
 * Passes the level number, the progress and the world icons on to the start screen's view. The
 * setters return the controller so calls can be chained, and they keep no copy: a value set while
 * the view or its progress strip is missing is dropped. Show works out the two world icons from
 * the saved level before the base class shows the screen.
 */
#include "game/ui/screens/StartLevelController.h"

#include <algorithm>

#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/flow/LevelsPreset.h"
#include "game/ui/screens/LobbyLevelProgressView.h"

namespace duskveil {

namespace {

// Folds a missing view and a view without a strip into one null, so callers need a single check.
LobbyLevelProgressView* Strip(StartLevelView* view) {
    return view != nullptr ? view->progress.Get() : nullptr;
}

}  // namespace

StartLevelController& StartLevelController::Show() {
    // A repeated call while visible neither refreshes the icons nor shows the screen again.
    if (!_isVisible) {
        UpdateWorldIcons();
        ScreenController::Show();
    }
    return *this;
}

StartLevelController& StartLevelController::Hide() {
    ScreenController::Hide();
    return *this;
}

StartLevelController& StartLevelController::SetLevel(int aLevel) {
    if (StartLevelView* view = View()) {
        view->SetLevel(aLevel);
    }
    return *this;
}

StartLevelController& StartLevelController::SetProgress(int aCurrent) {
    if (LobbyLevelProgressView* strip = Strip(View())) {
        strip->SetValue(aCurrent);
    }
    return *this;
}

StartLevelController& StartLevelController::SetProgressTotal(int aTotal) {
    if (LobbyLevelProgressView* strip = Strip(View())) {
        strip->SetTotal(aTotal);
    }
    return *this;
}

StartLevelController& StartLevelController::SetCurrentWorld(const std::string& aIconName) {
    if (LobbyLevelProgressView* strip = Strip(View())) {
        strip->SetCurrentWorld(aIconName);
    }
    return *this;
}

StartLevelController& StartLevelController::SetNextWorld(const std::string& aIconName) {
    if (LobbyLevelProgressView* strip = Strip(View())) {
        strip->SetNextWorld(aIconName);
    }
    return *this;
}

void StartLevelController::UpdateWorldIcons() {
    const GameSettings* settings = GameSettings::Current();
    const LevelsPreset* preset = settings != nullptr ? settings->LevelsPreset : nullptr;
    GameData* data = GameData::IsCreated() ? GameData::Current() : nullptr;
    // The empty check also protects the modulo below from dividing by zero. Each early return
    // leaves the icons as they were.
    if (preset == nullptr || data == nullptr || preset->bioms.empty()) {
        return;
    }
    // Saved levels count from 1 and the preset from 0, so a saved 0 is raised to 1 and looks up
    // index 0.
    const int level = std::max(1, data->UserGameProgressData.PrefsCurrentLevel());
    const std::optional<LevelInfo> info = preset->GetLevelInfo(level - 1);
    if (!info || info->biomIndex < 0) {
        return;
    }
    const std::size_t count = preset->bioms.size();
    const auto current = static_cast<std::size_t>(info->biomIndex);
    SetCurrentWorld(preset->bioms[current].spriteName);
    // Wraps after the last entry: with 3 bioms, index 2 gives (2 + 1) % 3 = 0. With a single one,
    // both icons are the same.
    SetNextWorld(preset->bioms[(current + 1) % count].spriteName);
}

}  // namespace duskveil
