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
    // Records into `file`; `mode` says how the run was driven ("headless", "autoplay 1-10",
    // "monkey 20000 seed 3").
    RecordingSession(GameHost& host, const std::filesystem::path& file, const std::string& mode);

    void AddLevelJump(int level);
    // Notes the screen size, which a window may change; call it once per frame.
    void NoteScreen();

    // The state hash of the run as it stands.
    std::string StateHashHex() const;
    // Ends the recording with the state hash; false (logged) when the file could not be written.
    bool Finish();
    // Writes the recording as it stands, its state hash included, to another file; the recording
    // goes on. False (logged) when it cannot.
    bool SaveCopy(const std::filesystem::path& file);

  private:
    GameHost& _host;
    engine::InputRecorder _recorder;
    int _lastWidth = 0;
    int _lastHeight = 0;
};

}  // namespace duskveil
