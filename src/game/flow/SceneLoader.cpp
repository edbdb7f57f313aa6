#include "game/flow/SceneLoader.h"

#include <memory>

#include "engine/core/World.h"

namespace duskveil {

void SceneLoader::LoadSceneAdditive(const std::string& sceneName, std::function<void()> onFinished) {
    std::shared_ptr<engine::AsyncOperation> op = world().LoadSceneAsync(sceneName);
    // Completion is reported one frame after it is first seen, so that the new scene's objects
    // have had their first frame (Start) before anyone sets them up.
    auto seenDone = std::make_shared<bool>(false);
    world().scheduler().StartRoutine(
        [op, seenDone, done = std::move(onFinished)] {
            if (*seenDone) {
                if (done) {
                    done();
                }
                return true;
            }
            *seenDone = op->isDone;
            return false;
        },
        this);
}

void SceneLoader::UnloadScene(const std::string& sceneName, std::function<void()> onFinished) {
    if (!world().IsSceneLoaded(sceneName)) {
        if (onFinished) {
            onFinished();
        }
        return;
    }
    std::shared_ptr<engine::AsyncOperation> op = world().UnloadSceneAsync(sceneName);
    world().scheduler().StartRoutine(
        [op, done = std::move(onFinished)] {
            if (!op->isDone) {
                return false;
            }
            if (done) {
                done();
            }
            return true;
        },
        this);
}

}  // namespace duskveil
