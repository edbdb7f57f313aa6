/*
 * Turns a job count and a caller's cap into a thread count, bounded by the processors found and
 * never below 1.
 */
#include "engine/core/ParallelFor.h"

#include <algorithm>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace engine {

unsigned WorkerThreads(std::size_t jobs, unsigned most) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    (void)jobs;
    (void)most;
    return 1;
#else
    unsigned processors = std::max(1u, std::thread::hardware_concurrency());
#if defined(__linux__)
    // The affinity mask, when readable, replaces the hardware count: 8 jobs, a cap of 4 and 2
    // allowed processors give 2.
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        processors = static_cast<unsigned>(std::max(1, CPU_COUNT(&allowed)));
    }
#endif
    return static_cast<unsigned>(std::max<std::size_t>(1, std::min<std::size_t>({jobs, processors, most})));
#endif
}

}  // namespace engine
