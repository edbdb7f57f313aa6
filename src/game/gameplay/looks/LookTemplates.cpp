/*
 * Registers a builder function under a path for each ready-made look, so that other code can ask
 * the world's resources for it by name. Registering builds nothing itself; the functions run later
 * on a root they are given, and therefore carry what they need in their captures.
 */
#include "game/gameplay/looks/LookTemplates.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/HeroSkinsSettings.h"
#include "game/gameplay/looks/CharacterLooks.h"
#include "game/gameplay/looks/LookEffects.h"

namespace duskveil {

std::string_view DeadBodyTemplatePath(EnemyModelID model) {
    switch (model) {
        case EnemyModelID::BIG:
            return look_paths::kDeadBodyBig;
        case EnemyModelID::MEDIUM:
            return look_paths::kDeadBodyMedium;
        case EnemyModelID::SMALL:
            return look_paths::kDeadBodySmall;
    }
    // A value outside the enum falls back to the medium body, so the path is never empty.
    return look_paths::kDeadBodyMedium;
}

void RegisterLookTemplates(engine::World& world, const HeroSkinsSettings* skins) {
    engine::Resources& resources = world.resources();
    for (EnemyModelID model : {EnemyModelID::BIG, EnemyModelID::MEDIUM, EnemyModelID::SMALL}) {
        // The model is captured by value because the function outlives this loop and its variable.
        resources.Register(std::string(DeadBodyTemplatePath(model)), [model](engine::GameObject& root) {
            BuildDeadBodyLook(root, model, HeroColorId::CYAN, EnemySkinId::NORMAL);
        });
    }
    // The template keeps its own copy of the catalogue: it is built whenever the cache fills.
    std::shared_ptr<const HeroSkinsSettings> heroSkins =
        skins != nullptr ? std::make_shared<const HeroSkinsSettings>(*skins) : nullptr;
    // The captured shared pointer keeps the copy alive as long as the function exists, even after
    // the caller's skins are gone. Without skins it is null, and null is passed on.
    resources.Register(std::string(look_paths::kHeroDeadBody), [heroSkins](engine::GameObject& root) {
        BuildHeroDeadBodyLook(root, heroSkins.get());
    });
    resources.Register(std::string(look_paths::kQuestionSign),
                       [](engine::GameObject& root) { BuildSign(root, SignKind::QUESTION); });
    resources.Register(std::string(look_paths::kAttentionSign),
                       [](engine::GameObject& root) { BuildSign(root, SignKind::ATTENTION); });
    resources.Register(std::string(look_paths::kFearSign),
                       [](engine::GameObject& root) { BuildSign(root, SignKind::FEAR); });
    resources.Register(std::string(look_paths::kConfetti),
                       [](engine::GameObject& root) { BuildConfettiEffect(root); });
    resources.Register(std::string(look_paths::kFeetDust),
                       [](engine::GameObject& root) { BuildFeetDustEffect(root); });
    // The index serves as both the colour's value and its place in the name table, so the enum
    // must count up from 0 in the table's order. The name completes the path, as in
    // Effects/Blood_RED.
    for (std::size_t i = 0; i < kHeroColorIdNames.size(); ++i) {
        const auto color = static_cast<HeroColorId>(i);
        resources.Register(std::string(look_paths::kBloodPrefix) + std::string(kHeroColorIdNames[i]),
                           [color](engine::GameObject& root) { BuildBloodEffect(root, color); });
    }
}

}  // namespace duskveil
