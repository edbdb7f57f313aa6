/*
 * Checks that ParallelFor covers each index exactly once and that WorkerThreads stays within its
 * bounds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ParallelFor.h"

namespace engine {
namespace {

// Every piece runs exactly once, whether the threads outnumber the pieces or not.
TEST(ParallelFor, RunsEachPieceOnce) {
    struct Case {
        std::size_t pieces;
        unsigned threads;
    };
    for (const Case c : {Case{0, 4}, Case{1, 4}, Case{3, 8}, Case{100, 4}, Case{100, 1}}) {
        std::vector<int> runs(c.pieces, 0);
        // Pieces write to separate elements, so the counts need no lock; a skipped piece would
        // leave 0 and a repeated one 2.
        ParallelFor(c.pieces, c.threads, [&](std::size_t i) { ++runs[i]; });
        EXPECT_EQ(runs, std::vector<int>(c.pieces, 1))
            << c.pieces << " pieces on " << c.threads << " threads";
    }
}

TEST(ParallelFor, NeverAsksForMoreThreadsThanPiecesOrTheLimit) {
    // Even no work yields one thread, not zero.
    EXPECT_EQ(WorkerThreads(0), 1u);
    EXPECT_EQ(WorkerThreads(1), 1u);
    EXPECT_LE(WorkerThreads(100), 4u);
    EXPECT_LE(WorkerThreads(100, 2), 2u);
}

}  // namespace
}  // namespace engine
