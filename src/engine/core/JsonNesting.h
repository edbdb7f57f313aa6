#pragma once

#include <optional>
#include <string_view>

namespace engine {

// How deep arrays and objects may nest in the JSON the game reads. Content and stored records nest
// a handful of levels; the limit is far above that and far below what would exhaust the stack of
// the code that copies, prints or compares a parsed value recursively.
inline constexpr int kJsonMaxDepth = 64;

// Where a JSON text nests deeper than maxDepth, as "line N", or nullopt when it does not. A linear
// scan of the text that skips strings; it does not check that the text is JSON otherwise.
std::optional<int> LineNestedTooDeep(std::string_view text, int maxDepth = kJsonMaxDepth);

}  // namespace engine
