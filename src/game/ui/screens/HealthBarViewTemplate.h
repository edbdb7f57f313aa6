#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace duskveil {

class ToolkitBuilder;

// The health-bar layer's templates: the full-screen layer with its bar and name containers,
// and one bar (dark rounded back, a pale trailing fill, a green fill for the hero, red for a
// guard; the hero's back blinks red and white when low).
struct HealthBarViewTemplate {
    static constexpr std::string_view ViewPath = "UI/HealthBarView/HealthBarView";
    static constexpr std::string_view BarPath = "UI/HealthBarView/HealthBarItem";
    // A guard's name plate: a full-screen rectangle carrying the CharacterHud that keeps its
    // plate ("Plate", with the label "Label") over the guard.
    static constexpr std::string_view NameLabelPath = "UI/HealthBarView/NameLabel";

    static void Register(engine::World& world, const ToolkitBuilder& builder);
};

}  // namespace duskveil
