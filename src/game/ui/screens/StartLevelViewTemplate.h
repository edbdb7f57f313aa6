#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace duskveil {

class ToolkitBuilder;

// The level-start screen's templates, at the reference size 828 x 1792: under the HUD's coin
// and key bars, the level label and, below it, the world's strip of level dots between the
// current and the next world's pictures.
struct StartLevelViewTemplate {
    static constexpr std::string_view ViewPath = "UI/StartLevelView/StartLevelView";
    static constexpr std::string_view DotPath = "UI/StartLevelView/LevelDot";

    static void Register(engine::World& world, const ToolkitBuilder& builder);
};

}  // namespace duskveil
