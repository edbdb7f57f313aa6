/*
 * Holds the state behind a debug console: recent log lines, frame times, commands and inspector
 * sections. The constructor registers Sink with the log and the destructor removes it, and in
 * between Sink fills the output under a mutex that output() also takes. BeginFrame updates the
 * timings and toggles the console on a tap gesture. Commands and inspectors are stored apart but
 * draw their ids from one counter.
 */
#include "engine/console/DebugConsole.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/TouchInput.h"

namespace engine::console {

DebugConsole::DebugConsole() {
    // The log keeps this pointer and hands it back to Sink, so the object must stay at its address
    // until the destructor has run.
    _sink = log::AddSink(&DebugConsole::Sink, this);
}

DebugConsole::~DebugConsole() {
    log::RemoveSink(_sink);
}

void DebugConsole::Sink(LogLevel level, std::string_view text, void* user) {
    auto* self = static_cast<DebugConsole*>(user);
    if (level < LogLevel::Info) {
        return;
    }
    std::lock_guard lock(self->_outputMutex);
    self->_output.emplace_back(text);
    // Drops the oldest lines, so the output never holds more than kOutputLines.
    while (self->_output.size() > kOutputLines) {
        self->_output.pop_front();
    }
}

// An average of 0 means no frame has been counted, so the first one sets it outright. After that
// each frame moves it by a sixtieth of the difference: from 16 ms, a single 76 ms frame raises it
// to 17.
void DebugConsole::BeginFrame(World& world, float unscaledDelta) {
    _lastFrameMs = unscaledDelta * 1000.0f;
    // An exponential mean with about a second of memory at 60 frames per second.
    _averageFrameMs =
        _averageFrameMs == 0.0f ? _lastFrameMs : _averageFrameMs + (_lastFrameMs - _averageFrameMs) / 60.0f;
    // In a world without touch input only the timings are updated.
    if (const auto* input = world.GetService<TouchInput>()) {
        if (_tap.Update(world.time().realtimeSinceStartup, input->touches())) {
            Toggle();
        }
    }
}

std::vector<std::string> DebugConsole::output() const {
    std::lock_guard lock(_outputMutex);
    // The copy is finished before the lock is released, so callers can read it while new lines
    // arrive.
    return {_output.begin(), _output.end()};
}

// The id is what Remove needs. Passing it to RemoveInspector erases nothing, because the shared
// counter never gives both kinds the same id.
int DebugConsole::Add(ConsoleCommand command) {
    const int id = _nextId++;
    _commands.emplace(id, std::move(command));
    return id;
}

void DebugConsole::Remove(int id) {
    _commands.erase(id);
}

// The pointers lead into the console's own storage, so each is good only until its command is
// removed.
std::vector<const ConsoleCommand*> DebugConsole::Commands() const {
    std::vector<const ConsoleCommand*> list;
    for (const auto& [id, command] : _commands) {
        list.push_back(&command);
    }
    return list;
}

// The title must match in full, including its group. If several commands share one, the first met
// is returned.
const ConsoleCommand* DebugConsole::Find(std::string_view title) const {
    for (const auto& [id, command] : _commands) {
        if (command.title == title) {
            return &command;
        }
    }
    return nullptr;
}

// False covers both an unknown title and a command with nothing to execute. True only means that
// it was called.
bool DebugConsole::Run(std::string_view title) {
    const ConsoleCommand* command = Find(title);
    if (command == nullptr || !command->execute) {
        return false;
    }
    command->execute();
    return true;
}

bool DebugConsole::RunAction(std::string_view title, std::string_view action) {
    const ConsoleCommand* command = Find(title);
    if (command == nullptr) {
        return false;
    }
    for (const ConsoleAction& a : command->actions) {
        // An action without a function is passed over and the search goes on, so a later one with
        // the same label can still run.
        if (a.label == action && a.run) {
            a.run();
            return true;
        }
    }
    return false;
}

int DebugConsole::AddInspector(std::string section, std::function<std::vector<InspectorLine>()> lines) {
    const int id = _nextId++;
    _inspectors.emplace(id, std::make_pair(std::move(section), std::move(lines)));
    return id;
}

void DebugConsole::RemoveInspector(int id) {
    _inspectors.erase(id);
}

// The functions run during this call, so the values are current each time. A section registered
// without a function still appears, with no lines.
std::vector<std::pair<std::string, std::vector<InspectorLine>>> DebugConsole::Inspect() const {
    std::vector<std::pair<std::string, std::vector<InspectorLine>>> sections;
    for (const auto& [id, inspector] : _inspectors) {
        sections.emplace_back(inspector.first,
                              inspector.second ? inspector.second() : std::vector<InspectorLine>{});
    }
    return sections;
}

}  // namespace engine::console
