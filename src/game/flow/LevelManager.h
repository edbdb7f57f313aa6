#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace duskveil {

class LevelsPreset;
class SceneLoader;

// Exchanges the one loaded level scene for another. Lives in the start scene; the level list
// is taken from GameSettings::Current()->LevelsPreset when the component starts (or at the
// first LoadLevel, whichever comes first, since the bootstrap may load a level in the same
// first frame).
class LevelManager : public engine::Component {
  public:
    // Before a level scene is exchanged (the level's entities leave the ECS engine).
    engine::Event<> OnLevelPreLoad;
    // After a level scene is loaded, active and set up by the LoadLevel callback.
    engine::Event<> OnLevelLoaded;

    // The loader that runs the scene operations; when none is set, one on this object is used.
    void SetLoader(SceneLoader* loader);

    // `levelNumber` from 1 (wrapped around by the level list). Raises OnLevelPreLoad, starts the
    // unload of the loaded level and, in the same frame, the load of the new one; when the load
    // has finished: the new scene becomes active, `callback` runs, then OnLevelLoaded. False
    // (logged) when there is no level list or it has no levels. A load asked for while another
    // is still under way replaces it: the earlier scene is unloaded too and its callback dropped,
    // so one level is loaded and set up once.
    bool LoadLevel(int levelNumber, std::function<void()> callback);

    const std::optional<std::string>& loadedSceneName() const { return _loadedSceneName; }
    const LevelsPreset* levelPreset();

  protected:
    void Start() override;
    bool WantsUpdates() const override { return false; }

  private:
    void TakeLevelPreset();
    SceneLoader* Loader();
    void OnLoaded(const std::string& sceneName, const std::function<void()>& callback);
    void DropPendingLoad();

    engine::Ref<SceneLoader> _loader;
    std::optional<std::string> _loadedSceneName;
    std::optional<std::string> _pendingSceneName;
    int _loadGeneration = 0;
    const LevelsPreset* _levelPreset = nullptr;
};

}  // namespace duskveil
