/*
 * Joins the errors into one text, each line closed by a newline; warnings stay out.
 */
#include "game/flow/level_format/LevelMapParseResult.h"

namespace duskveil {

std::string LevelMapParseResult::ErrorText() const {
    std::string text;
    for (const LevelMapError& error : errors) {
        text += error.ToString();
        text += '\n';
    }
    return text;
}

}  // namespace duskveil
