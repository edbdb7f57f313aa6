#pragma once

#include <string>
#include <string_view>

namespace engine {

// The platform's open-address call: hands a web address to the system browser. One instance per
// run, owned by the program's host.
class AddressOpener {
  public:
    virtual ~AddressOpener() = default;

    // False when the address could not be handed on.
    virtual bool Open(const std::string& address) = 0;

    // Whether `address` is a web address safe to hand to the system: "http://" or "https://"
    // (scheme in any case) followed by a host, with no blanks, control characters, quotes or
    // angle brackets anywhere. Anything else (file:, javascript:, a program's name) is refused.
    static bool IsWebAddress(std::string_view address);
};

// No browser: headless runs and tests. Logs the address it was given and reports false.
class NoAddressOpener : public AddressOpener {
  public:
    bool Open(const std::string& address) override;
};

}  // namespace engine
