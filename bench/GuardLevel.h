#pragma once

// The level the frame benchmarks play: a square room of scattered walls with guards standing
// watch in its outer part, and an open middle where the hero walks in circles out of every
// guard's sight, so a run is the same steady play frame after frame. The room grows with the
// number of guards (the same density), so the cost per guard can be compared across sizes.

#include <cmath>
#include <random>

#include "game/flow/level_format/LevelMap.h"

namespace bench {

inline constexpr float kGuardLevelFrame = 1.0f / 60.0f;
// The hero's walk stays inside this; no wall stands in it and no guard sees into it.
inline constexpr float kOpenMiddle = 8.0f;

inline duskveil::LevelMap GuardLevel(int guards) {
    using namespace duskveil;
    LevelMap map;
    map.fileName = "bench guard level";
    const float half = 20.0f * std::sqrt(static_cast<float>(guards) / 40.0f);
    map.width = map.height = static_cast<int>(2.0f * half);
    ObjectId id = 1;
    map.floors.push_back({id++, "Floor", glm::vec3(0.0f), glm::vec2(2.0f * half), 0.0f});
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> place(-half, half);
    std::uniform_real_distribution<float> length(0.5f, 5.0f);
    std::uniform_real_distribution<float> yaw(0.0f, 360.0f);
    const auto outside = [](float x, float z, float radius) { return x * x + z * z > radius * radius; };
    const int walls = guards * 3;
    while (static_cast<int>(map.walls.size()) < walls) {
        const float x = place(rng);
        const float z = place(rng);
        const float size = length(rng);
        const float turn = yaw(rng);
        if (outside(x, z, kOpenMiddle + 2.5f)) {
            map.walls.push_back({id++, "Wall", {x, 0.0f, z}, {size, 0.3f}, turn, 2.5f});
        }
    }
    map.heroSpawn = {id++, glm::vec3(0.0f), 0.0f};
    while (static_cast<int>(map.enemies.size()) < guards) {
        const float x = place(rng);
        const float z = place(rng);
        const float facing = yaw(rng);
        if (!outside(x, z, kOpenMiddle + 6.0f)) {
            continue;
        }
        ActionSpec stand;
        stand.id = id++;
        stand.name = "Stand";
        stand.type = ActionType::STAND;
        stand.position = {x, 0.0f, z};
        stand.duration = 3.0f;
        EnemySpec guard;
        guard.id = id++;
        guard.name = "Guard " + std::to_string(map.enemies.size() + 1);
        guard.position = {x, 0.0f, z};
        guard.yaw = facing;
        guard.usesWeapon = map.enemies.size() % 2 == 0;
        guard.timeoutAfterView = 2.0f;
        guard.cone = {4.0f, 90.0f, 0.5f, glm::vec4(1.0f, 1.0f, 1.0f, 0.35f), true};
        guard.secondCone = ConeSpec{1.2f, 360.0f, 0.2f, glm::vec4(1.0f), false};
        guard.firstAction = stand.id;
        stand.enemy = guard.id;
        map.actions.push_back(stand);
        map.enemies.push_back(guard);
    }
    return map;
}

// Where the hero is on its walk at a frame: a circle of radius 3 in the open middle, once
// round every 20 s.
inline glm::vec3 HeroWalk(int frame) {
    const float t = static_cast<float>(frame) * kGuardLevelFrame * 0.3f;
    return {3.0f * std::cos(t), 0.0f, 3.0f * std::sin(t)};
}

}  // namespace bench
