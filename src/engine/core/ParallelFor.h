#pragma once

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace engine {

// How many threads may share `jobs` independent pieces of work: at most `most`,
// no more than the jobs and no more than the processors this process may run on
// (1 in a browser build without threads).
unsigned WorkerThreads(std::size_t jobs, unsigned most = 4);

// Runs work(i) for every i in [0, count) on up to `threads` threads, this one
// among them, and returns when all are done. Each i runs exactly once; the
// pieces must not touch each other's data. For start-up and loading work that
// splits into a few large pieces (sprites, sounds, navigation tiles), not for
// the frame loop: it starts its threads on every call.
template <class Work>
void ParallelFor(std::size_t count, unsigned threads, const Work& work) {
    std::atomic<std::size_t> next{0};
    const auto take = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            work(i);
        }
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    (void)threads;
    take();
#else
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads && t < count; ++t) {
        helpers.emplace_back(take);
    }
    take();
    for (std::thread& helper : helpers) {
        helper.join();
    }
#endif
}

}  // namespace engine
