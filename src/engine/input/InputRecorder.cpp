#include "engine/input/InputRecorder.h"

#include "engine/core/World.h"
#include "engine/input/TouchInput.h"

namespace engine {

InputRecorder::InputRecorder(World& world) : _world(world) {
    auto* input = world.GetService<TouchInput>();
    input->SetObserver([this](std::int64_t frame, float delta, const std::vector<TouchInput::RawEvent>& events) {
        if (_recording.deltas.empty() || _recording.deltas.back().second != delta) {
            _recording.deltas.emplace_back(frame, delta);
        }
        for (const TouchInput::RawEvent& event : events) {
            _recording.touches.push_back({frame, event});
        }
    });
}

InputRecorder::~InputRecorder() {
    if (auto* input = _world.GetService<TouchInput>()) {
        input->SetObserver({});
    }
}

void InputRecorder::AddCommand(const std::string& text) {
    _recording.commands.push_back({_world.time().frameCount + 1, text});
}

InputRecording InputRecorder::Snapshot() const {
    InputRecording recording = _recording;
    recording.frames = _world.time().frameCount;
    return recording;
}

}  // namespace engine
