#pragma once

#include <benchmark/benchmark.h>

#include "engine/core/AllocationCounter.h"

namespace bench {

// Reports the heap allocations of the timed loop per iteration as the counter
// "allocs/iter" (the program's own operator new; see engine/core/AllocationCounter.h).
// Create it right before the loop; it reads the count again when it goes.
class AllocationsPerIteration {
  public:
    explicit AllocationsPerIteration(benchmark::State& state)
        : _state(state), _start(engine::allocation_counter::ThisThread().allocations) {}
    ~AllocationsPerIteration() {
        const auto spent = engine::allocation_counter::ThisThread().allocations - _start;
        const auto iterations = _state.iterations() > 0 ? _state.iterations() : 1;
        _state.counters["allocs/iter"] = static_cast<double>(spent) / static_cast<double>(iterations);
    }
    AllocationsPerIteration(const AllocationsPerIteration&) = delete;
    AllocationsPerIteration& operator=(const AllocationsPerIteration&) = delete;

  private:
    benchmark::State& _state;
    std::uint64_t _start;
};

}  // namespace bench
