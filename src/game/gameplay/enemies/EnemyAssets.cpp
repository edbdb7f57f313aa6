/*
 * Reads the enemies' shared animator controller from the content folder; a failed load is logged,
 * and the loader's controller pointer is returned either way.
 */
#include "game/gameplay/enemies/EnemyAssets.h"

#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/Log.h"

namespace duskveil {

std::shared_ptr<const engine::AnimatorController> EnemyAssets::LoadController(
    const std::filesystem::path& contentDir) {
    auto loaded = engine::AnimatorControllerLoader::LoadFile(contentDir / kAnimControllerFile);
    if (!loaded.Ok()) {
        engine::log::Error("[Enemy] " + loaded.error);
    }
    return loaded.controller;
}

}  // namespace duskveil
