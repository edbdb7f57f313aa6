#pragma once

#include <cstdint>
#include <string>

#include "engine/input/InputRecording.h"

namespace engine {

class World;

// Writes down a run's inputs while it runs: every raw touch event TouchInput takes in, from the
// platform, a bot or a script, with the frame it arrived before, and the frame delta whenever it
// changes. The program adds its settings and commands. One recorder per world.
class InputRecorder {
  public:
    // Starts recording the world's TouchInput (which must exist) from its next frame.
    explicit InputRecorder(World& world);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    void SetSetting(const std::string& name, const std::string& value) { _recording.settings[name] = value; }
    // Runs before the world's next frame.
    void AddCommand(const std::string& text);

    // The recording so far, its frame count set to the frames run.
    InputRecording Snapshot() const;

  private:
    World& _world;
    InputRecording _recording;
};

}  // namespace engine
