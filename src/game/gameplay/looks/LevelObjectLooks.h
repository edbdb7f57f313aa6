#pragma once

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace duskveil {

// The drawings of the level objects, built from the looks' primitive shapes. Each builder puts
// its parts under `root` (the object's own frame: +z its front, y up from the floor) and hands
// back the parts the object's components move. Drawing only: colliders and behaviour are the
// level objects' own.

struct LaserLook {
    // The beam, built inactive; the laser switches it.
    engine::GameObject* beam = nullptr;
    // Sparks at both emitters, the warning before the beam.
    engine::ParticleSystem* sparksA = nullptr;
    engine::ParticleSystem* sparksB = nullptr;
};
// Two emitter posts `length` apart along the local x axis, the dim stripe of the beam's path on
// the floor between them, and the beam itself at waist height.
LaserLook BuildLaserLook(engine::GameObject& root, float length, float thickness);
inline constexpr float kLaserBeamHeight = 0.55f;

// A steel plate of `size` with holes; the blades under `blades` stand in rows, their tips at
// the plate when the blades group rests at y = kSpikesDown.
void BuildSpikesPlateLook(engine::GameObject& root, glm::vec2 size);
void BuildSpikesBladesLook(engine::GameObject& blades, glm::vec2 size);
inline constexpr float kSpikesDown = -0.5f;

// A dark pit with a striped rim.
void BuildKillVolumeLook(engine::GameObject& root, glm::vec2 size);

// A golden key, upright, about 0.45 long.
void BuildKeyLook(engine::GameObject& root);
// The white bubble with a key in it that floats over a closed cage.
void BuildKeyBubbleLook(engine::GameObject& root);

// A chest; the lid is built under `lid`, a pivot at the back edge of the top that turns open
// about its x axis.
void BuildChestLook(engine::GameObject& root, engine::GameObject& lid);

// The cage's floor and roof under `root`, its bars under `bars` (which lift to open it).
void BuildCageLook(engine::GameObject& root, engine::GameObject& bars);

// The cardboard box the hero hides in.
void BuildHideBoxLook(engine::GameObject& root);

// The chevron on the floor under the hero that points to the nearest guard (along +z).
void BuildPointerLook(engine::GameObject& root);
// The arrow over the hero's head; it points along its local -z.
void BuildDirectionArrowLook(engine::GameObject& root);
// The red target ring at a guard's feet when the hero would strike him now.
void BuildAimIconLook(engine::GameObject& root);

}  // namespace duskveil
