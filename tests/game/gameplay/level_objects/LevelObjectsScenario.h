#pragma once

// The real game, headless, on a data folder of the test's own: the game host loads a Warehouse
// level, the first touch starts it, and the hero walks by a finger on the touch stick
// (TouchHand, as the bot plays).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/autoplay/TouchHand.h"
#include "game/flow/GameController.h"
#include "game/frame/GameHost.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/enemies/Health.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/level_objects/HostagesHandler.h"

namespace duskveil::testing {

constexpr float kFrame = 1.0f / 60.0f;

// A map point (units, y down the map) on the floor of the world.
inline glm::vec3 Map(float x, float y) {
    return {x, 0.0f, -y};
}

struct LevelObjectsScenario : ::testing::Test {
    void Start(int level) {
        host.reset();
        GameHostOptions options;
        options.contentDir = DUSKVEIL_CONTENT_DIR;
        options.dataDir = DataDir();
        options.headless = true;
        options.startLevel = level;
        std::string error;
        host = GameHost::Create(options, &error);
        ASSERT_TRUE(host) << error;
        hand = std::make_unique<TouchHand>(host->world());
    }
    std::filesystem::path DataDir() const {
        return std::filesystem::path(::testing::TempDir()) /
               ("duskveil-objects-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    void SetUp() override { std::filesystem::remove_all(DataDir()); }

    engine::World& World() { return host->world(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            host->Frame(kFrame);
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / kFrame))); }
    // Frames until `done` holds; false when it did not within `seconds`.
    template <class Done>
    bool Until(Done done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) {
                return true;
            }
            host->Frame(kFrame);
        }
        return done();
    }

    GameController* Controller() { return World().FindObjectOfType<GameController>(); }
    HeroController* Hero() {
        engine::GameObject* hero = World().FindWithTag("MainHero");
        return hero != nullptr ? hero->GetComponent<HeroController>() : nullptr;
    }
    HostagesHandler* Keys() { return Controller()->Services().Hostages(); }
    glm::vec3 HeroAt() { return Hero()->transform().position(); }
    int HeroHealth() { return Hero()->gameObject().GetComponent<Health>()->CurrentHealth(); }
    EnemyController* Enemy(std::string_view name) {
        for (EnemyController* enemy : World().FindObjectsOfType<EnemyController>()) {
            if (enemy->gameObject().name() == name) {
                return enemy;
            }
        }
        return nullptr;
    }
    std::string KeyBarText() {
        engine::GameObject* bar = World().Find("Keybar");
        auto* label = bar != nullptr ? bar->GetComponentInChildren<engine::ui::Label>() : nullptr;
        return label != nullptr ? label->text() : "";
    }

    // The level waits in the lobby; the first touch starts it.
    void Play() {
        Frames(45);
        hand->Tap();
        Frames(3);
        ASSERT_EQ(Controller()->State(), GameState::Gameplay);
    }
    // Holds the stick towards `target` until the hero stands within `near` of it.
    bool WalkTo(const glm::vec3& target, float seconds = 10.0f, float near = 0.2f) {
        const bool reached = Until(
            [&] {
                const glm::vec3 to = engine::math::Flat(target - HeroAt());
                if (glm::length(to) < near || Controller()->State() != GameState::Gameplay) {
                    return true;
                }
                hand->Steer(to);
                return false;
            },
            seconds);
        hand->ReleaseStick();
        Frames(2);
        return reached && engine::math::FlatDistance(HeroAt(), target) < near + 0.1f;
    }
    void KillEveryGuard() {
        for (EnemyController* enemy : World().FindObjectsOfType<EnemyController>()) {
            enemy->gameObject().GetComponent<Health>()->GetDamage(1000);
        }
        Frames(2);
    }

    std::unique_ptr<GameHost> host;
    std::unique_ptr<TouchHand> hand;
};

}  // namespace duskveil::testing
