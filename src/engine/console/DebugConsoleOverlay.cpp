/*
 * Puts the console on screen as an ImGui window over the game and routes SDL events to it. Init
 * has to succeed first: it sets `_ready`, without which HandleEvent, Render and Shutdown return at
 * once. Each Render rebuilds the window through Draw, reading commands, log lines and inspector
 * sections afresh from the DebugConsole, which also holds the open or closed state. What stays
 * here between frames is a cache of GL textures for texts that are not plain ASCII, so the GL
 * context must be current while drawing and shutting down.
 */
#include "engine/console/DebugConsoleOverlay.h"

#include <SDL2/SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cstdint>

#include "engine/app/Window.h"
#include "engine/console/DebugConsole.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/FontCatalog.h"
#include "engine/ui/TextRasterizer.h"

namespace engine::console {

namespace {

constexpr float kFontSize = 16.0f;
// Every distinct text is an entry of its own, so a value that keeps changing adds one per change;
// the limit bounds the textures held.
constexpr std::size_t kPictureCacheLimit = 64;
constexpr std::size_t kOutputShown = 5;
// The rasterizer's pixel size that matches ImGui's 16 px Noto Sans on screen.
constexpr int kPictureFontSize = 14;

// One byte of 0x80 or above is enough to send a text to the picture path: "é" is C3 A9 in UTF-8.
// The cast matters because plain char may be signed, which would make those bytes negative and
// pass the test.
bool IsAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsToggleKey(const SDL_Event& e) {
    // Key repeats are left out, or holding the key would open and close the console over and over.
    return e.type == SDL_KEYDOWN && e.key.repeat == 0 &&
           (e.key.keysym.sym == SDLK_BACKQUOTE || e.key.keysym.sym == SDLK_F1);
}

// Finger events count as pointer events because SDL can report one touch both as a finger and as a
// mouse event, and the game must get neither when ImGui takes it.
bool IsPointerEvent(Uint32 type) {
    return type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP || type == SDL_MOUSEMOTION ||
           type == SDL_MOUSEWHEEL || type == SDL_FINGERDOWN || type == SDL_FINGERUP ||
           type == SDL_FINGERMOTION;
}

bool IsKeyboardEvent(Uint32 type) {
    return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT || type == SDL_TEXTEDITING;
}

}  // namespace

DebugConsoleOverlay::DebugConsoleOverlay(DebugConsole& console) : _console(console) {}

DebugConsoleOverlay::~DebugConsoleOverlay() {
    Shutdown();
}

// The window's GL context must be current on this thread. On failure `_ready` stays false, so the
// game runs on without a console window.
bool DebugConsoleOverlay::Init(Window& window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing written next to the game
    ImGui::StyleColorsDark();
    ImGui::GetStyle().WindowRounding = 6.0f;
    ImGui::GetStyle().Colors[ImGuiCol_WindowBg].w = 0.88f;
    if (const auto face = ui::FontCatalog().Fallback()) {
        io.Fonts->AddFontFromFileTTF(face->path.string().c_str(), kFontSize);
    } else {
        io.Fonts->AddFontDefault();
    }
    // The second test runs only if the first succeeds. The string is the GLSL version the backend
    // compiles its shaders with, so a GL 3.3 context is needed.
    if (!ImGui_ImplSDL2_InitForOpenGL(window.handle(), SDL_GL_GetCurrentContext()) ||
        !ImGui_ImplOpenGL3_Init("#version 330")) {
        log::Warning("Debug console: cannot start Dear ImGui; the console is not drawn");
        ImGui::DestroyContext();
        return false;
    }
    _rasterizer = std::make_unique<ui::TextRasterizer>();
    _ready = true;
    log::Info("Debug console: ` or F1 (or a three-finger tap) opens it");
    return true;
}

// Clearing `_ready` at the end makes a second call do nothing, so the destructor may follow an
// explicit Shutdown. The backends go before the ImGui context because their state hangs on it.
void DebugConsoleOverlay::Shutdown() {
    if (!_ready) {
        return;
    }
    for (auto& [text, picture] : _pictures) {
        glDeleteTextures(1, &picture.texture);
    }
    _pictures.clear();
    _rasterizer.reset();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    _ready = false;
}

bool DebugConsoleOverlay::HandleEvent(const SDL_Event& event) {
    if (!_ready) {
        return false;
    }
    // Tested before visibility, since the key must also work while the console is closed. The key
    // press is consumed here and reaches neither ImGui nor the game.
    if (IsToggleKey(event)) {
        _console.Toggle();
        return true;
    }
    if (!_console.visible()) {
        return false;
    }
    // ImGui sees the event whether or not it is then kept from the game. The capture flags were
    // worked out at its last NewFrame, so they reflect the window as last drawn.
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    return (IsPointerEvent(event.type) && io.WantCaptureMouse) ||
           (IsKeyboardEvent(event.type) && io.WantCaptureKeyboard);
}

void DebugConsoleOverlay::Render(glm::ivec2 drawable) {
    (void)drawable;
    if (!_ready || !_console.visible()) {
        return;
    }
    // The backends go first: they supply the display size and input that ImGui::NewFrame works
    // from.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    Draw();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    if (_rasterizer) {
        _rasterizer->EndFrame();
    }
}

