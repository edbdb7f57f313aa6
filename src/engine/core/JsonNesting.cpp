#include "engine/core/JsonNesting.h"

namespace engine {

std::optional<int> LineNestedTooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    int line = 1;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (c == '\n') {
            ++line;
        }
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > maxDepth) {
                    return line;
                }
                break;
            case ']':
            case '}':
                // Unbalanced closers are the parser's to report.
                depth = depth > 0 ? depth - 1 : 0;
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

}  // namespace engine
