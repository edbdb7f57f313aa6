#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"

namespace duskveil {

// One fixed text of a view: the label and the key of its row in the text table.
struct LocalizationItem {
    std::string key;
    engine::Ref<engine::ui::Label> label;
};

}  // namespace duskveil
