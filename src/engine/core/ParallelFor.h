#pragma once

#include <cstddef>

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
void ParallelFor(std::size_t count, unsigned threads, const Work& work);

}  // namespace engine

#include "engine/core/ParallelFor.inl"
