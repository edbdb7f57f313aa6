#pragma once

#include <string>
#include <typeinfo>

namespace duskveil {

// The readable name of a class without its namespaces ("LobbyController").
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace duskveil
