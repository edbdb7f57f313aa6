#pragma once

#include "engine/app/AddressOpener.h"

namespace engine {

// The system browser through SDL (SDL_OpenURL, SDL 2.0.14 and later; the browser build opens a
// new tab). Refuses anything that is not a web address (AddressOpener::IsWebAddress).
class SdlAddressOpener : public AddressOpener {
  public:
    bool Open(const std::string& address) override;
};

}  // namespace engine
