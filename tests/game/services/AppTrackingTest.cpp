/*
 * Checks that a tracking component starts out uninitialized, that Initialize(true) marks it
 * initialized, and that a later Initialize(false) does not take the mark away.
 */
#include "game/services/AppTracking.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace duskveil {
namespace {

TEST(AppTrackingTest, InitializingEitherWayMarksItInitializedForGood) {
    engine::World world;
    auto& tracking = world.CreateObject("game").AddComponent<AppTracking>();
    EXPECT_FALSE(tracking.IsInitialized());
    tracking.Initialize(true);
    EXPECT_TRUE(tracking.IsInitialized());
    tracking.Initialize(false);
    EXPECT_TRUE(tracking.IsInitialized());
}

}  // namespace
}  // namespace duskveil
