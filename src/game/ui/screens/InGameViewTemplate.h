#pragma once

#include <string_view>

#include <glm/vec2.hpp>

namespace engine {
class World;
}

namespace duskveil {

class ToolkitBuilder;

// The HUD's templates, drawn from the game's sprite atlas at the reference size 828 x 1792:
// coin and key bars and the restart button up top, the kill dots under them, and the attack
// button at the bottom, right of centre, big enough for a thumb.
struct InGameViewTemplate {
    static constexpr std::string_view ViewPath = "UI/InGameView/InGameView";
    static constexpr std::string_view DotPath = "UI/InGameView/InGameProgressDot";
    // The bottom button's root object; the bot finds the button by this name.
    static constexpr std::string_view AttackButtonName = "AttackButton";
    static constexpr std::string_view RightAttackButtonName = "AttackButtonRight";
    static constexpr glm::vec2 kAttackButtonSize{260.0f, 260.0f};

    static void Register(engine::World& world, const ToolkitBuilder& builder);
};

}  // namespace duskveil
