#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/flow/level_format/LevelMap.h"
#include "game/flow/level_format/LevelMapError.h"

namespace duskveil {

// Either a valid map or every problem found (never both: one error is enough to refuse a level).
struct LevelMapParseResult {
    std::optional<LevelMap> map;
    std::vector<LevelMapError> errors;
    // What a designer should look at but the game can play with (a cage no key in the level opens).
    std::vector<LevelMapError> warnings;

    bool Ok() const { return map.has_value(); }
    // All errors, one per line.
    std::string ErrorText() const;
};

}  // namespace duskveil
