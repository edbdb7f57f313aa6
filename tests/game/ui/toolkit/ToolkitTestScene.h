#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"

namespace duskveil::toolkit_test {

// A headless world with the UI system and a root on "UI Root", at the
// reference screen size (one UI unit per pixel).
struct ToolkitTestScene {
    engine::World world;
    engine::ui::UISystem& ui = world.AddService<engine::ui::UISystem>();
    engine::GameObject& rootObject = world.CreateObject("UI Root");
    engine::ui::UIRoot& root = rootObject.AddComponent<engine::ui::UIRoot>();

    template <class T = engine::ui::Widget>
    T& AddWidget(const std::string& name, glm::vec2 size, engine::GameObject* parent = nullptr) {
        engine::GameObject& o = world.CreateObject(name, parent != nullptr ? parent : &rootObject);
        T& w = o.AddComponent<T>();
        w.SetSize(size);
        return w;
    }

    void Frame(float dt = 1.0f / 60.0f) { world.Frame(dt); }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            Frame();
        }
    }
};

// Collects the log lines written while it lives.
struct LogCapture {
    LogCapture() { id = engine::log::AddSink(&Sink, this); }
    ~LogCapture() { engine::log::RemoveSink(id); }
    static void Sink(engine::LogLevel, std::string_view text, void* self) {
        static_cast<LogCapture*>(self)->lines.emplace_back(text);
    }
    int id;
    std::vector<std::string> lines;
};

}  // namespace duskveil::toolkit_test
