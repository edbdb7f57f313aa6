/*
 * Splits marked-up text into runs of one colour. Parse walks the string once with a stack of
 * colours: a colour tag pushes, "[-]" pops, style tags are skipped, and the rest goes to Append
 * under the colour on top. Strip reuses Parse and joins the runs, so both agree on what counts as
 * a tag.
 */
#include "engine/ui/TextMarkup.h"

#include <array>
#include <cctype>

namespace engine::ui::markup {
namespace {

constexpr std::array<std::string_view, 12> kStyleTags = {"b", "/b", "i",   "/i",   "u",   "/u",
                                                         "s", "/s", "sub", "/sub", "sup", "/sup"};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    // The cast matters because std::tolower is undefined for negative char values.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// Two digits build each channel, so "FFC000" gives 255, 192, 0. With eight digits the last two
// must be valid hex but are otherwise ignored.
std::optional<glm::u8vec3> ParseColor(std::string_view tag) {
    if (tag.size() != 6 && tag.size() != 8) {
        return std::nullopt;
    }
    int values[3] = {};
    for (std::size_t i = 0; i < 6; ++i) {
        const int d = HexDigit(tag[i]);
        if (d < 0) {
            return std::nullopt;
        }
        values[i / 2] = values[i / 2] * 16 + d;
    }
    for (std::size_t i = 6; i < tag.size(); ++i) {
        if (HexDigit(tag[i]) < 0) {
            return std::nullopt;
        }
    }
    return glm::u8vec3(values[0], values[1], values[2]);
}

bool IsStyleTag(std::string_view tag) {
    for (std::string_view t : kStyleTags) {
        if (t == tag) {
            return true;
        }
    }
    return false;
}

void Append(std::vector<MarkupRun>& runs, std::string_view text, const std::optional<glm::u8vec3>& color) {
    if (text.empty()) {
        return;
    }
    // Text that continues in the same colour joins the last run, so "a[b]c" yields the single run
    // "ac".
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text.append(text);
    } else {
        runs.push_back({std::string(text), color});
    }
}

}  // namespace

std::vector<MarkupRun> Parse(std::string_view text) {
    std::vector<MarkupRun> runs;
    std::vector<glm::u8vec3> colors;
    auto current = [&]() { return colors.empty() ? std::optional<glm::u8vec3>{} : colors.back(); };
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t close = text[i] == '[' ? text.find(']', i + 1) : std::string_view::npos;
        if (close != std::string_view::npos) {
            const std::string_view tag = text.substr(i + 1, close - i - 1);
            if (tag == "-") {
                // A surplus "[-]" is dropped without effect.
                if (!colors.empty()) {
                    colors.pop_back();
                }
                i = close + 1;
                continue;
            }
            if (auto color = ParseColor(tag)) {
                colors.push_back(*color);
                i = close + 1;
                continue;
            }
            if (IsStyleTag(tag)) {
                i = close + 1;
                continue;
            }
        }
        // Brackets that form no known tag stay as text. Searching from i + 1 guarantees progress
        // and gives a later bracket its own chance: "[[FFC000]A" yields a plain "[" and then a
        // coloured "A".
        const std::size_t next = text.find('[', i + 1);
        const std::size_t end = next == std::string_view::npos ? text.size() : next;
        Append(runs, text.substr(i, end - i), current());
        i = end;
    }
    return runs;
}

std::string Strip(std::string_view text) {
    std::string out;
    for (const MarkupRun& run : Parse(text)) {
        out += run.text;
    }
    return out;
}

}  // namespace engine::ui::markup
