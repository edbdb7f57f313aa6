/*
 * Converts a recording to and from text, with one entry per line and the kind as its first word.
 * The static line functions each build a single line; ToText joins them, and InputRecorder writes
 * them one at a time. FromText reads them back, checks each field and stops at the first bad line
 * with its number. Lines of different kinds may come in any order after the header, but frames
 * must not go backwards among the dt, touch or command lines. Save and Load add the file handling.
 */
#include "engine/input/InputRecording.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/TextFile.h"

namespace engine {
namespace {

constexpr const char* kMagic = "duskveil-recording 1";
// An hour of play at 60 frames a second with a few fingers moving is a few megabytes of text.
constexpr std::size_t kMaxFileBytes = 256u << 20;

// Nine significant digits read back as the same float.
std::string FloatText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::optional<float> ReadFloat(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so an old value would
    // look like a failure.
    errno = 0;
    const float value = std::strtof(text.c_str(), &end);
    // The whole word must be used up: "0.5x" is refused, not read as 0.5.
    if (errno != 0 || end != text.c_str() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> ReadInt(const std::string& text) {
    std::int64_t value = 0;
    // from_chars skips no blanks and takes no plus sign, so "+5" is refused; a number too large
    // for 64 bits comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

const char* KindName(TouchInput::RawKind kind) {
    switch (kind) {
        case TouchInput::RawKind::Down:
            return "down";
        case TouchInput::RawKind::Move:
            return "move";
        case TouchInput::RawKind::Up:
            return "up";
    }
    return "?";
}

std::optional<TouchInput::RawKind> KindOf(const std::string& name) {
    if (name == "down") {
        return TouchInput::RawKind::Down;
    }
    if (name == "move") {
        return TouchInput::RawKind::Move;
    }
    if (name == "up") {
        return TouchInput::RawKind::Up;
    }
    return std::nullopt;
}

std::string JsonString(const std::string& text) {
    // JSON escapes line breaks, so any text stays on one line of the file. The replace handler
    // puts a substitute character for invalid UTF-8, where the default would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::string> FromJsonString(const std::string& text) {
    // The false turns exceptions off; bad JSON then gives a discarded value, tested below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_string()) {
        return std::nullopt;
    }
    return json.get<std::string>();
}

// The rest of the line after `words` blank-separated words, for the JSON strings at line ends.
std::string RestAfterWords(const std::string& line, int words) {
    // With two words, setting mode "a b" gives "a b", quotes included. Each single blank counts as
    // a separator, so a doubled one would shift the result. A line with too few blanks gives an
    // empty string, which then fails as JSON.
    std::size_t at = 0;
    for (int i = 0; i < words; ++i) {
        at = line.find(' ', at);
        if (at == std::string::npos) {
            return {};
        }
        ++at;
    }
    return line.substr(at);
}

}  // namespace

float InputRecording::DeltaAt(std::int64_t frame) const {
    float delta = 1.0f / 60.0f;
    // Each entry holds from its frame until the next one, which relies on ascending order. With
    // 0.016 from frame 1 and 0.033 from frame 10, frame 9 gives 0.016 and frame 10 gives 0.033;
    // frame 0 comes before both and gives the default of 1/60.
    for (const auto& [first, value] : deltas) {
        if (first > frame) {
            break;
        }
        delta = value;
    }
    return delta;
}

std::string InputRecording::HeaderLine() {
    return std::string(kMagic) + "\n";
}

std::string InputRecording::SettingLine(const std::string& name, const std::string& value) {
    // Only the value is quoted. The name is read back as one word, so it must not contain blanks.
    return "setting " + name + " " + JsonString(value) + "\n";
}

std::string InputRecording::DeltaLine(std::int64_t frame, float delta) {
    return "dt " + std::to_string(frame) + " " + FloatText(delta) + "\n";
}

std::string InputRecording::TouchLine(const Touch& touch) {
    return "touch " + std::to_string(touch.frame) + " " + KindName(touch.event.kind) + " " +
           std::to_string(touch.event.id) + " " + FloatText(touch.event.position.x) + " " +
           FloatText(touch.event.position.y) + "\n";
}

std::string InputRecording::CommandLine(const Command& command) {
    return "command " + std::to_string(command.frame) + " " + JsonString(command.text) + "\n";
}

std::string InputRecording::FramesLine(std::int64_t frames) {
    return "frames " + std::to_string(frames) + "\n";
}

std::string InputRecording::HashLine(const std::string& hash) {
    // Written bare and read back as a single word, so the hash must not contain blanks.
    return "hash " + hash + "\n";
}

std::string InputRecording::ToText() const {
    std::string out = HeaderLine();
    for (const auto& [name, value] : settings) {
        out += SettingLine(name, value);
    }
    // The count is known here, so it comes early; a streamed recording has it near the end, and
    // FromText takes both.
    out += FramesLine(frames);
    for (const auto& [frame, delta] : deltas) {
        out += DeltaLine(frame, delta);
    }
    for (const Touch& touch : touches) {
        out += TouchLine(touch);
    }
    for (const Command& command : commands) {
        out += CommandLine(command);
    }
    // A recording without a hash gets no hash line, and reading it leaves stateHash empty again.
    if (!stateHash.empty()) {
        out += HashLine(stateHash);
    }
    return out;
}

std::optional<InputRecording> InputRecording::FromText(const std::string& text, std::string* error) {
    InputRecording recording;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    const auto fail = [&](const std::string& why) {
        *error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    // The whole first line must match, the number in it included, so a file with any other header
    // is refused before its entries are read.
    if (!std::getline(lines, line) || line != kMagic) {
        *error = "not a recording (the first line is not \"" + std::string(kMagic) + "\")";
        return std::nullopt;
    }
    number = 1;
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind.empty()) {
            continue;
        }
        if (kind == "setting") {
            std::string name;
            words >> name;
            const std::optional<std::string> value = FromJsonString(RestAfterWords(line, 2));
            if (name.empty() || !value) {
                return fail("a setting needs a name and a JSON string");
            }
            // A name that appears twice keeps its last value.
            recording.settings[name] = *value;
        } else if (kind == "frames") {
            std::string count;
            words >> count;
            const std::optional<std::int64_t> frames = ReadInt(count);
            if (!frames || *frames < 0) {
                return fail("frames needs a count");
            }
            recording.frames = *frames;
        } else if (kind == "dt") {
            std::string frame, delta;
            words >> frame >> delta;
            const auto at = ReadInt(frame);
            const auto seconds = ReadFloat(delta);
            // Written as a negated comparison so that NaN is refused as well as negative values.
            // Equal frames pass the order check, and DeltaAt then uses the later entry.
            if (!at || !seconds || !(*seconds >= 0.0f) ||
                (!recording.deltas.empty() && *at < recording.deltas.back().first)) {
                return fail("dt needs a frame (ascending) and a delta in seconds");
            }
            recording.deltas.emplace_back(*at, *seconds);
        } else if (kind == "touch") {
            std::string frame, phase, id, x, y;
            // Missing words leave their strings empty, and ReadInt, ReadFloat and KindOf give
            // nullopt for those, so a short line fails the check below.
            words >> frame >> phase >> id >> x >> y;
            const auto at = ReadInt(frame);
            const auto touchKind = KindOf(phase);
            const auto touchId = ReadInt(id);
            const auto px = ReadFloat(x);
            const auto py = ReadFloat(y);
            // The optionals are tested before they are dereferenced. The id is read as 64 bits and
            // checked against the 32-bit range, so the cast below cannot change it. Several
            // touches may share a frame; they keep their order in the file.
            if (!at || !touchKind || !touchId || !px || !py || *touchId < INT32_MIN || *touchId > INT32_MAX ||
                (!recording.touches.empty() && *at < recording.touches.back().frame)) {
                return fail("touch needs a frame (ascending), down/move/up, an id and a position");
            }
            recording.touches.push_back({*at, {*touchKind, static_cast<int>(*touchId), {*px, *py}}});
        } else if (kind == "command") {
            std::string frame;
            words >> frame;
            const auto at = ReadInt(frame);
            // Taken from the raw line, since reading it word by word would break a command at its
            // blanks.
            const std::optional<std::string> command = FromJsonString(RestAfterWords(line, 2));
            if (!at || !command || (!recording.commands.empty() && *at < recording.commands.back().frame)) {
                return fail("command needs a frame (ascending) and a JSON string");
            }
            recording.commands.push_back({*at, *command});
        } else if (kind == "hash") {
            words >> recording.stateHash;
        } else {
            return fail("unknown line \"" + kind + "\"");
        }
    }
    return recording;
}

bool InputRecording::Save(const std::filesystem::path& file, std::string* error) const {
    const std::string text = ToText();
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) {
        *error = std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // Buffered text may reach the disk only at the close, so a failure there counts as a failed
    // save.
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        *error = std::strerror(errno);
        return false;
    }
    return true;
}

std::optional<InputRecording> InputRecording::Load(const std::filesystem::path& file, std::string* error) {
    // The size limit makes an oversized file an error here, before any parsing.
    const TextFileResult read = ReadTextFile(file, kMaxFileBytes);
    if (!read.Ok()) {
        *error = read.error;
        return std::nullopt;
    }
    return FromText(read.text, error);
}

}  // namespace engine
