#pragma once

#include "engine/ecs/Engine.h"
#include "game/frame/Menu.h"

namespace duskveil {

// The UI controller of type T in the current engine's Menu scenario, or null, without Menu's
// warning, when there is none: screens and the flow run without the UI in some worlds (tests of
// the flow alone, a screen's own tests), and each caller decides what a missing screen means.
template <class T>
T* FindController() {
    engine::ecs::Engine* engine = engine::ecs::Engine::Current();
    Menu* menu = engine != nullptr ? engine->Get<Menu>() : nullptr;
    return menu != nullptr && menu->ContainsController<T>() ? menu->GetController<T>() : nullptr;
}

}  // namespace duskveil
