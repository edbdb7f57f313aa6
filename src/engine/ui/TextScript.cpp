/*
 * Splits coloured text into runs the shaper can take one at a time and orders them for drawing. Of
 * classifies single code points from a range table. Itemize uses it to give neutral characters a
 * script from their neighbours and then groups characters, and VisualOrder arranges the resulting
 * runs for a line. The functions keep no state, so a line's direction depends on its own runs
 * alone.
 */
#include "engine/ui/TextScript.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine::ui::script {
namespace {

struct Range {
    char32_t first;
    char32_t last;
    Script script;
};

// Searched in order by Of. A code point outside these ranges is neutral, so a gap in the table
// means "take the script of the surrounding text".
constexpr Range kRanges[] = {
    {U'A', U'Z', Script::Latin},          {U'a', U'z', Script::Latin},
    {0x00C0, 0x024F, Script::Latin},      {0x1E00, 0x1EFF, Script::Latin},
    {0x0370, 0x03FF, Script::Greek},      {0x0400, 0x052F, Script::Cyrillic},
    {0x0590, 0x05FF, Script::Hebrew},     {0x0600, 0x06FF, Script::Arabic},
    {0x0750, 0x077F, Script::Arabic},     {0x08A0, 0x08FF, Script::Arabic},
    {0xFB50, 0xFDFF, Script::Arabic},     {0xFE70, 0xFEFF, Script::Arabic},
    {0x0900, 0x097F, Script::Devanagari}, {0x0E00, 0x0E7F, Script::Thai},
    {0x1100, 0x11FF, Script::Cjk},        {0x2E80, 0x2FFF, Script::Cjk},
    {0x3000, 0x303F, Script::Cjk},        {0x3040, 0x30FF, Script::Cjk},
    {0x3130, 0x318F, Script::Cjk},        {0x31F0, 0x31FF, Script::Cjk},
    {0x3400, 0x4DBF, Script::Cjk},        {0x4E00, 0x9FFF, Script::Cjk},
    {0xAC00, 0xD7AF, Script::Cjk},        {0xF900, 0xFAFF, Script::Cjk},
    {0xFF00, 0xFFEF, Script::Cjk},        {0x20000, 0x2FA1F, Script::Cjk},
};

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

struct Classified {
    char32_t cp;
    Script script;
    // Index of the markup run the character came from; its colour is looked up there when a run is
    // opened.
    std::size_t colorRun;
};

}  // namespace

std::optional<Script> Of(char32_t cp) {
    for (const Range& r : kRanges) {
        if (cp >= r.first && cp <= r.last) {
            // The Arabic block's digits and punctuation are neutral for run splitting.
            if (r.script == Script::Arabic && cp >= 0x0660 && cp <= 0x066D) {
                return std::nullopt;
            }
            return r.script;
        }
    }
    return std::nullopt;
}

// Sets the direction of the runs Itemize makes and decides which scripts its digit rule applies
// to.
bool IsRightToLeft(Script s) {
    return s == Script::Arabic || s == Script::Hebrew;
}

const char* Tag(Script s) {
    switch (s) {
        case Script::Latin:
            return "Latn";
        case Script::Greek:
            return "Grek";
        case Script::Cyrillic:
            return "Cyrl";
        case Script::Cjk:
            return "Hani";
        case Script::Thai:
            return "Thai";
        case Script::Arabic:
            return "Arab";
        case Script::Hebrew:
            return "Hebr";
        case Script::Devanagari:
            return "Deva";
    }
    // Reached only by a value outside the enum; Zyyy is the ISO 15924 code for undetermined
    // script.
    return "Zyyy";
}

// Needs two passes over the characters: leading neutrals take the first strong script, which is
// known only once the text has been scanned. In "(Привет)" both brackets become Cyrillic, and text
// without a strong character becomes Latin.
std::vector<ScriptRun> Itemize(const std::vector<MarkupRun>& runs) {
    std::vector<Classified> chars;
    std::optional<Script> firstStrong;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        for (char32_t cp : utf8::Decode(runs[r].text)) {
            const std::optional<Script> s = Of(cp);
            if (s && !firstStrong) {
                firstStrong = s;
            }
            chars.push_back({cp, s.value_or(Script::Latin), r});
        }
    }
    // Resolve neutrals against the strong script before them.
    std::optional<Script> previous;
    for (Classified& c : chars) {
        const std::optional<Script> own = Of(c.cp);
        if (own) {
            previous = own;
        } else if (IsDigit(c.cp) && previous && IsRightToLeft(*previous)) {
            c.script = Script::Latin;
        } else {
            c.script = previous.value_or(firstStrong.value_or(Script::Latin));
        }
    }
    std::vector<ScriptRun> out;
    std::size_t lastColorRun = static_cast<std::size_t>(-1);
    for (const Classified& c : chars) {
        // A new markup run also ends a script run, since a run has one colour. The index is
        // compared rather than the colour itself.
        if (out.empty() || out.back().script != c.script || lastColorRun != c.colorRun) {
            out.push_back({c.script, {}, runs[c.colorRun].color, IsRightToLeft(c.script)});
            lastColorRun = c.colorRun;
        }
        out.back().text.push_back(c.cp);
    }
    return out;
}

std::vector<ScriptRun> VisualOrder(std::vector<ScriptRun> runs) {
    // Runs of neutrals alone are passed over in search of the line's direction. Arabic followed by
    // "12" is drawn as "12" and then the Arabic; a line with no strong character keeps its order.
    const auto strong = std::find_if(runs.begin(), runs.end(), [](const ScriptRun& r) {
        return std::any_of(r.text.begin(), r.text.end(), [](char32_t c) { return Of(c).has_value(); });
    });
    if (strong != runs.end() && strong->rightToLeft) {
        std::reverse(runs.begin(), runs.end());
    }
    return runs;
}

}  // namespace engine::ui::script
