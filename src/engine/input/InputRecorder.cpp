/*
 * Streams a run to a file as text lines built by InputRecording. The constructor writes the header
 * and hooks an observer into TouchInput, which then supplies the delta and touch lines; settings
 * and commands come in through their own calls. Finish adds the frame count and hash and closes
 * the file, while SaveCopy adds them to a copy only.
 */
#include "engine/input/InputRecorder.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/World.h"
#include "engine/input/TouchInput.h"

namespace engine {

// The members are initialised in declaration order: _file before the fopen that reads it, and
// errno straight after that call.
InputRecorder::InputRecorder(World& world, std::filesystem::path file)
    : _world(world), _file(std::move(file)), _out(std::fopen(_file.c_str(), "wb")), _openErrno(errno) {
    Write(InputRecording::HeaderLine());
    world.GetService<TouchInput>()->SetObserver(
        [this](std::int64_t frame, float delta, const std::vector<TouchInput::RawEvent>& events) {
            // The first call writes a delta whatever its value; later ones only when it differs
            // from the last.
            if (!_haveDelta || delta != _lastDelta) {
                _haveDelta = true;
                _lastDelta = delta;
                Write(InputRecording::DeltaLine(frame, delta));
            }
            for (const TouchInput::RawEvent& event : events) {
                Write(InputRecording::TouchLine({frame, event}));
            }
        });
}

InputRecorder::~InputRecorder() {
    if (auto* input = _world.GetService<TouchInput>()) {
        // The observer holds this, so it must be gone before the recorder is.
        input->SetObserver({});
    }
    if (_out != nullptr) {
        std::fclose(_out);
    }
}

void InputRecorder::Write(const std::string& line) {
    if (_out == nullptr || _failed) {
        return;
    }
    // One short write sets _failed for good, and later lines are dropped rather than written after
    // a gap.
    _failed = std::fwrite(line.data(), 1, line.size(), _out) != line.size();
}

void InputRecorder::SetSetting(const std::string& name, const std::string& value) {
    Write(InputRecording::SettingLine(name, value));
}

void InputRecorder::AddCommand(const std::string& text) {
    // After 120 frames the command is stamped 121, the frame it runs before.
    Write(InputRecording::CommandLine({_world.time().frameCount + 1, text}));
}

std::string InputRecorder::Ending(const std::string& stateHash) const {
    return InputRecording::FramesLine(_world.time().frameCount) + InputRecording::HashLine(stateHash);
}

bool InputRecorder::Finish(const std::string& stateHash, std::string* error) {
    Write(Ending(stateHash));
    if (_out == nullptr) {
        *error = std::strerror(_openErrno);
        return false;
    }
    const bool written = !_failed && std::fflush(_out) == 0 && std::ferror(_out) == 0;
    // Kept now because fclose may change errno.
    const int why = errno;
    const bool closed = std::fclose(_out) == 0;
    _out = nullptr;
    if (!written || !closed) {
        *error = std::strerror(why != 0 ? why : EIO);
        return false;
    }
    return true;
}

bool InputRecorder::SaveCopy(const std::filesystem::path& to, const std::string& stateHash, std::string* error) {
    // The copy is read from the file, so buffered lines must reach it first.
    if (!Ok() || std::fflush(_out) != 0) {
        *error = "the recording itself could not be written";
        return false;
    }
    std::error_code copyError;
    std::filesystem::copy_file(_file, to, std::filesystem::copy_options::overwrite_existing, copyError);
    if (copyError) {
        *error = copyError.message();
        return false;
    }
    std::FILE* copy = std::fopen(to.c_str(), "ab");
    const std::string ending = Ending(stateHash);
    const bool written = copy != nullptr && std::fwrite(ending.data(), 1, ending.size(), copy) == ending.size();
    const bool closed = copy != nullptr && std::fclose(copy) == 0;
    if (!written || !closed) {
        *error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace engine
