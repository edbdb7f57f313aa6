#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/World.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"

namespace engine::ui::testing {

// A world with the UI system and a root on "UI Root". The screen starts at
// the reference size, where one UI unit is one pixel.
struct UITestScene {
    World world;
    UISystem& system = world.AddService<UISystem>();
    GameObject& rootObject = world.CreateObject("UI Root");
    UIRoot& root = rootObject.AddComponent<UIRoot>();

    template <class T = Widget>
    T& Add(const std::string& name, glm::vec2 position, glm::vec2 size, GameObject* parent = nullptr) {
        GameObject& o = world.CreateObject(name, parent != nullptr ? parent : &rootObject);
        o.transform().SetLocalPosition(glm::vec3(position, 0.0f));
        T& w = o.AddComponent<T>();
        w.SetSize(size);
        return w;
    }

    void Frame() { world.Frame(1.0f / 60.0f); }
};

}  // namespace engine::ui::testing
