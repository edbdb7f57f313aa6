#include "engine/core/AllocationCounter.h"

#include <cstdlib>
#include <new>

// The counts are per thread (no locked instruction per allocation) and live
// in thread-local storage that needs no construction, so they work from the
// first allocation of a thread to its last.
namespace {
#if !defined(__SANITIZE_ADDRESS__)
constinit thread_local std::uint64_t tAllocations = 0;
constinit thread_local std::uint64_t tFrees = 0;

void* Allocate(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p != nullptr) {
        ++tAllocations;
    }
    return p;
}

void Free(void* p) noexcept {
    if (p != nullptr) {
        ++tFrees;
        std::free(p);
    }
}
#endif
}  // namespace

namespace engine::allocation_counter {

#if !defined(__SANITIZE_ADDRESS__)
bool Available() {
    return true;
}
AllocationCounts ThisThread() {
    return {tAllocations, tFrees};
}
#else
bool Available() {
    return false;
}
AllocationCounts ThisThread() {
    return {};
}
#endif

}  // namespace engine::allocation_counter

#if !defined(__SANITIZE_ADDRESS__)
// The replaceable global operators (plain and array, throwing and not). The
// aligned forms keep the library's own.
void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = Allocate(size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Free(p);
}
void operator delete[](void* p) noexcept {
    Free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    Free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    Free(p);
}
#endif
