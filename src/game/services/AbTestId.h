#pragma once

#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace duskveil {

// A/B tests; a constant's name is the test's remote key. Only AutoAttack is asked for by the game.
enum class AbTestId : int {
    CameraModeA = 0,
    ShowLobbyBtn = 1,
    AtkBtnPlace = 2,
    AutoAttack = 3,
};

template <>
struct EnumNameTable<AbTestId> {
    static constexpr std::array<std::string_view, 4> names = {"CameraModeA", "ShowLobbyBtn", "AtkBtnPlace",
                                                              "AutoAttack"};
};

}  // namespace duskveil
