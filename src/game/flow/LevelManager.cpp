#include "game/flow/LevelManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/data/GameSettings.h"
#include "game/flow/LevelsPreset.h"
#include "game/flow/SceneLoader.h"

namespace duskveil {

void LevelManager::SetLoader(SceneLoader* loader) {
    _loader = loader;
}

void LevelManager::Start() {
    TakeLevelPreset();
}

void LevelManager::TakeLevelPreset() {
    if (_levelPreset != nullptr) {
        return;
    }
    if (GameSettings* settings = GameSettings::Current()) {
        _levelPreset = settings->LevelsPreset;
    }
}

const LevelsPreset* LevelManager::levelPreset() {
    TakeLevelPreset();
    return _levelPreset;
}

SceneLoader* LevelManager::Loader() {
    if (_loader.Get() == nullptr) {
        SceneLoader* own = gameObject().GetComponent<SceneLoader>();
        _loader = own != nullptr ? own : &gameObject().AddComponent<SceneLoader>();
    }
    return _loader.Get();
}

bool LevelManager::LoadLevel(int levelNumber, std::function<void()> callback) {
    const LevelsPreset* preset = levelPreset();
    if (preset == nullptr) {
        engine::log::Error("[Level] No level list; level " + std::to_string(levelNumber) +
                           " cannot be loaded.");
        return false;
    }
    const std::optional<LevelInfo> info = preset->GetLevelInfo(levelNumber - 1);
    if (!info) {
        return false;
    }
    const std::string sceneName = info->levelName;
    OnLevelPreLoad.Raise();

    DropPendingLoad();
    SceneLoader* loader = Loader();
    // Nothing waits for the unload: the new level loads in the same frame.
    loader->UnloadScene(_loadedSceneName.value_or(std::string()), nullptr);
    _pendingSceneName = sceneName;
    const int generation = ++_loadGeneration;
    engine::Ref<LevelManager> self(this);
    loader->LoadSceneAdditive(sceneName, [self, sceneName, generation, callback = std::move(callback)] {
        LevelManager* manager = self.Get();
        if (manager != nullptr && manager->_loadGeneration == generation) {
            manager->OnLoaded(sceneName, callback);
        }
    });
    return true;
}

// The scene of a load still under way goes as well (its unload is queued after its load, so it
// goes whether or not it has been built yet); its completion is ignored by its generation.
void LevelManager::DropPendingLoad() {
    if (!_pendingSceneName) {
        return;
    }
    world().UnloadSceneAsync(*_pendingSceneName);
    _pendingSceneName.reset();
}

void LevelManager::OnLoaded(const std::string& sceneName, const std::function<void()>& callback) {
    _pendingSceneName.reset();
    _loadedSceneName = sceneName;
    if (engine::Scene* scene = world().GetScene(sceneName)) {
        world().SetActiveScene(*scene);
    }
    // The game controller sets the level up before its entities join the engine.
    if (callback) {
        callback();
    }
    OnLevelLoaded.Raise();
}

}  // namespace duskveil
