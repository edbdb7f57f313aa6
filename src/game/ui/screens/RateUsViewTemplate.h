#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace duskveil {

class ToolkitBuilder;

// The rate-us popup's template at the reference size 828 x 1792: the screen dimmed, and a card
// in the middle with the title, the line, the five stars (made by the view from the star's own
// template), the rate button and "maybe later" under it.
struct RateUsViewTemplate {
    static constexpr std::string_view ViewPath = "UI/RateUsView/RateUsView";
    static constexpr std::string_view StarPath = "UI/RateUsView/RateUsStar";
    // The bot and the tests find the buttons by these names; the stars are "RateUsStar1" to
    // "RateUsStar5".
    static constexpr std::string_view RateButtonName = "RateUsRateButton";
    static constexpr std::string_view MaybeLaterButtonName = "RateUsMaybeLaterButton";
    static constexpr std::string_view StarNamePrefix = "RateUsStar";

    static void Register(engine::World& world, const ToolkitBuilder& builder);
};

}  // namespace duskveil
