/*
 * Hands a web address to SDL and reports whether SDL took it; anything IsWebAddress rejects is
 * logged and does not reach SDL.
 */
#include "engine/app/SdlAddressOpener.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"

namespace engine {

bool SdlAddressOpener::Open(const std::string& address) {
    if (!IsWebAddress(address)) {
        log::Error("[Address] Refused, not a web address: " + address);
        return false;
    }
#if SDL_VERSION_ATLEAST(2, 0, 14)
    // Zero means the request was launched, not that a page has loaded.
    if (SDL_OpenURL(address.c_str()) != 0) {
        log::Warning("[Address] The system could not open " + address + ": " + SDL_GetError());
        return false;
    }
    log::Info("[Address] Opened " + address);
    return true;
#else
    log::Warning("[Address] This SDL cannot open addresses; not opened: " + address);
    return false;
#endif
}

}  // namespace engine
