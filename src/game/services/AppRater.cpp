/*
 * Registers the first AppRater constructed as the current one and forwards ShowRate to
 * AndroidRateUs.
 */
#include "game/services/AppRater.h"

#include "engine/core/Log.h"
#include "game/services/AndroidRateUs.h"

namespace duskveil {

namespace {
AppRater* gCurrent = nullptr;
}

AppRater::AppRater() {
    if (gCurrent != nullptr) {
        engine::log::Error("Apprater duplication");
        return;
    }
    gCurrent = this;
}

AppRater::~AppRater() {
    // A duplicate never became current, so its destruction leaves the first one registered.
    if (gCurrent == this) {
        gCurrent = nullptr;
    }
}

AppRater* AppRater::Current() {
    return gCurrent;
}

void AppRater::ShowRate() {
    AndroidRateUs::ShowRaterPopup();
}

}  // namespace duskveil
