/*
 * Switches both marker objects off when the component awakes, passing over a marker that is not
 * set.
 */
#include "game/flow/HeroSpawnPoint.h"

#include "engine/core/GameObject.h"

namespace duskveil {

void HeroSpawnPoint::Awake() {
    for (engine::GameObject* marker : {HeroSpawnTransform.Get(), StartLevelCameraTransform.Get()}) {
        if (marker != nullptr) {
            marker->SetActive(false);
        }
    }
}

}  // namespace duskveil
