#include "engine/app/AddressOpener.h"

#include <cctype>

#include "engine/core/Log.h"

namespace engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

bool IsSafeCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    // Printable ASCII only (percent-encoding carries anything else), without what a shell, an
    // HTML page or a command line could take as the end of the address.
    return u > 0x20 && u < 0x7f && c != '"' && c != '\'' && c != '<' && c != '>' && c != '\\' && c != '`';
}

}  // namespace

bool AddressOpener::IsWebAddress(std::string_view address) {
    std::string_view rest;
    if (StartsWithNoCase(address, "https://")) {
        rest = address.substr(8);
    } else if (StartsWithNoCase(address, "http://")) {
        rest = address.substr(7);
    } else {
        return false;
    }
    // A host comes first: not empty, and not a path or a query straight away.
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#' ||
        rest.front() == '@' || rest.front() == ':') {
        return false;
    }
    for (const char c : address) {
        if (!IsSafeCharacter(c)) {
            return false;
        }
    }
    return true;
}

bool NoAddressOpener::Open(const std::string& address) {
    log::Info("[Address] No browser here; not opened: " + address);
    return false;
}

}  // namespace engine
