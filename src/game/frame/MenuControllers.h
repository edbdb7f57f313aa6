#pragma once

#include "engine/ecs/Engine.h"
#include "game/frame/Menu.h"

namespace duskveil {

// The controller of type T in the running engine's Menu scenario; null, without a warning, when
// there is no engine or Menu yet (tests of the flow alone) or no such controller (a screen that
// is not built). For callers that carry on without that screen; code that needs the controller
// asks Menu::GetController, which reports a missing one.
template <class T>
T* FindMenuController() {
    engine::ecs::Engine* engine = engine::ecs::Engine::Current();
    Menu* menu = engine != nullptr ? engine->Get<Menu>() : nullptr;
    return menu != nullptr && menu->ContainsController<T>() ? menu->GetController<T>() : nullptr;
}

}  // namespace duskveil
