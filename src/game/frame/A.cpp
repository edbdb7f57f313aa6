/*
 * Turns lists of optional texts into log messages, passes them to the engine's log, and wraps text
 * in rich-text tags. Compose picks between filling in a pattern and joining the texts, and relies
 * on CountOfBrackets to tell which one applies. Failed assertions end in AssertFailed, which logs
 * before it stops in a debugger.
 */
#include "game/frame/A.h"

#include <csignal>
#include <fstream>

#include "engine/core/Log.h"

namespace duskveil {
namespace {

// The enum's own names: rich text takes them as colour names.
constexpr const char* kColorNames[] = {
    "Aqua",   "Black", "Blue",  "Brown",  "Darkblue", "Fuchsia", "Green",  "Grey", "Lightblue", "Lime",
    "Maroon", "Navy",  "Olive", "Orange", "Purple",   "Red",     "Silver", "Teal", "White",     "Yellow"};

// Linux reports the tracing process in this file, with 0 for none. Where the file cannot be opened
// no line is read and the answer is false.
bool DebuggerAttached() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("TracerPid:", 0) == 0) {
            // Skips the ten characters of the label; stoi passes over the blank space before the
            // number.
            return std::stoi(line.substr(10)) != 0;
        }
    }
    return false;
}

std::string Format(const std::string& pattern, const std::vector<std::optional<std::string>>& texts) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            const std::size_t close = pattern.find('}', i);
            if (close != std::string::npos) {
                const std::string index = pattern.substr(i + 1, close - i - 1);
                if (!index.empty() && index.find_first_not_of("0123456789") == std::string::npos) {
                    // The pattern itself is texts[0], so {0} takes texts[1]. A brace pair that is
                    // not a plain number, or whose number is too high, is copied as it stands.
                    const std::size_t n = std::stoul(index) + 1;
                    if (n < texts.size()) {
                        out += texts[n].value_or("Null");
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace

// Counts closed pairs without looking inside them: "{0} {0}" gives 2, while the nested "{a{b}}"
// gives 1.
int A::CountOfBrackets(std::string_view text) {
    int count = 0;
    bool open = false;
    for (char c : text) {
        if (c == '{') {
            open = true;
        } else if (c == '}' && open) {
            ++count;
            open = false;
        }
    }
    return count;
}

std::string A::Compose(const std::vector<std::optional<std::string>>& texts) {
    if (!texts.empty() && texts[0].has_value() &&
        CountOfBrackets(*texts[0]) == static_cast<int>(texts.size()) - 1) {
        return Format(*texts[0], texts);
    }
    std::string out;
    for (const auto& t : texts) {
        out += t.value_or("Null");
        out += ' ';
    }
    return out;
}

void A::WriteInfo(const std::string& text) {
    engine::log::Info(text);
}
void A::WriteWarning(const std::string& text) {
    engine::log::Warning(text);
}
void A::WriteError(const std::string& text) {
    engine::log::Error(text);
}

void A::Assert(bool failed, std::string_view message) {
    if (failed) {
        AssertFailed(std::string(message));
    }
}

void A::AssertFailed(const std::string& description) {
    engine::log::Error(description);
    // Without a debugger the signal's default action would end the process, so it is raised only
    // when one is attached.
    if (DebuggerAttached()) {
        std::raise(SIGTRAP);
    }
}

std::string A::ColorName(Color color) {
    const int i = static_cast<int>(color);
    // The bound is the length of kColorNames, and both must grow with the enum.
    return (i >= 0 && i < 20) ? kColorNames[i] : "White";
}

std::string A::Colored(std::string_view text, Color color) {
    return Colored(text, ColorName(color));
}

std::string A::Colored(std::string_view text, std::string_view colorName) {
    return "<color=" + std::string(colorName) + ">" + std::string(text) + "</color>";
}

std::string A::Sized(std::string_view text, int size) {
    return "<size=" + std::to_string(size) + ">" + std::string(text) + "</size>";
}

std::string A::Bold(std::string_view text) {
    return "<b>" + std::string(text) + "</b>";
}

std::string A::Italic(std::string_view text) {
    return "<i>" + std::string(text) + "</i>";
}

}  // namespace duskveil
