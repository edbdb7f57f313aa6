#pragma once

#include <map>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/app/Overlay.h"

struct ImFont;

namespace engine {
namespace ui {
class TextRasterizer;
}
}  // namespace engine

namespace engine::console {

class DebugConsole;

// Draws the debug console with Dear ImGui over the game: the commands grouped by the part of
// their title before the last "/", each with its editable fields, a Run button and a button per
// further operation; the last log lines (where a command answers); the inspector's sections. The grave key
// (`) or F1 opens and closes it (a three-finger tap does too, through DebugConsole). While it is open it
// keeps the pointer and the keyboard from the game wherever ImGui wants them.
//
// ImGui draws Latin text only; any other text (a translated string in the output) is shaped by
// the game's own text rasterizer and shown as a picture, so Arabic joins and Japanese shows.
class DebugConsoleOverlay : public Overlay {
  public:
    explicit DebugConsoleOverlay(DebugConsole& console);
    ~DebugConsoleOverlay() override;

    bool Init(Window& window) override;
    bool HandleEvent(const SDL_Event& event) override;
    void Render(glm::ivec2 drawable) override;
    void Shutdown() override;

  private:
    struct Picture {
        unsigned texture = 0;
        glm::vec2 size{0.0f};
    };

    void Draw();
    void DrawCommands();
    void DrawInspector();
    void DrawOutput();
    void Text(const std::string& text);
    const Picture* PictureOf(const std::string& text);

    DebugConsole& _console;
    bool _ready = false;
    std::unique_ptr<ui::TextRasterizer> _rasterizer;
    std::map<std::string, Picture> _pictures;
};

}  // namespace engine::console
