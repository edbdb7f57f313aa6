#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/type_precision.hpp>

namespace engine::ui {

// A stretch of label text in one colour; no colour means the label's own.
struct MarkupRun {
    std::string text;
    std::optional<glm::u8vec3> color;

    friend bool operator==(const MarkupRun&, const MarkupRun&) = default;
};

// Inline label markup: "[RRGGBB]" (or "[RRGGBBAA]", alpha ignored) starts a
// colour, "[-]" returns to the one before; style tags ([b], [i], [u], [s],
// [sub], [sup] and their closing forms) are accepted and dropped. Anything
// else in brackets is ordinary text. Adjacent runs of one colour merge.
namespace markup {

std::vector<MarkupRun> Parse(std::string_view text);
// The text with every tag removed.
std::string Strip(std::string_view text);

}  // namespace markup
}  // namespace engine::ui
