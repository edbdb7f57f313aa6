#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/EnumNames.h"
#include "game/services/DecisionItem.h"

namespace duskveil {

// A known A/B test or tuning value (content/remote/config-items.json).
struct ConfigItem {
    enum class Kind : int {
        ABTest = 0,
        Config = 1,
    };

    Kind kind = Kind::ABTest;
    std::string name;  // the AbTestId or ParamTestId constant's name, also the remote key
    std::string defaultValue;
    bool isOpened = false;  // an editing aid, no meaning at run time
    std::vector<DecisionItem> decisions;
};

template <>
struct EnumNameTable<ConfigItem::Kind> {
    static constexpr std::array<std::string_view, 2> names = {"ABTest", "Config"};
};

}  // namespace duskveil
