/*
 * Tests building a navigation mesh from floors and obstacles and asking it for paths, ray hits,
 * reachability and nearest points. The tests bake a small level, then compare the answers with
 * distances worked out from the level's geometry, allowing some slack because the bake works in
 * cells. Erosion by the agent radius runs through these numbers: the walkable area ends that far
 * from walls and floor edges. Further cases check that bad input gives no mesh but a message, and
 * that floor outlines are split into triangles correctly.
 */
#include "engine/nav/NavMesh.h"

#include <gtest/gtest.h>

#include "engine/nav/NavTestLevels.h"

namespace engine {
namespace {

using navtest::ClosestApproach;
using navtest::Floor;
using navtest::Wall;
using navtest::WallRoom;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. Callers therefore
// assert on the result again before they dereference it.
std::unique_ptr<NavMesh> BuildOrFail(const NavMeshBuildInput& input) {
    std::string error;
    auto mesh = NavMesh::Build(input, &error);
    EXPECT_NE(mesh, nullptr) << error;
    return mesh;
}

// Sums the flat length of the segments. Starting at 1 makes an empty path or a single point give
// 0.
float Length(const std::vector<glm::vec3>& path) {
    float total = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        total += math::FlatDistance(path[i - 1], path[i]);
    }
    return total;
}

// The parameter is the wall's yaw in degrees. The start and goal turn with the wall, while the
// square floor stays put, so the expected distances are the same for each yaw.
class PathAroundWall : public ::testing::TestWithParam<float> {};

TEST_P(PathAroundWall, CornersKeepTheAgentRadiusFromTheWallAndTheStraightLineIsBlocked) {
    const WallRoom room(GetParam());
    const auto mesh = BuildOrFail(room.input);
    ASSERT_NE(mesh, nullptr);

    const auto path = mesh->FindPath(room.west, room.east);
    ASSERT_TRUE(path.has_value());
    // Start, at least one corner and goal. Two points would be a straight line through the wall.
    ASSERT_GE(path->size(), 3u) << "a straight path would cross the wall";
    EXPECT_LT(math::FlatDistance(path->front(), room.west), 0.01f);
    EXPECT_LT(math::FlatDistance(path->back(), room.east), 0.01f);
    // Around an end of the wall: each way is at least 2 * hypot(5, 6).
    EXPECT_GT(Length(*path), 15.6f);
    EXPECT_GE(ClosestApproach(*path, room.wall), mesh->settings().agentRadius - 0.06f);

    const auto hit = mesh->Raycast(room.west, room.east);
    ASSERT_TRUE(hit.has_value());
    // The wall's middle is 5 away. Half its 0.4 thickness and the agent radius come off that,
    // since the ray stops at the edge of the walkable area and not at the wall's face.
    EXPECT_NEAR(hit->distance, 5.0f - 0.2f - mesh->settings().agentRadius, 0.15f);
    EXPECT_FALSE(mesh->Raycast(room.west, room.west + room.along * 4.0f).has_value()) << "along the wall";
    EXPECT_FALSE(mesh->IsOnMesh(room.wall.center));
}

// 30 and 135 degrees set the wall askew to the axes, where its edges do not line up with the
// cells.
INSTANTIATE_TEST_SUITE_P(Yaws, PathAroundWall, ::testing::Values(0.0f, 30.0f, 90.0f, 135.0f));

TEST(NavMesh, SeparateIslandIsOnTheMeshButUnreachable) {
    // The floors span x from -5 to 5 and from 18 to 22, which leaves a gap of 13 units.
    const auto mesh =
        BuildOrFail(NavMeshBuildInput::FromBoxes({Floor({0, 0, 0}, 10, 10), Floor({20, 0, 0}, 4, 4)}, {}));
    ASSERT_NE(mesh, nullptr);
    const glm::vec3 home{-3, 0, 2};
    const glm::vec3 island{20, 0, 0};

    EXPECT_TRUE(mesh->IsOnMesh(island));
    EXPECT_FALSE(mesh->FindPath(home, island).has_value());
    EXPECT_FALSE(mesh->FindPath(island, home).has_value());
    EXPECT_FALSE(mesh->IsReachable(home, island));
    EXPECT_TRUE(mesh->IsReachable(home, {3, 0, -3}));
    EXPECT_TRUE(mesh->FindPath(home, {3, 0, -3}).has_value());
    // Far off any floor is not a target at all.
    EXPECT_FALSE(mesh->FindPath(home, {10, 0, 0}).has_value());
}

// One obstacle on a 20 x 20 floor and one point to test against it.
struct Probe {
    const char* name;
    NavMeshBox obstacle;
    glm::vec3 point;
    bool walkable;
};
void PrintTo(const Probe& p, std::ostream* os) {
    *os << p.name;
}

class ObstacleProbe : public ::testing::TestWithParam<Probe> {};

TEST_P(ObstacleProbe, WalkableOnlyWhereAnAgentFits) {
    const Probe& p = GetParam();
    const auto mesh = BuildOrFail(NavMeshBuildInput::FromBoxes({Floor({0, 0, 0}, 20, 20)}, {p.obstacle}));
    ASSERT_NE(mesh, nullptr);
    // The short reach of 0.1 keeps walkable floor near the obstacle from counting for a point that
    // is itself blocked.
    EXPECT_EQ(mesh->IsOnMesh(p.point, 0.1f), p.walkable);
    if (p.walkable) {
        // Being on the mesh is not enough: the point must also be joined to the open floor in the
        // far corner.
        EXPECT_TRUE(mesh->FindPath({-8, 0, -8}, p.point).has_value());
    }
}

// The two overhead cases differ in headroom: the beam's underside is at 1.5 - 0.2 = 1.3, the
// ceiling's at 3.0 - 0.2 = 2.8. The tops of the block and the crate are flat but must not become
// walkable. The names become part of the test names, so they must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ObstacleProbe,
    ::testing::Values(Probe{"TopOfTallWideBlock", Wall({0, 1.5f, 0}, {4, 3, 4}), {0, 3, 0}, false},
                      Probe{"UnderTallWideBlock", Wall({0, 1.5f, 0}, {4, 3, 4}), {0, 0, 0}, false},
                      Probe{"InsideTallThinWall", Wall({0, 2, 0}, {0.05f, 4, 10}), {0, 0, 2}, false},
                      Probe{"BesideTallWideBlock", Wall({0, 1.5f, 0}, {4, 3, 4}), {2.5f, 0, 0}, true},
                      Probe{"LowCrateStillBlocks", Wall({0, 0.1f, 0}, {2, 0.2f, 2}), {0, 0.2f, 0}, false},
                      Probe{"UnderHeadHighBeam", Wall({0, 1.5f, 0}, {2, 0.4f, 2}), {0, 0, 0}, false},
                      Probe{"UnderCeilingAboveHead", Wall({0, 3.0f, 0}, {4, 0.4f, 4}), {0, 0, 0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavMesh, ThinWallHasNoGap) {
    // Thinner than a cell: it must still split the room.
    const auto mesh = BuildOrFail(
        NavMeshBuildInput::FromBoxes({Floor({0, 0, 0}, 10, 10)}, {Wall({0, 1, 0}, {0.03f, 2, 10}, 0.0f)}));
    ASSERT_NE(mesh, nullptr);
    // The wall is as long as the floor, 10 units, so there is no way around its ends and a path
    // could only come from a hole in it.
    EXPECT_FALSE(mesh->IsReachable({-3, 0, 0}, {3, 0, 0}));
}

TEST(NavMesh, SamplePositionSnapsIntoTheWalkableAreaWithinReach) {
    const auto mesh = BuildOrFail(NavMeshBuildInput::FromBoxes({Floor({0, 0, 0}, 10, 10)}, {}));
    ASSERT_NE(mesh, nullptr);
    // The walkable area ends one agent radius inside the floor's edge at 5. The corner point at
    // the end is off by 0.8 on both axes, which is hypot(0.8, 0.8) = 1.13 away and so out of a
    // reach of 1.0.
    const float edge = 5.0f - mesh->settings().agentRadius;

    const auto inside = mesh->SamplePosition({1, 0, 1}, 0.1f);
    ASSERT_TRUE(inside.has_value());
    EXPECT_LT(math::FlatDistance(*inside, {1, 0, 1}), 1e-3f);

    const auto snapped = mesh->SamplePosition({6, 0, 0}, 2.0f);
    ASSERT_TRUE(snapped.has_value());
    EXPECT_NEAR(snapped->x, edge, 0.11f);
    EXPECT_NEAR(snapped->z, 0.0f, 1e-3f);
    // The point is 1 plus the agent radius from the walkable edge: within the reach of 2 above,
    // but not within 0.5.
    EXPECT_FALSE(mesh->SamplePosition({6, 0, 0}, 0.5f).has_value());
    // A corner point: inside the square search box but beyond the distance.
    EXPECT_FALSE(mesh->SamplePosition({edge + 0.8f, 0, edge + 0.8f}, 1.0f).has_value());
}

// The message is the part of the error text that must appear, not the whole of it.
struct BadInput {
    const char* name;
    NavMeshBuildInput input;
    const char* message;
};
void PrintTo(const BadInput& b, std::ostream* os) {
    *os << b.name;
}

class BuildFailure : public ::testing::TestWithParam<BadInput> {};

TEST_P(BuildFailure, SaysWhyThereIsNoMesh) {
    std::string error;
    EXPECT_EQ(NavMesh::Build(GetParam().input, &error), nullptr);
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// The floor itself is good, so a failed build can only come from the cell size.
NavMeshBuildInput WithCellSize(float cellSize) {
    NavMeshBuildInput input = NavMeshBuildInput::FromBoxes({Floor({0, 0, 0}, 10, 10)}, {});
    input.settings.cellSize = cellSize;
    return input;
}

// An input without floors and a floor that erosion uses up must give different messages. Erosion
// takes the radius from both sides, so a floor 0.6 wide has nothing left once the radius exceeds
// 0.3.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BuildFailure,
    ::testing::Values(
        BadInput{"NoFloor", {}, "navigation mesh is empty: the input has no walkable floor"},
        BadInput{"FloorNarrowerThanAgent", NavMeshBuildInput::FromBoxes({Floor({0, 0, 0}, 0.6f, 5)}, {}),
                 "navigation mesh is empty: no walkable area left after eroding by the agent radius"},
        BadInput{"FloorCoveredByObstacle",
                 NavMeshBuildInput::FromBoxes({Floor({0, 0, 0}, 4, 4)}, {Wall({0, 1, 0}, {5, 2, 5})}),
                 "navigation mesh is empty: no walkable area left after eroding by the agent radius"},
        BadInput{"DegenerateFloor", NavMeshBuildInput{{NavMeshFloor{{{0, 0, 0}, {1, 0, 0}}}}, {}, {}},
                 "floor 0 has fewer than 3 points"},
        BadInput{"ZeroCellSize", WithCellSize(0.0f), "cell size"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavMeshFloor, ConcaveOutlineIsCoveredExactlyInEitherWinding) {
    // An L: 4 x 4 with the 2 x 2 top-right quarter cut away (area 12).
    std::vector<glm::vec3> outline{{0, 0, 0}, {4, 0, 0}, {4, 0, 2}, {2, 0, 2}, {2, 0, 4}, {0, 0, 4}};
    for (int pass = 0; pass < 2; ++pass) {
        const NavMeshFloor floor{outline};
        const std::vector<int> tris = floor.Triangulate();
        // A simple outline of n points splits into n - 2 triangles: 6 points give 4 triangles, or
        // 12 indices.
        ASSERT_EQ(tris.size(), 12u);
        float area = 0.0f;
        for (std::size_t t = 0; t < tris.size(); t += 3) {
            const glm::vec3 a = outline[tris[t]], b = outline[tris[t + 1]], c = outline[tris[t + 2]];
            // Half the cross product in the xz plane. The absolute value makes triangles of either
            // winding add to the sum, so overlapping ones would push it above 12.
            area += std::abs((b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x)) * 0.5f;
        }
        EXPECT_NEAR(area, 12.0f, 1e-4f);
        // Reversed only after the checks, because the indices refer to the outline in the order
        // the floor was given.
        std::reverse(outline.begin(), outline.end());
    }
}

TEST(NavMesh, PathInConcaveFloorBendsAroundTheInnerCorner) {
    NavMeshBuildInput input;
    input.floors.push_back(NavMeshFloor{{{0, 0, 0}, {8, 0, 0}, {8, 0, 3}, {3, 0, 3}, {3, 0, 8}, {0, 0, 8}}});
    const auto mesh = BuildOrFail(input);
    ASSERT_NE(mesh, nullptr);
    EXPECT_FALSE(mesh->IsOnMesh({6, 0, 6}));
    const auto path = mesh->FindPath({7, 0, 1.5f}, {1.5f, 0, 7});
    ASSERT_TRUE(path.has_value());
    // The straight line passes through (4.25, 4.25), inside the missing quarter, so at least one
    // corner is needed.
    ASSERT_GE(path->size(), 3u);
    // Skips the start and goal, which lie out in the arms and would fail the limits meant for
    // corners.
    for (std::size_t i = 1; i + 1 < path->size(); ++i) {
        const glm::vec3& corner = (*path)[i];
        EXPECT_LE(std::max(corner.x, corner.z), 3.0f) << "cuts the missing quarter";
        const float fromInnerCorner = math::FlatDistance(corner, {3, 0, 3});
        EXPECT_GE(fromInnerCorner, mesh->settings().agentRadius - 0.06f);
        EXPECT_LE(fromInnerCorner, 0.7f) << "strays from the inner corner";
    }
}

}  // namespace
}  // namespace engine
