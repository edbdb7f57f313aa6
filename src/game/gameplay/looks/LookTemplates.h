#pragma once

#include <string_view>

#include "game/gameplay/enemies/EnemyModelID.h"
#include "game/gameplay/enemies/HeroColorId.h"

namespace engine {
class World;
}

namespace duskveil {

class HeroSkinsSettings;

// Resource paths of the templates the looks provide.
namespace look_paths {
inline constexpr std::string_view kDeadBodyBig = "DeadBodies/EnemyDeadBody_BIG";
inline constexpr std::string_view kDeadBodyMedium = "DeadBodies/EnemyDeadBody_MEDIUM";
inline constexpr std::string_view kDeadBodySmall = "DeadBodies/EnemyDeadBody_SMALL";
inline constexpr std::string_view kHeroDeadBody = "DeadBodies/HeroDeadBody";
inline constexpr std::string_view kQuestionSign = "Signs/QuestionSign";
inline constexpr std::string_view kAttentionSign = "Signs/AttentionSign";
inline constexpr std::string_view kFearSign = "Signs/FearParticles";
inline constexpr std::string_view kConfetti = "Effects/Confetti";
inline constexpr std::string_view kFeetDust = "Effects/FeetDust";
// "Effects/Blood_" + colour name, e.g. "Effects/Blood_RED".
inline constexpr std::string_view kBloodPrefix = "Effects/Blood_";
}  // namespace look_paths

std::string_view DeadBodyTemplatePath(EnemyModelID model);

// Registers the dead bodies (in MEDIUM colour CYAN, skin NORMAL, re-dressed
// when used; the hero's with every skin of `skins`), the signs, the blood of
// every colour, confetti and feet dust.
void RegisterLookTemplates(engine::World& world, const HeroSkinsSettings* skins = nullptr);

}  // namespace duskveil
