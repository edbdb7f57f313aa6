// The level objects as a player sees them: each scene is played headless up to its moment, then
// drawn through the real window path and written as PNG (into DUSKVEIL_SHOTS_DIR when it is set,
// else the test's temporary folder). Each check looks for the object's own colour in the part
// of the screen where it stands, so drivers may differ in the details.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <stb_image.h>

#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/data/GameData.h"
#include "game/frame/WindowShot.h"
#include "game/gameplay/hero/AbilityToBox.h"
#include "game/gameplay/level_objects/Cage.h"
#include "game/gameplay/level_objects/Chest.h"
#include "game/gameplay/level_objects/Laser.h"
#include "game/gameplay/level_objects/LevelObjectsScenario.h"
#include "game/gameplay/level_objects/SpikeBlades.h"
#include "game/services/LanguageId.h"
#include "game/services/TextLoader.h"

namespace duskveil {
namespace {

using testing::Map;

struct Rgb {
    int r, g, b;
};
using PixelTest = std::function<bool(Rgb)>;

struct LevelObjectsScreenshot : testing::LevelObjectsScenario {
    void SetUp() override {
        LevelObjectsScenario::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }

    std::filesystem::path ShotPath(const std::string& name) const {
        const char* dir = std::getenv("DUSKVEIL_SHOTS_DIR");
        const std::filesystem::path folder =
            dir != nullptr ? std::filesystem::path(dir)
                           : std::filesystem::path(::testing::TempDir()) / "duskveil-shots";
        std::filesystem::create_directories(folder);
        return folder / (name + ".png");
    }

    // Draws the world as it stands through the real window path. False when there is no GL.
    bool Shoot(const std::filesystem::path& path) { return testing::RunInWindow(World(), path, 2); }

    // Whether some pixel of the screen box (fractions of width and height) passes the test.
    static bool Any(const std::filesystem::path& path, glm::vec4 box, const PixelTest& test) {
        int w = 0, h = 0, n = 0;
        unsigned char* pixels = stbi_load(path.string().c_str(), &w, &h, &n, 4);
        if (pixels == nullptr) {
            return false;
        }
        bool found = false;
        for (int y = static_cast<int>(box.y * h); y < static_cast<int>(box.w * h) && !found; ++y) {
            for (int x = static_cast<int>(box.x * w); x < static_cast<int>(box.z * w) && !found; ++x) {
                const unsigned char* p = pixels + (y * w + x) * 4;
                found = test({p[0], p[1], p[2]});
            }
        }
        stbi_image_free(pixels);
        return found;
    }

