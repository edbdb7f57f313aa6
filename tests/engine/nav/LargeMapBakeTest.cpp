#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/nav/NavMesh.h"

namespace engine {
namespace {

// A 100 x 100 map drawn as the shipped levels are: one-unit walls on the unit grid splitting it
// into rooms joined by two-unit doorways, and crates in the rooms, every third one turned.
NavMeshBuildInput HundredByHundred() {
    std::vector<NavMeshBox> floors{{{0, 0, 0}, {100, 0, 100}, 0}};
    std::vector<NavMeshBox> walls;
    for (int line = -4; line <= 4; ++line) {
        const float at = static_cast<float>(line) * 10.0f + 0.5f;
        for (int piece = -5; piece < 5; ++piece) {
            const float middle = static_cast<float>(piece) * 10.0f + 5.0f;  // 8 of each 10 units walled
            walls.push_back({{at, 1.25f, middle}, {1.0f, 2.5f, 8.0f}, 0});
            walls.push_back({{middle, 1.25f, at}, {8.0f, 2.5f, 1.0f}, 0});
        }
    }
    for (int x = -5; x < 5; ++x) {
        for (int z = -5; z < 5; ++z) {
            const float turn = (x + z) % 3 == 0 ? 45.0f : 0.0f;
            walls.push_back({{x * 10.0f + 5.0f, 0.5f, z * 10.0f + 3.5f}, {2.0f, 1.0f, 1.0f}, turn});
        }
    }
    return NavMeshBuildInput::FromBoxes(floors, walls);
}

float Length(const std::vector<glm::vec3>& path) {
    float total = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        total += math::FlatDistance(path[i - 1], path[i]);
    }
    return total;
}

// A large map bakes coarser and in tiles; it must still be the same map to walk on: the same
// area within a fraction of a percent, the same islands, and the same places reachable from
// each other, with paths across the tile borders. (Path lengths are not compared: Detour's
// paths follow the polygons, which any two bakes cut differently.)
TEST(LargeMapBake, TilesAtTheCoarserCellKeepTheWalkableAreaIslandsAndReach) {
    NavMeshBuildInput fineInput = HundredByHundred();
    fineInput.settings.largeMapCells = 1L << 40;  // one fine tile, as small maps bake
    std::string error;
    const auto fine = NavMesh::Build(fineInput, &error);
    ASSERT_NE(fine, nullptr) << error;
    const auto tiled = NavMesh::Build(HundredByHundred(), &error);
    ASSERT_NE(tiled, nullptr) << error;

    EXPECT_NEAR(tiled->walkableArea(), fine->walkableArea(), fine->walkableArea() * 0.005f);
    EXPECT_EQ(tiled->islandCount(), fine->islandCount());
    const glm::vec3 points[] = {{-48, 0, -48}, {48, 0, 48}, {-47, 0, 46}, {3.2f, 0, -2.0f}, {33, 0, 17}};
    for (const glm::vec3& from : points) {
        for (const glm::vec3& to : points) {
            EXPECT_EQ(tiled->IsReachable(from, to), fine->IsReachable(from, to));
            const auto a = fine->FindPath(from, to);
            const auto b = tiled->FindPath(from, to);
            ASSERT_EQ(a.has_value(), b.has_value());
            if (b) {
                // A path across the tiles really arrives.
                EXPECT_LT(math::FlatDistance(b->back(), to), 0.5f);
                EXPECT_GE(Length(*b), math::FlatDistance(from, to) - 0.5f);
            }
        }
    }
}

TEST(LargeMapBake, AMapWithoutWalkableFloorIsRefusedAsBefore) {
    NavMeshBuildInput input = HundredByHundred();
    input.obstacles.push_back({{0, 1, 0}, {101, 2, 101}, 0});  // one crate over everything
    std::string error;
    EXPECT_EQ(NavMesh::Build(input, &error), nullptr);
    EXPECT_NE(error.find("navigation mesh is empty"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
