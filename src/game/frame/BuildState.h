#pragma once

#include <string>

namespace duskveil {

// The build's record as the settings screen shows it: "Ver <application version> (build
// <buildVersion>)". Both come from the build: the application version is the project's, the
// build number is set when a release is built (-DDUSKVEIL_BUILD_NUMBER=N; "0" otherwise).
struct BuildState {
    std::string buildVersion = "0";

    // This build's record.
    static const BuildState& Current();
    // The application's version ("0.1.0").
    static std::string ApplicationVersion();
};

}  // namespace duskveil
