#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/gameplay/enemies/EnemyModelID.h"
#include "game/gameplay/enemies/HeroColorId.h"

namespace engine {
class Material;
}

namespace duskveil {

// Which template and material make each dead body.
struct DeadBodySettings {
    std::vector<std::pair<EnemyModelID, std::string>> PathByModelId;
    std::vector<std::pair<HeroColorId, std::shared_ptr<engine::Material>>> MaterialByEnemyColorId;
    std::string HeroDeadBody;

    // The first matching entry; otherwise an error is logged and the first entry is used (null
    // or empty when the list is empty).
    std::shared_ptr<engine::Material> GetEnemyColorMaterial(HeroColorId color) const;
    std::string GetEnemyPrefabPathById(EnemyModelID model) const;

    // The game's bodies: the looks' templates and palette.
    static DeadBodySettings Default();
};

}  // namespace duskveil
