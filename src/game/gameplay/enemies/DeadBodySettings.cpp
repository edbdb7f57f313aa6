/*
 * Looks up a dead body's material by colour and its template path by enemy model. Both tables are
 * lists of pairs searched from the front, so the first of two equal keys wins. Default fills them
 * from the looks' materials and templates.
 */
#include "game/gameplay/enemies/DeadBodySettings.h"

#include "engine/core/Log.h"
#include "game/gameplay/looks/CharacterLooks.h"
#include "game/gameplay/looks/LookTemplates.h"

namespace duskveil {

std::shared_ptr<engine::Material> DeadBodySettings::GetEnemyColorMaterial(HeroColorId color) const {
    for (const auto& [key, material] : MaterialByEnemyColorId) {
        if (key == color) {
            return material;
        }
    }
    engine::log::Error("Not found material color");
    // An unknown colour borrows the first entry's material; only an empty table gives null.
    return MaterialByEnemyColorId.empty() ? nullptr : MaterialByEnemyColorId.front().second;
}

std::string DeadBodySettings::GetEnemyPrefabPathById(EnemyModelID model) const {
    for (const auto& [key, path] : PathByModelId) {
        if (key == model) {
            return path;
        }
    }
    engine::log::Error("Not found prefab path");
    return PathByModelId.empty() ? std::string() : PathByModelId.front().second;
}

DeadBodySettings DeadBodySettings::Default() {
    DeadBodySettings settings;
    for (EnemyModelID model : {EnemyModelID::BIG, EnemyModelID::MEDIUM, EnemyModelID::SMALL}) {
        settings.PathByModelId.emplace_back(model, std::string(DeadBodyTemplatePath(model)));
    }
    for (int i = 0; i < static_cast<int>(kHeroColorIdNames.size()); ++i) {
        // Relies on the HeroColorId values running from 0 without gaps, one for each name.
        const auto color = static_cast<HeroColorId>(i);
        settings.MaterialByEnemyColorId.emplace_back(color, LookMaterial(color));
    }
    settings.HeroDeadBody = std::string(look_paths::kHeroDeadBody);
    return settings;
}

}  // namespace duskveil
