/*
 * Stores untyped instance pointers by type and hands them back; the templates in the header do the
 * casting. The global pointer is set separately and is not owned.
 */
#include "engine/ecs/Injector.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

namespace engine::ecs {

Injector* Injector::_global = nullptr;

namespace {

std::string Readable(const char* mangled) {
    int status = 0;
    // The demangler allocates the name with malloc, hence std::free as the deleter; if it fails,
    // the raw name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name != nullptr ? std::string(name.get()) : std::string(mangled);
}

}  // namespace

Injector::~Injector() {
    // Another container may have been made global since; only this one's own pointer is cleared.
    if (_global == this) {
        _global = nullptr;
    }
}

Injector* Injector::Global() {
    return _global;
}

void Injector::SetGlobal(Injector* injector) {
    _global = injector;
}

void Injector::RegisterRaw(std::type_index type, void* instance, const char* typeName) {
    auto [it, inserted] = _instances.try_emplace(type, instance);
    if (!inserted) {
        log::Warning("[Injector] " + Readable(typeName) +
                     " registered again; the new instance replaces the old");
        it->second = instance;
    }
}

void* Injector::ResolveRaw(std::type_index type) const {
    auto it = _instances.find(type);
    return it == _instances.end() ? nullptr : it->second;
}

}  // namespace engine::ecs
