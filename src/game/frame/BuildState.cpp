/*
 * Answers from macros fixed at compile time, with "0" for one left undefined; the record is
 * created on the first call.
 */
#include "game/frame/BuildState.h"

#ifndef DUSKVEIL_VERSION
#define DUSKVEIL_VERSION "0"
#endif
#ifndef DUSKVEIL_BUILD_NUMBER
#define DUSKVEIL_BUILD_NUMBER "0"
#endif

namespace duskveil {

const BuildState& BuildState::Current() {
    static const BuildState build{DUSKVEIL_BUILD_NUMBER};
    return build;
}

std::string BuildState::ApplicationVersion() {
    return DUSKVEIL_VERSION;
}

}  // namespace duskveil
