// How the camera frames a level while it waits in the lobby: the floor, walls and furniture of
// the level fill a phone screen down to its bottom edge, with no empty void below the level, and
// the floor as far as the level's longest cone reaches is on screen beside and ahead of the hero,
// so a guard shows before his cone can reach the hero.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/BaseLevel.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelsPreset.h"
#include "game/frame/RunningGame.h"
#include "game/gameplay/hero/HeroController.h"

namespace duskveil {
namespace {

using testing::RunningGame;

// Whether a ray meets a mesh's bounding box, taken in the mesh's own space.
bool Hits(const engine::Ray& ray, const engine::GameObject& object, const engine::Mesh& mesh) {
    if (mesh.vertices().empty()) {
        return false;
    }
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& v : mesh.vertices()) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    const glm::mat4 toLocal = object.transform().worldToLocalMatrix();
    const glm::vec3 origin = toLocal * glm::vec4(ray.origin, 1.0f);
    const glm::vec3 direction = toLocal * glm::vec4(ray.direction, 0.0f);
    float enter = 0.0f;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-7f) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) {
                return false;
            }
            continue;
        }
        float t0 = (low[axis] - origin[axis]) / direction[axis];
        float t1 = (high[axis] - origin[axis]) / direction[axis];
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    return enter <= leave;
}

// Whether the level's drawn geometry shows at a pixel (top-left origin).
bool LevelShowsAt(RunningGame& game, glm::vec2 pixel) {
    const engine::Camera* camera = engine::Camera::FindMain(game.world());
    engine::GameObject* level = game.world().Find("Level");
    if (camera == nullptr || level == nullptr) {
        return false;
    }
    const engine::Ray ray = camera->ScreenPointToRay(pixel, game.ScreenSize());
    for (engine::MeshRenderer* renderer : level->GetComponentsInChildren<engine::MeshRenderer>()) {
        if (renderer->mesh() != nullptr && RunningGame::IsDrawn(renderer->gameObject()) &&
            Hits(ray, renderer->gameObject(), *renderer->mesh())) {
            return true;
        }
    }
    return false;
}

// Whether a point of the world lies on the screen, in front of the camera.
bool OnScreen(RunningGame& game, const glm::vec3& point) {
    const engine::Camera* camera = engine::Camera::FindMain(game.world());
    const glm::vec2 size = game.ScreenSize();
    const glm::vec3 at = camera->WorldToScreenPoint(point, size);
    return at.z > 0.0f && at.x >= 0.0f && at.x <= size.x && at.y >= 0.0f && at.y <= size.y;
}

int ListedLevels() {
    LevelsPreset preset;
    EXPECT_TRUE(preset.LoadFile(LevelsPreset::DefaultPath(DUSKVEIL_CONTENT_DIR)).Ok());
    return preset.LevelsNumber();
}

TEST(CameraFraming, EveryLevelFillsThePhoneScreenAndShowsTheLongestConesReachRoundTheHeroInTheLobby) {
    RunningGame game;
    game.Start();
    game.UntilLobby();
    const int levels = ListedLevels();
    ASSERT_GE(levels, 35);
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        game.Controller()->DevGotoLevel(level);
        game.UntilLobby();
        const glm::vec2 size = game.ScreenSize();
        for (float x : {0.05f, 0.5f, 0.95f}) {
            EXPECT_TRUE(LevelShowsAt(game, {x * size.x, size.y - 2.0f}))
                << "nothing of the level at the bottom edge, " << x << " across";
        }
        const BaseLevel* shown = game.Controller()->currentLevel();
        const auto* hero = game.world().FindObjectOfType<HeroController>();
        const engine::Camera* camera = engine::Camera::FindMain(game.world());
        ASSERT_TRUE(shown != nullptr && hero != nullptr && camera != nullptr);
        ASSERT_GT(shown->FarthestSight(), 0.0f);
        const glm::vec3 feet = hero->transform().position();
        const glm::vec3 right =
            glm::normalize(glm::vec3(camera->transform().right().x, 0.0f, camera->transform().right().z));
        const glm::vec3 ahead =
            glm::normalize(glm::vec3(camera->transform().forward().x, 0.0f, camera->transform().forward().z));
        const float reach = shown->FarthestSight();
        EXPECT_TRUE(OnScreen(game, feet + right * reach))
            << "the floor " << reach << " units right of the hero";
        EXPECT_TRUE(OnScreen(game, feet - right * reach))
            << "the floor " << reach << " units left of the hero";
        EXPECT_TRUE(OnScreen(game, feet + ahead * reach))
            << "the floor " << reach << " units ahead of the hero";
    }
}

}  // namespace
}  // namespace duskveil
