#pragma once

#include <cstdint>

namespace engine {

// Heap allocations made through the program's operator new, counted per
// thread by the replacement operators in AllocationCounter.cpp. Libraries that
// call malloc themselves (Box2D, Recast, SDL, the GL driver) are not counted:
// this is the figure of our own code, for frame statistics and benchmarks.
//
// Builds with the address sanitizer keep its allocator; there Available() is
// false and the counts stay zero.
struct AllocationCounts {
    std::uint64_t allocations = 0;
    std::uint64_t frees = 0;
};

namespace allocation_counter {

bool Available();
// The calling thread's counts since it started.
AllocationCounts ThisThread();

}  // namespace allocation_counter
}  // namespace engine
