#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>

#include "game/flow/level_format/ConeSpec.h"
#include "game/flow/level_format/ObjectId.h"
#include "game/gameplay/enemies/EnemyModelID.h"
#include "game/gameplay/enemies/EnemySkinId.h"
#include "game/gameplay/enemies/EnemyWeapons.h"
#include "game/gameplay/enemies/HeroColorId.h"

namespace duskveil {

// One enemy as the level authors it. Defaults are the game's defaults for a property the map
// leaves out.
struct EnemySpec {
    ObjectId id = 0;
    std::string name;
    glm::vec3 position{0.0f};
    float yaw = 0.0f;

    bool usesWeapon = false;
    EnemyWeapons currentWeaponType = EnemyWeapons::Ak47;
    EnemyModelID modelId = EnemyModelID::MEDIUM;
    HeroColorId colorId = HeroColorId::BLUE;
    EnemySkinId skinId = EnemySkinId::NORMAL;

    float attackCooldown = 2.0f;
    // Required for an unarmed enemy; unused by an armed one.
    float timeoutAfterView = 0.0f;
    float timeoutAfterAttack = 5.0f;
    float timeSpectateDeadBody = 4.0f;
    float fearCooldown = 15.0f;

    int maxHealth = 1;

    ConeSpec cone;
    // The optional second cone (often a short all-round sense that is not drawn).
    std::optional<ConeSpec> secondCone;
    // Cone colour while alerted.
    glm::vec4 redZoneActiveColor{1.0f, 0.2f, 0.2f, 0.5f};

    // Head of the enemy's chain; always an action of the same map.
    ObjectId firstAction = 0;
    // Text key of the name shown over his head (empty: no name), a row of the translation table.
    std::string label;
};

}  // namespace duskveil
