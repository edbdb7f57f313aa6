#include "game/frame/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace duskveil {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Messages name the bare class, as players of the log know it.
    if (name.find('<') == std::string::npos) {
        const auto scope = name.rfind("::");
        if (scope != std::string::npos) {
            name.erase(0, scope + 2);
        }
    }
    return name;
}

}  // namespace duskveil
