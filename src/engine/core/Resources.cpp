/*
 * Stores template builders in a sorted map by full path; its transparent comparator lets lookups
 * take a string_view without building a string.
 */
#include "engine/core/Resources.h"

namespace engine {

void Resources::Register(std::string path, Builder builder) {
    _builders[std::move(path)] = std::move(builder);
}

bool Resources::Has(std::string_view path) const {
    return _builders.find(path) != _builders.end();
}

const Resources::Builder* Resources::Find(std::string_view path) const {
    auto it = _builders.find(path);
    return it == _builders.end() ? nullptr : &it->second;
}

std::string Resources::TemplateName(std::string_view path) {
    // "UI/LobbyView/LobbyView" gives "LobbyView"; a path without a slash is its own name.
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace engine
