#include "game/flow/BaseLevel.h"

#include "engine/core/GameObject.h"

namespace duskveil {
namespace {

void Hide(engine::GameObject* marker) {
    if (marker != nullptr) {
        marker->SetActive(false);
    }
}

engine::Transform* TransformOf(engine::GameObject* marker) {
    return marker == nullptr ? nullptr : &marker->transform();
}

}  // namespace

engine::Transform* BaseLevel::HeroSpawnTransform() const {
    return TransformOf(_heroSpawn.Get());
}

engine::Transform* BaseLevel::StartLevelCameraTransform() const {
    return TransformOf(_startCamera.Get());
}

// Markers set after creation are hidden at once, like those present when it was created.
void BaseLevel::SetHeroSpawnTransform(engine::GameObject* marker) {
    _heroSpawn = marker;
    Hide(marker);
}

void BaseLevel::SetStartLevelCameraTransform(engine::GameObject* marker) {
    _startCamera = marker;
    Hide(marker);
}

void BaseLevel::Awake() {
    Hide(_heroSpawn.Get());
    Hide(_startCamera.Get());
}

}  // namespace duskveil
