#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/ui/TextMarkup.h"

namespace engine::ui {

// Writing systems the toolkit picks fonts and shaping for. Chinese, Japanese
// and Korean share one run kind: one font file holds all three.
enum class Script { Latin, Greek, Cyrillic, Cjk, Thai, Arabic, Hebrew, Devanagari };

// A stretch of text in one script and one colour, shaped as one piece.
struct ScriptRun {
    Script script = Script::Latin;
    std::u32string text;
    std::optional<glm::u8vec3> color;
    bool rightToLeft = false;
};

namespace script {

// The script of a code point; nullopt for neutral characters (spaces,
// punctuation, digits, symbols) that take the script around them.
std::optional<Script> Of(char32_t codePoint);
bool IsRightToLeft(Script script);
// ISO 15924 tag for the shaper ("Latn", "Arab", "Thai", ...).
const char* Tag(Script script);

// Splits coloured runs into script runs in logical order. Neutrals join the
// run before them (or the first strong run when they lead); digits after
// right-to-left text form a left-to-right run of their own, as numbers read
// left to right inside Arabic too.
std::vector<ScriptRun> Itemize(const std::vector<MarkupRun>& runs);
// Runs in drawing order, left to right: a line whose first strong character
// is right-to-left is laid out from the right, so its runs are reversed.
std::vector<ScriptRun> VisualOrder(std::vector<ScriptRun> runs);

}  // namespace script
}  // namespace engine::ui
