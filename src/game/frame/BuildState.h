#pragma once

#include <string>

namespace duskveil {

// The build's version as the settings screen shows it.
struct BuildState {
    std::string buildVersion = "0";
};

}  // namespace duskveil
