#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Subsystem.h"

namespace engine {
struct AnimatorController;
class AudioClip;
class World;
}  // namespace engine

namespace duskveil {

// What the level objects share: their animator controllers (content/anim/spikes.json,
// chest.json, cage.json, hostage.json) and the laser's two sounds, made by code. A world
// service with no frame work; a world without it (level checks, tests of the bare format)
// builds the objects without animation or sound.
class LevelObjectAssets : public engine::Subsystem {
  public:
    std::shared_ptr<const engine::AnimatorController> spikes;
    std::shared_ptr<const engine::AnimatorController> chest;
    std::shared_ptr<const engine::AnimatorController> cage;
    std::shared_ptr<const engine::AnimatorController> hostage;
    std::shared_ptr<const engine::AudioClip> laserPrepare;
    std::shared_ptr<const engine::AudioClip> laserWorking;

    // Adds the service to the world (once), reading the controllers from the content folder; a
    // controller that cannot be read is logged and left out.
    static LevelObjectAssets& Register(engine::World& world, const std::filesystem::path& contentDir);
};

}  // namespace duskveil