    void ShootAndExpect(const std::string& name, glm::vec4 box, const PixelTest& test, const char* what) {
        const std::filesystem::path path = ShotPath(name);
        if (!Shoot(path)) {
            GTEST_SKIP() << "no GL context with SDL_VIDEODRIVER=" << std::getenv("SDL_VIDEODRIVER");
        }
        EXPECT_TRUE(Any(path, box, test)) << what << " in " << path;
    }
};

const glm::vec4 kWholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
const glm::vec4 kMiddle{0.15f, 0.25f, 0.85f, 0.8f};

bool LaserRed(Rgb c) {
    return c.r > 200 && c.g < 90 && c.b < 110;
}
bool Gold(Rgb c) {
    return c.r > 200 && c.g > 150 && c.b < 90;
}
bool Steel(Rgb c) {
    return c.r > 90 && c.r < 170 && std::abs(c.r - c.b) < 25 && std::abs(c.r - c.g) < 20 && c.b > c.r - 5;
}
bool Cardboard(Rgb c) {
    return c.r > 150 && c.g > 105 && c.g < 160 && c.b > 50 && c.b < 110;
}
bool HostageBlue(Rgb c) {
    return c.b > 150 && c.g > 130 && c.r > 110 && c.r < c.b - 15;
}
bool BarGreen(Rgb c) {
    return c.g > 180 && c.r < 140 && c.b < 140;
}
bool BarRed(Rgb c) {
    return c.r > 200 && c.g < 90 && c.b < 90;
}

TEST_F(LevelObjectsScreenshot, ALaserBeamAcrossTheWay) {
    Start(3);
    Play();
    Laser* laser = World().FindObjectOfType<Laser>();
    ASSERT_NE(laser, nullptr);
    ASSERT_TRUE(WalkTo(laser->BeamObject->transform().position() + glm::vec3(1.5f, 0.0f, -1.2f)));
    ASSERT_TRUE(Until([&] { return laser->CurrentPhase() == Laser::Phase::Working; }, 10.0f));
    Seconds(0.3f);
    ShootAndExpect("laser", kMiddle, LaserRed, "the red beam");
}

TEST_F(LevelObjectsScreenshot, SpikesUpOutOfTheirPlate) {
    Start(4);
    Play();
    SpikeBlades* blades = World().FindObjectOfType<SpikeBlades>();
    ASSERT_NE(blades, nullptr);
    const glm::vec3 plate = blades->gameObject().parent()->transform().position();
    ASSERT_TRUE(WalkTo(plate + glm::vec3(1.0f, 0.0f, -1.4f)));
    ASSERT_TRUE(Until([&] { return blades->AreUp(); }, 6.0f));
    Seconds(0.3f);
    ShootAndExpect("spikes", kMiddle, Steel, "the steel blades");
}

TEST_F(LevelObjectsScreenshot, AChestOpenWithItsCoins) {
    Start(2);
    Play();
    Chest* chest = World().FindObjectOfType<Chest>();
    ASSERT_NE(chest, nullptr);
    WalkTo(chest->transform().position() + glm::vec3(0.7f, 0.0f, 0.0f), 8.0f);
    ASSERT_TRUE(chest->played());
    Seconds(0.9f);
    ShootAndExpect("chest", kMiddle, Gold, "the gold of the open chest");
}

TEST_F(LevelObjectsScreenshot, ACageWithItsHostageAndTheKeyBubble) {
    Start(3);
    Play();
    Cage* cage = World().FindObjectOfType<Cage>();
    ASSERT_NE(cage, nullptr);
    // From in front of the cage, where the camera looks over the hero's shoulder at it.
    ASSERT_TRUE(WalkTo(cage->transform().position() + glm::vec3(-0.6f, 0.0f, -2.6f), 8.0f));
    ASSERT_FALSE(cage->opened());
    ShootAndExpect("cage", kMiddle, HostageBlue, "the hostage's clothes");
}

// The file of freed hostages is drawn at the end of its scenario test (LevelObjectsScenarioTest),
// which walks the whole way to free them.

TEST_F(LevelObjectsScreenshot, TheHeroHiddenInTheBox) {
    Start(3);
    GameData::Current()->UserGameProgressData.RouletteBonusData.AbilityBonusList.push_back(
        {RouletteBonusType::ABILITY, 1, RouletteAbilityBonusType::STEALTH});
    Play();
    ASSERT_TRUE(WalkTo(Map(8, 11), 8.0f));
    Frames(5);
    ASSERT_EQ(Hero()->AbilityToBox->State(), EquipmentState::USING);
    Seconds(1.5f);
    ShootAndExpect("box", kMiddle, Cardboard, "the cardboard box");
}

TEST_F(LevelObjectsScreenshot, TheArrowPointsToAGuardOffScreen) {
    Start(3);
    Play();
    Seconds(1.0f);
    // The camera keeps the hero in the lower part of the screen; the arrow floats just above him.
    ShootAndExpect("arrow", glm::vec4(0.3f, 0.45f, 0.7f, 0.76f), Gold, "the yellow arrow over the hero");
}

TEST_F(LevelObjectsScreenshot, HealthBarsOverTheHeroAndAHitGuard) {
    Start(8);
    Play();
    EnemyController* rifleman = Enemy("Rifleman");
    ASSERT_NE(rifleman, nullptr);
    // Behind him, out of his cone, where a player would stand to strike.
    Hero()->SetStartLevelPosition(rifleman->transform().position() + glm::vec3(-2.2f, 0.0f, -1.0f),
                                  engine::math::EulerDegrees(0.0f, 0.0f, 0.0f));
    Hero()->TeleportCamera = true;
    Frames(10);
    rifleman->gameObject().GetComponent<Health>()->GetDamage(HeroController::kHitDamage);
    Frames(6);
    ShootAndExpect("healthbars", kWholeScreen, BarRed, "the guard's red bar");
    EXPECT_TRUE(Any(ShotPath("healthbars"), kWholeScreen, BarGreen)) << "the hero's green bar";
}

// The Foreman's name in a right-to-left and in a CJK language.
TEST_F(LevelObjectsScreenshot, TheForemansNameInArabicAndJapanese) {
    for (const auto& [language, name] :
         {std::pair{LanguageId::Arabic, "name_ar"}, {LanguageId::Japanese, "name_ja"}}) {
        Start(10);
        Frames(5);  // the game has started, in the device's language
        World().FindObjectOfType<TextLoader>(true)->SetLanguage(language);
        Controller()->DevGotoLevel(10);  // built again, in the language now set
        Play();
        EnemyController* foreman = Enemy("Foreman");
        ASSERT_NE(foreman, nullptr);
        // Behind him as he sets off on his round.
        Hero()->SetStartLevelPosition(Map(17.0f, 7.5f), engine::math::EulerDegrees(0.0f, 0.0f, 0.0f));
        Hero()->TeleportCamera = true;
        Frames(10);
        const std::string expected = World().FindObjectOfType<TextLoader>(true)->Get("EnemyForeman");
        engine::GameObject* names = World().Find("Names");
        ASSERT_NE(names, nullptr);
        auto* label = names->GetComponentInChildren<engine::ui::Label>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), expected);
        EXPECT_NE(label->text(), "Foreman");
        ShootAndExpect(name, kMiddle, BarRed, "the Foreman's bar under his name");
    }
}

}  // namespace
}  // namespace duskveil
