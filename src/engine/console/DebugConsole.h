#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/console/ConsoleCommand.h"
#include "engine/console/ThreeFingerTap.h"
#include "engine/core/Log.h"
#include "engine/core/Subsystem.h"

namespace engine::console {

// The development builds' in-game console (frame service, order 70): the commands the game
// registers, the inspector's sections, the last lines the log wrote, whether it is open and the
// frame time it shows. A three-finger tap on the touch screen opens and closes it (the desktop
// overlay adds a key); the window itself is drawn by DebugConsoleOverlay. Nothing here draws, so
// commands can be listed and run headless too.
class DebugConsole : public Subsystem {
  public:
    static constexpr std::size_t kOutputLines = 12;

    DebugConsole();
    ~DebugConsole() override;
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    int Order() const override { return 70; }
    void BeginFrame(World& world, float unscaledDelta) override;

    // Returns an id for Remove; the command's fields must outlive its registration.
    int Add(ConsoleCommand command);
    void Remove(int id);
    // The commands in the order added.
    std::vector<const ConsoleCommand*> Commands() const;
    const ConsoleCommand* Find(std::string_view title) const;
    // Runs a command (or one of its actions by label) as the run button would; false when
    // there is no such command or action.
    bool Run(std::string_view title);
    bool RunAction(std::string_view title, std::string_view action);

    int AddInspector(std::string section, std::function<std::vector<InspectorLine>()> lines);
    void RemoveInspector(int id);
    // Section name and its present lines, in the order added.
    std::vector<std::pair<std::string, std::vector<InspectorLine>>> Inspect() const;

    bool visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    void Toggle() { _visible = !_visible; }

    // Milliseconds of the last frame, and smoothed over the last second.
    float frameMilliseconds() const { return _lastFrameMs; }
    float averageFrameMilliseconds() const { return _averageFrameMs; }

    // Log lines (info and up) written since the console was made, newest last. The log may be
    // written from other threads (the uploader), so this is a copy.
    std::vector<std::string> output() const;

  private:
    static void Sink(LogLevel level, std::string_view text, void* user);

    std::map<int, ConsoleCommand> _commands;
    std::map<int, std::pair<std::string, std::function<std::vector<InspectorLine>()>>> _inspectors;
    int _nextId = 1;
    bool _visible = false;
    ThreeFingerTap _tap;
    float _lastFrameMs = 0.0f;
    float _averageFrameMs = 0.0f;
    mutable std::mutex _outputMutex;
    std::deque<std::string> _output;
    int _sink = 0;
};

}  // namespace engine::console
