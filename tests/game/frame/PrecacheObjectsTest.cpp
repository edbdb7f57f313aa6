/*
 * Builds the cache in an empty world and checks that each of the six listed colours yields its own
 * blood effect, then that StartGames stops a playing one.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "game/frame/PrecacheObjects.h"

namespace duskveil {
namespace {

TEST(PrecacheObjects, EachColourHasItsOwnBloodAndOthersNone) {
    engine::World world;
    PrecacheObjects& cache = BuildPrecacheObjects(world.CreateObject("PrecacheObjects"));
    const HeroColorId colours[] = {HeroColorId::CYAN, HeroColorId::BLUE, HeroColorId::GREEN,
                                   HeroColorId::RED,  HeroColorId::PINK, HeroColorId::HERO_YELLOW};
    std::vector<engine::ParticleSystem*> seen;
    for (HeroColorId c : colours) {
        engine::ParticleSystem* effect = cache.GetBloodByColor(c);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), effect), 0) << "one effect per colour";
        seen.push_back(effect);
    }
    // The value 42 matches none of the colours above, so the lookup must return null instead of
    // another colour's effect.
    EXPECT_EQ(cache.GetBloodByColor(static_cast<HeroColorId>(42)), nullptr);

    // The effect is played first so that the check after StartGames can tell a stop.
    seen.front()->Play();
    cache.StartGames();
    EXPECT_FALSE(seen.front()->IsEmitting());
}

}  // namespace
}  // namespace duskveil
