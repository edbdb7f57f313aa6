#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/input/InputRecording.h"

namespace engine {

class World;

// Writes down a run's inputs while it runs: every raw touch event TouchInput takes in, from the
// platform, a bot or a script, with the frame it arrived before, and the frame delta whenever it
// changes. The program adds its settings and commands. One recorder per world.
//
// It streams to its file as the run goes rather than keeping the run in memory: a bot's run of a
// thousand levels is millions of touch events, and memory that grows with them would be the very
// leak a soak run looks for.
class InputRecorder {
  public:
    // Starts recording the world's TouchInput (which must exist) from its next frame into `file`.
    InputRecorder(World& world, std::filesystem::path file);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // False when the file cannot be written (it is reported by Finish and SaveCopy).
    bool Ok() const { return _out != nullptr && !_failed; }
    const std::filesystem::path& file() const { return _file; }

    void SetSetting(const std::string& name, const std::string& value);
    // Runs before the world's next frame.
    void AddCommand(const std::string& text);

    // Ends the recording with the frames run so far and `stateHash`, and closes the file.
    bool Finish(const std::string& stateHash, std::string* error);
    // Writes the recording so far, ended the same way, to another file; the recording goes on.
    bool SaveCopy(const std::filesystem::path& to, const std::string& stateHash, std::string* error);

  private:
    void Write(const std::string& line);
    std::string Ending(const std::string& stateHash) const;

    World& _world;
    std::filesystem::path _file;
    std::FILE* _out = nullptr;
    int _openErrno = 0;
    bool _failed = false;
    bool _haveDelta = false;
    float _lastDelta = 0.0f;
};

}  // namespace engine
