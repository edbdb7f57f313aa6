#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/TouchInput.h"

namespace engine {

// A run's inputs, enough to play it again: the touches with the frames they arrived before, the
// frame deltas, the program's own commands (a bot jumping to a level), the settings the run was
// started with, and the state it ended in, to check a replay against. The engine knows no game:
// settings and commands are text the game gives and reads back.
//
// On disk one line per item; lines of different kinds may interleave, each kind in frame order, and
// a later setting of the same name wins (docs in the program's README):
//   duskveil-recording 1
//   setting <name> <JSON string>          e.g.  setting seed "1"
//   frames <count>
//   dt <frame> <seconds>                  from that frame on
//   touch <frame> down|move|up <id> <x> <y>
//   command <frame> <JSON string>
//   hash <hex>
// Numbers are written so that they read back bit for bit.
struct InputRecording {
    struct Touch {
        std::int64_t frame = 0;
        TouchInput::RawEvent event{TouchInput::RawKind::Down, 0, {0.0f, 0.0f}};
    };
    struct Command {
        std::int64_t frame = 0;  // runs before this frame
        std::string text;
    };

    std::map<std::string, std::string> settings;
    std::int64_t frames = 0;
    std::vector<std::pair<std::int64_t, float>> deltas;  // (first frame, delta), ascending
    std::vector<Touch> touches;                          // ascending frames, arrival order
    std::vector<Command> commands;                       // ascending frames
    std::string stateHash;

    // The delta of a frame: the last change at or before it; 1/60 s before any.
    float DeltaAt(std::int64_t frame) const;

    std::string ToText() const;
    // Nullopt with the reason (and the line) in *error when the text is not a recording.
    static std::optional<InputRecording> FromText(const std::string& text, std::string* error);

    // False (with the reason in *error) when the file cannot be written whole.
    bool Save(const std::filesystem::path& file, std::string* error) const;

    // The text lines of the items, each ending in a line break, as ToText writes them and
    // InputRecorder streams them.
    static std::string HeaderLine();
    static std::string SettingLine(const std::string& name, const std::string& value);
    static std::string DeltaLine(std::int64_t frame, float delta);
    static std::string TouchLine(const Touch& touch);
    static std::string CommandLine(const Command& command);
    static std::string FramesLine(std::int64_t frames);
    static std::string HashLine(const std::string& hash);
    static std::optional<InputRecording> Load(const std::filesystem::path& file, std::string* error);
};

}  // namespace engine
