#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/ecs/Scenario.h"
#include "game/frame/A.h"
#include "game/frame/IController.h"
#include "game/frame/TypeName.h"

namespace duskveil {

// The UI scenario and registry of every UI controller, in creation order.
// Controllers find each other here (GetController<T>), never through globals.
class Menu : public engine::ecs::Scenario {
  public:
    Menu() : Scenario("Menu") {}

    // Constructs a T, appends it to the registry and adds it to this scenario
    // with priority 0; adding runs its AddedToEngine, so on return the
    // controller is injected and has built its view.
    template <class T>
    T& Create() {
        static_assert(std::is_base_of_v<IController, T>, "Menu::Create needs an IController");
        static_assert(std::is_base_of_v<engine::ecs::System, T>, "a controller is also a system");
        auto controller = std::make_unique<T>();
        T& ref = *controller;
        _controllers.push_back(&ref);
        Add(std::move(controller), 0);
        return ref;
    }

    // The first controller created that is a T (or derives from it).
    template <class T>
    T* GetController() const {
        if (T* found = Find<T>()) {
            return found;
        }
        A::Warning("Can't find controller `" + TypeName<T>() + "` in Menu Scenario! ");
        return nullptr;
    }

    template <class T>
    bool ContainsController() const {
        return Find<T>() != nullptr;
    }

    // Removes the first T from the scenario and the registry without calling
    // its Release(); nothing happens when there is none.
    template <class T>
    void ReleaseController() {
        T* found = Find<T>();
        if (found == nullptr) {
            return;
        }
        std::erase(_controllers, static_cast<IController*>(found));
        Remove(*static_cast<engine::ecs::System*>(found));
    }

    const std::vector<IController*>& Controllers() const { return _controllers; }

  private:
    template <class T>
    T* Find() const {
        for (IController* c : _controllers) {
            if (T* t = dynamic_cast<T*>(c)) {
                return t;
            }
        }
        return nullptr;
    }

    std::vector<IController*> _controllers;
};

}  // namespace duskveil
