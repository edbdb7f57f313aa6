#pragma once

#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace duskveil {

// Remote tuning values; a constant's name is the remote key.
enum class ParamTestId : int {
    EveryNLevel = 0,  // the lobby's shop button shows on every N-th level
    AppTracking = 1,  // the app version for which the tracking-permission request is made
};

template <>
struct EnumNameTable<ParamTestId> {
    static constexpr std::array<std::string_view, 2> names = {"EveryNLevel", "AppTracking"};
};

}  // namespace duskveil
