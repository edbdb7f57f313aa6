#include "game/services/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/Loudness.h"

namespace duskveil {
namespace {

// What every sound of the game must be: short, no clipping, silence at the ends (a one-shot that
// starts or stops off zero clicks), a loop that joins its own start, and levelled to the common
// loudness (tools/sound_render draws them for the ear and the eye).
TEST(GameSoundsTest, EverySoundIsShortCleanAndLevelled) {
    const float ceiling = engine::FromDb(GameSounds::kPeakCeilingDb) * 1.001f;
    for (const GameSounds::Recipe& recipe : GameSounds::Recipes()) {
        SCOPED_TRACE(std::string(recipe.name));
        const engine::SampleBuffer sound = GameSounds::Render(recipe);
        const engine::LoudnessReport report = engine::MeasureLoudness(sound);
        EXPECT_GT(sound.Length(), 0.05);
        EXPECT_LT(sound.Length(), 2.0);
        EXPECT_LE(sound.Peak(), ceiling);
        EXPECT_NEAR(report.loudnessDb, GameSounds::kTargetLoudnessDb + recipe.trimDb, 1.0f);
        EXPECT_LT(std::abs(report.dcOffset), 0.002f);
        if (!recipe.loops) {
            EXPECT_LT(report.firstSample, 1e-4f);
            EXPECT_LT(report.lastSample, 1e-4f);
        }
    }
}

TEST(GameSoundsTest, TheSameRecipeMakesTheSameSound) {
    const GameSounds::Recipe* rifle = GameSounds::Find(GameSounds::Rifle);
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(GameSounds::Render(*rifle).samples, GameSounds::Render(*rifle).samples);
    EXPECT_EQ(GameSounds::Find("no_such_sound"), nullptr);
    EXPECT_EQ(GameSounds::Clip("no_such_sound"), nullptr);
}

}  // namespace
}  // namespace duskveil
