#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

// The GL driver keeps a few small allocations (context start-up, shader
// compilation) until the process ends; they are not ours, so the leak checker
// of sanitised builds is told to look away while the driver is called.
struct DriverAllocations {
#if defined(__SANITIZE_ADDRESS__)
    DriverAllocations() {
        __lsan_disable();
    }
    ~DriverAllocations() {
        __lsan_enable();
    }
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
#else
    DriverAllocations() {}
    ~DriverAllocations() {}  // user-provided, so a scoped instance is not "unused"
#endif
};

}  // namespace engine
