#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_HAVE_CALLGRIND 1
#else
#define BENCH_HAVE_CALLGRIND 0
#endif

namespace bench {

// Instruction counts for a timed loop, steadier than times on a shared machine. Under
// `valgrind --tool=callgrind --collect-atstart=no`, collection is on only while one of these
// lives (create it right before the loop), and at exit the program prints
// "callgrind iterations: N", the iterations of every collected loop together: the collected
// instructions over N are the instructions per iteration. Outside valgrind it does nothing.
class CollectedIterations {
  public:
    explicit CollectedIterations(benchmark::State& state) : _state(state) {
#if BENCH_HAVE_CALLGRIND
        if (RUNNING_ON_VALGRIND) {
            static const bool registered = std::atexit(Print) == 0;
            (void)registered;
            CALLGRIND_TOGGLE_COLLECT;
        }
#endif
    }
    ~CollectedIterations() {
#if BENCH_HAVE_CALLGRIND
        if (RUNNING_ON_VALGRIND) {
            CALLGRIND_TOGGLE_COLLECT;
            Total() += static_cast<std::uint64_t>(_state.iterations());
        }
#endif
    }
    CollectedIterations(const CollectedIterations&) = delete;
    CollectedIterations& operator=(const CollectedIterations&) = delete;

  private:
    static std::uint64_t& Total() {
        static std::uint64_t total = 0;
        return total;
    }
    static void Print() {
        std::printf("callgrind iterations: %llu\n", static_cast<unsigned long long>(Total()));
        std::fflush(stdout);
    }

    benchmark::State& _state;
};

}  // namespace bench
