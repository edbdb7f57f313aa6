#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/gameplay/looks/SeeThroughRule.h"
#include "game/gameplay/looks/WallGrid.h"

namespace engine {
class BoxCollider;
class Camera;
class MeshRenderer;
}  // namespace engine

namespace duskveil {

class SeeThroughTarget;

// On the root of a level: every frame, after the characters have moved, each wall and
// obstacle that stands between the main camera and a character (SeeThroughTarget) is cut open
// around that character for the frame, so no character is ever hidden behind a wall. Walls
// that hide nobody are drawn whole. It only changes what is drawn.
class SeeThroughWalls : public engine::Component {
  public:
    // The solid boxes it looks after: those under `walls` that carry a box collider and a drawing.
    void SetWalls(engine::GameObject& walls);

  protected:
    void LateUpdate() override;

  private:
    struct Wall {
        engine::Ref<engine::BoxCollider> box;
        engine::Ref<engine::MeshRenderer> renderer;
        // The box in the world and its top (its footprint's bounds on the floor are in
        // _footprints, at the same index), and what they were worked out from.
        see_through::Box placed;
        float top = 0.0f;
        glm::mat4 placedFrom{0.0f};
        glm::vec3 placedCenter{0.0f};
        glm::vec3 placedSize{0.0f};
    };
    void FindTargets();
    // Places again the walls that have moved or changed; whether any had.
    bool PlaceWalls();
    void CutOpenFor(const SeeThroughTarget& target, const glm::vec3& eye);

    std::vector<Wall> _walls;
    std::vector<WallGrid::Footprint> _footprints;
    // The footprints by floor cell, so each character is tested only against the walls near
    // its sight lines; filed again whenever a wall has moved.
    WallGrid _grid;
    float _highestTop = 0.0f;
    std::vector<engine::Ref<SeeThroughTarget>> _targets;
    std::uint64_t _targetsVersion = 0;
    engine::Ref<engine::Camera> _camera;
};

}  // namespace duskveil