void DebugConsoleOverlay::Draw() {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(6.0f, 6.0f), ImGuiCond_Always);
    // Leaves a 6 px margin at the left, top and right: a 1000x500 display gives a 988x450 window
    // at (6, 6).
    ImGui::SetNextWindowSize(ImVec2(display.x - 12.0f, display.y * 0.9f), ImGuiCond_Always);
    bool open = true;
    if (ImGui::Begin("Debug console", &open,
                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse)) {
        ImGui::TextDisabled("` or F1, or a three-finger tap, closes it");
        // Commands come before the output, so a line that a command has added to the output by the
        // time it returns shows in the same frame.
        DrawCommands();
        DrawOutput();
        DrawInspector();
    }
    // ImGui wants End for every Begin, even when Begin returned false.
    ImGui::End();
    // The close button only clears the local flag; the console owns the state, so it is passed on.
    if (!open) {
        _console.SetVisible(false);
    }
}

void DebugConsoleOverlay::DrawCommands() {
    if (!ImGui::CollapsingHeader("Commands", ImGuiTreeNodeFlags_DefaultOpen)) {
        return;
    }
    std::string group;
    for (const ConsoleCommand* command : _console.Commands()) {
        // Splits at the last slash: "Game/Coins/Add" belongs to the group "Game/Coins". A heading
        // is drawn when the group differs from the previous command's, so a group whose commands
        // are not adjacent gets its heading again.
        const auto slash = command->title.rfind('/');
        const std::string commandGroup =
            slash == std::string::npos ? std::string() : command->title.substr(0, slash);
        if (commandGroup != group) {
            group = commandGroup;
            ImGui::Spacing();
            ImGui::TextColored(ImVec4(1.0f, 0.76f, 0.15f, 1.0f), "%s", group.c_str());
        }
        // Each command has a "Run" button and field names may repeat; the title as ID scope keeps
        // these widgets apart, which needs distinct titles.
        ImGui::PushID(command->title.c_str());
        ImGui::Separator();
        ImGui::TextUnformatted(command->title.c_str());
        for (const ConsoleField& field : command->fields) {
            ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x * 0.45f);
            // The fields hold pointers, so an edit changes the pointed-to variable at once,
            // without waiting for Run.
            if (auto* v = std::get_if<int*>(&field.value)) {
                ImGui::InputInt(field.name.c_str(), *v);
            } else if (auto* f = std::get_if<float*>(&field.value)) {
                ImGui::InputFloat(field.name.c_str(), *f);
            } else if (auto* b = std::get_if<bool*>(&field.value)) {
                ImGui::Checkbox(field.name.c_str(), *b);
            } else if (auto* s = std::get_if<std::string*>(&field.value)) {
                // InputText edits a char array, so the string is copied in and out. Copying at
                // most 255 bytes into the zeroed buffer keeps a terminator. The string is written
                // back only on an edit, so an untouched longer one stays whole.
                char buffer[256] = {0};
                (*s)->copy(buffer, sizeof buffer - 1);
                if (ImGui::InputText(field.name.c_str(), buffer, sizeof buffer)) {
                    **s = buffer;
                }
            }
        }
        // Button is called first so that it is drawn even when there is nothing to execute; a
        // click then does nothing.
        if (ImGui::Button("Run") && command->execute) {
            command->execute();
        }
        for (const ConsoleAction& action : command->actions) {
            ImGui::SameLine();
            if (ImGui::Button(action.label.c_str()) && action.run) {
                action.run();
            }
        }
        ImGui::PopID();
    }
}

