#pragma once

#include "engine/physics/PhysicsLayers.h"

namespace duskveil {

// The game's object layers (engine layer numbers 0..15), shared by physics queries, vision
// cones and the level loader. One list so that no two teams pick the same number for different
// things; add new layers at the end.
namespace GameLayers {

inline constexpr int Default = 0;
// The level's shell and partitions (static box colliders).
inline constexpr int Walls = 1;
// Furniture and crates: block walking and sight like walls, but drawn and faced differently.
inline constexpr int Obstacles = 2;
// The hero's body colliders.
inline constexpr int Hero = 3;
// Enemy bodies.
inline constexpr int Enemy = 4;
// Zones that only report contacts (traps, chest and cage zones, attack zones).
inline constexpr int Triggers = 5;
// Enemy bullets and hero projectiles.
inline constexpr int Bullets = 6;
// Dead bodies, which enemies see and report.
inline constexpr int DeadBodies = 7;

// What stops a look or a shot: walls and obstacles.
inline constexpr int SightBlockersMask = engine::LayerBit(Walls) | engine::LayerBit(Obstacles);

}  // namespace GameLayers
}  // namespace duskveil
