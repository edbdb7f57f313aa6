#include <gtest/gtest.h>

#include <string>

#include "game/autoplay/PatrolMemory.h"

namespace duskveil {
namespace {

constexpr float kWalkSpeed = 1.6f;  // units per second, up the map
constexpr float kWalkEnds = 2.0f;   // seconds
constexpr float kGlance = 0.1f;     // seconds between looks

// One guard, watched from the start: he walks up the map until kWalkEnds, then stands where
// his walk ended. With `lit` his cone (4 units, 30 degrees each side) is drawn ahead of him.
SeenLevel GuardAt(float time, bool lit) {
    SeenLevel seen;
    static const int identity = 0;
    const float walked = kWalkSpeed * (time < kWalkEnds ? time : kWalkEnds);
    const glm::vec3 position{0.0f, 0.0f, walked};
    const glm::vec3 up{0.0f, 0.0f, 1.0f};
    seen.guards.push_back({position, up, false, &identity});
    if (lit) {
        seen.cones.push_back({position, up, 4.0f, 30.0f, 0, false});
    }
    return seen;
}

struct TurnRingCase {
    std::string name;
    bool lit;
    float lookAt;  // seconds
    bool ringBehind;
};

class TurnRings : public testing::TestWithParam<TurnRingCase> {};

// A walk ends in a turn: for a while after a walker stops, the floor behind him (out of his
// drawn cone) counts as his; not while he walks, not once he has stood a long time, and not
// round a guard busy at a task with his cone dark.
TEST_P(TurnRings, CoverTheFloorBehindAWalkerWhoHasJustStopped) {
    const TurnRingCase& c = GetParam();
    PatrolMemory memory;
    for (float t = 0.0f; t <= c.lookAt + 1e-4f; t += kGlance) {
        memory.Watch(GuardAt(t, c.lit), t);
    }
    SeenLevel seen = GuardAt(c.lookAt, c.lit);
    const glm::vec3 behind = seen.guards[0].position - glm::vec3(0.0f, 0.0f, 2.0f);
    ASSERT_TRUE(seen.IsSafe(behind, 0.0f, 0.0f, nullptr));
    memory.AddTurnRings(seen, c.lookAt);
    EXPECT_EQ(!seen.IsSafe(behind, 0.0f, 0.0f, nullptr), c.ringBehind);
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnRings,
                         testing::Values(TurnRingCase{"WhileHeWalks", true, 1.5f, false},
                                         TurnRingCase{"JustStopped", true, 3.0f, true},
                                         TurnRingCase{"StoodLong", true, 9.5f, false},
                                         TurnRingCase{"BusyWithHisConeDark", false, 3.0f, false}),
                         [](const testing::TestParamInfo<TurnRingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace duskveil
