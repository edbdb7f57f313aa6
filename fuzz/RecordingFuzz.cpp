// Recordings given to --replay: any text gives a recording or the reason it is none, and a
// recording written out reads back the same.
#include "FuzzInput.h"
#include "engine/input/InputRecording.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto recording =
        engine::InputRecording::FromText(std::string(duskveil::fuzz::Text(data, size)), &error);
    if (!recording) {
        return error.empty() ? (__builtin_trap(), 0) : 0;
    }
    const std::string text = recording->ToText();
    const auto again = engine::InputRecording::FromText(text, &error);
    if (!again || again->ToText() != text) {
        __builtin_trap();
    }
    return 0;
}
