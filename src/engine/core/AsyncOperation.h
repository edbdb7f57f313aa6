#pragma once

#include <string>

namespace engine {

// Progress of a scene load or unload; isDone turns true in the frame the
// operation completes. failed is set (with isDone) when it could not run.
struct AsyncOperation {
    std::string sceneName;
    bool isDone = false;
    bool failed = false;
};

}  // namespace engine