void DebugConsoleOverlay::DrawInspector() {
    if (!ImGui::CollapsingHeader("Inspector", ImGuiTreeNodeFlags_DefaultOpen)) {
        return;
    }
    // The rate comes from the smoothed time, so it stays readable: 20 ms gives 50 fps. An average
    // of zero shows 0 instead of dividing by it.
    ImGui::Text(
        "Frame: %.1f ms (%.0f fps, smoothed %.1f ms)", _console.frameMilliseconds(),
        _console.averageFrameMilliseconds() > 0.0f ? 1000.0f / _console.averageFrameMilliseconds() : 0.0f,
        _console.averageFrameMilliseconds());
    for (const auto& [section, lines] : _console.Inspect()) {
        ImGui::Spacing();
        ImGui::TextColored(ImVec4(1.0f, 0.76f, 0.15f, 1.0f), "%s", section.c_str());
        // Unlike End, EndTable may be called only when BeginTable returned true.
        if (ImGui::BeginTable(section.c_str(), 2,
                              ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp)) {
            for (const InspectorLine& line : lines) {
                ImGui::TableNextRow();
                ImGui::TableSetColumnIndex(0);
                ImGui::TextDisabled("%s", line.name.c_str());
                ImGui::TableSetColumnIndex(1);
                Text(line.value);
            }
            ImGui::EndTable();
        }
    }
}

void DebugConsoleOverlay::DrawOutput() {
    if (!ImGui::CollapsingHeader("Output", ImGuiTreeNodeFlags_DefaultOpen)) {
        return;
    }
    // The newest lines, which is where a command's answer shows.
    const std::vector<std::string> lines = _console.output();
    // Capping the count keeps the unsigned subtraction below from wrapping: 3 lines start at index
    // 0, 12 lines at index 7.
    const std::size_t shown = std::min<std::size_t>(lines.size(), kOutputShown);
    for (std::size_t i = lines.size() - shown; i < lines.size(); ++i) {
        Text(lines[i]);
    }
}

void DebugConsoleOverlay::Text(const std::string& text) {
    if (IsAscii(text)) {
        // Passed as an argument, not as the format, so a percent sign in a log line is printed as
        // it is.
        ImGui::TextWrapped("%s", text.c_str());
        return;
    }
    if (const Picture* picture = PictureOf(text)) {
        // ImGui carries the GL texture name in its opaque texture ID, and the OpenGL backend turns
        // it back into a name when drawing.
        ImGui::Image(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(picture->texture)),
                     ImVec2(picture->size.x, picture->size.y));
    }
}

// Returns the cached texture for a text, making it on first use, or null when there is no
// rasterizer or no image; Text then draws nothing. The pointer holds only until the cache is next
// cleared, so use it at once.
const DebugConsoleOverlay::Picture* DebugConsoleOverlay::PictureOf(const std::string& text) {
    if (const auto it = _pictures.find(text); it != _pictures.end()) {
        return &it->second;
    }
    if (!_rasterizer || !_rasterizer->available()) {
        return nullptr;
    }
    if (_pictures.size() >= kPictureCacheLimit) {
        for (auto& [old, picture] : _pictures) {
            glDeleteTextures(1, &picture.texture);
        }
        _pictures.clear();
    }
    const auto image = _rasterizer->Rasterize(text, kPictureFontSize, {230, 230, 235});
    // A failure is not cached, so the text is tried again the next time it is drawn.
    if (image == nullptr) {
        return nullptr;
    }
    Picture picture;
    picture.size = {static_cast<float>(image->width()), static_cast<float>(image->height())};
    glGenTextures(1, &picture.texture);
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    // Only level 0 is uploaded. The default minifying filter expects mipmaps, and without this the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GL then reads the rows back to back, whatever alignment an earlier upload left set.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->width(), image->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->pixels().data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return &_pictures.emplace(text, picture).first->second;
}

}  // namespace engine::console
