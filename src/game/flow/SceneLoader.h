#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace duskveil {

// Runs the asynchronous scene operations as per-frame routines. No state of its own.
//   Load: the load starts at once; each frame it is tested, and `onFinished` runs in the frame
//   after the one in which it was first seen done.
//   Unload: a scene that is not loaded finishes at once (in this call). Otherwise the unload
//   starts; each frame from the next it is tested, and `onFinished` runs in the frame it is
//   seen done.
class SceneLoader : public engine::Component {
  public:
    void LoadSceneAdditive(const std::string& sceneName, std::function<void()> onFinished);
    void UnloadScene(const std::string& sceneName, std::function<void()> onFinished);

  protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace duskveil
