#pragma once

namespace engine {
class World;
}

namespace duskveil {

class ToolkitBuilder;

// The touch stick's template, drawn from the game's sprite atlas: a touch area wider than any
// screen (the stick floats wherever a finger lands, under every screen's buttons), the base
// ring and the knob on it.
struct TouchStickViewTemplate {
    static constexpr float kBaseSize = 240.0f;
    static constexpr float kKnobSize = 110.0f;
    static constexpr float kRadius = 120.0f;  // knob travel, UI units

    static void Register(engine::World& world, const ToolkitBuilder& builder);
};

}  // namespace duskveil
