#pragma once

#include <filesystem>
#include <string>

#include "engine/input/InputRecorder.h"

namespace duskveil {

class GameHost;

// Records one run of the program for --record (and for every bot run, so that a lost level can be
// written out and replayed): the recorder on the world's touches, plus what the run started from
// (seed, start level, language, remote values, the store) and the bot's level jumps. Create it
// after the game host and before the first frame.
class RecordingSession {
  public:
    // `mode` says how the run was driven ("headless", "autoplay 1-10", "monkey 20000 seed 3").
    RecordingSession(GameHost& host, const std::string& mode);

    void AddLevelJump(int level);
    // Notes the screen size, which a window may change; call it once per frame.
    void NoteScreen();

    // The state hash of the run as it stands.
    std::string StateHashHex() const;
    // Writes the recording as it stands, its state hash included; false (logged) when it cannot.
    bool Save(const std::filesystem::path& file) const;

  private:
    GameHost& _host;
    engine::InputRecorder _recorder;
};

}  // namespace duskveil
