// How the camera frames a level while it waits in the lobby: the floor, walls and furniture of
// the level fill a phone screen down to its bottom edge, with no empty void below the level.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/frame/RunningGame.h"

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

TEST(CameraFraming, EveryLevelFillsThePhoneScreenDownToItsBottomEdgeInTheLobby) {
    RunningGame game;
    game.Start();
    game.UntilLobby();
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        game.Controller()->DevGotoLevel(level);
        game.UntilLobby();
        const glm::vec2 size = game.ScreenSize();
        for (float x : {0.05f, 0.5f, 0.95f}) {
            EXPECT_TRUE(LevelShowsAt(game, {x * size.x, size.y - 2.0f}))
                << "nothing of the level at the bottom edge, " << x << " across";
        }
    }
}

}  // namespace
}  // namespace duskveil
