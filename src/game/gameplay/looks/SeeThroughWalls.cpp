#include "game/gameplay/looks/SeeThroughWalls.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/looks/SeeThroughRule.h"
#include "game/gameplay/looks/SeeThroughTarget.h"

namespace duskveil {
namespace {

see_through::Box BoxOf(const engine::BoxCollider& collider) {
    const engine::Transform& t = collider.transform();
    const glm::vec3 scale = t.lossyScale();
    see_through::Box box;
    box.rotation = t.rotation();
    box.centre = t.TransformPoint(collider.center());
    box.halfSize = collider.size() * scale * 0.5f;
    return box;
}

}  // namespace

void SeeThroughWalls::SetWalls(engine::GameObject& walls) {
    _walls.clear();
    for (const auto& child : walls.children()) {
        auto* box = child->GetComponent<engine::BoxCollider>();
        auto* renderer = child->GetComponent<engine::MeshRenderer>();
        if (box != nullptr && renderer != nullptr) {
            _walls.push_back({engine::Ref<engine::BoxCollider>(box),
                              engine::Ref<engine::MeshRenderer>(renderer),
                              {},
                              0.0f,
                              glm::mat4(0.0f),
                              {},
                              {}});
        }
    }
    _footprints.assign(_walls.size(), {});
}

void SeeThroughWalls::FindTargets() {
    _targets.clear();
    world().ForEachObject([this](engine::GameObject& object) {
        object.ForEachComponent<SeeThroughTarget>(
            [this](SeeThroughTarget& target) { _targets.emplace_back(&target); });
    });
    _targetsVersion = world().structureVersion();
}

bool SeeThroughWalls::PlaceWalls() {
    bool moved = false;
    _highestTop = std::numeric_limits<float>::lowest();
    for (std::size_t i = 0; i < _walls.size(); ++i) {
        Wall& wall = _walls[i];
        engine::MeshRenderer* renderer = wall.renderer.Get();
        engine::BoxCollider* box = wall.box.Get();
        if (renderer != nullptr) {
            renderer->ClearCutouts();
        }
        if (box != nullptr && (box->transform().localToWorldMatrix() != wall.placedFrom ||
                               box->center() != wall.placedCenter || box->size() != wall.placedSize)) {
            // Placed again only when the wall has moved or changed: most never do.
            wall.placedFrom = box->transform().localToWorldMatrix();
            wall.placedCenter = box->center();
            wall.placedSize = box->size();
            wall.placed = BoxOf(*box);
            // The footprint's bounds: the box's half size turned into the floor's axes.
            const glm::mat3 turn = glm::mat3_cast(wall.placed.rotation);
            const glm::vec3 reach = glm::abs(turn[0]) * wall.placed.halfSize.x +
                                    glm::abs(turn[1]) * wall.placed.halfSize.y +
                                    glm::abs(turn[2]) * wall.placed.halfSize.z;
            _footprints[i].min = glm::vec2(wall.placed.centre.x - reach.x, wall.placed.centre.z - reach.z);
            _footprints[i].max = glm::vec2(wall.placed.centre.x + reach.x, wall.placed.centre.z + reach.z);
            wall.top = wall.placed.centre.y + reach.y;
            moved = true;
        }
        if (box != nullptr) {
            _highestTop = std::max(_highestTop, wall.top);
        }
    }
    return moved;
}

void SeeThroughWalls::LateUpdate() {
    if (PlaceWalls()) {
        _grid.Build(_footprints);
    }
    // The camera and the characters are looked for again only when the world's objects or
    // components have changed since the last look.
    const bool changed = _targetsVersion != world().structureVersion();
    const engine::Camera* camera = _camera.Get();
    if ((camera == nullptr && changed) || (camera != nullptr && !camera->IsActiveAndEnabled())) {
        _camera = engine::Camera::FindMain(world());
        camera = _camera.Get();
    }
    if (changed) {
        FindTargets();
    }
    if (camera == nullptr) {
        return;
    }
    const glm::vec3 eye = camera->transform().position();
    for (const engine::Ref<SeeThroughTarget>& ref : _targets) {
        const SeeThroughTarget* target = ref.Get();
        if (target != nullptr && target->gameObject().activeInHierarchy() && target->enabled()) {
            CutOpenFor(*target, eye);
        }
    }
}

void SeeThroughWalls::CutOpenFor(const SeeThroughTarget& target, const glm::vec3& eye) {
    const engine::Transform& t = target.transform();
    if (t.lossyScale().y < 0.01f) {
        return;  // hidden
    }
    const see_through::Figure figure{t.position(), target.height() * t.lossyScale().y};
    // The sight lines from the eye to the figure all run over the floor along one line, from
    // the eye's spot to the feet. A wall can only hide the figure where a sight line has come
    // down below the walls' top, which is near the figure when the eye is high: a wall off
    // the rest of that floor line cannot hide it.
    const glm::vec2 eyeSpot(eye.x, eye.z);
    const glm::vec2 feetSpot(figure.feet.x, figure.feet.z);
    const float lowest =
        figure.feet.y + std::min({see_through::kLowestSightHeight, figure.height * 0.5f, figure.height});
    const float drop = eye.y - lowest;
    const float along = drop > 0.0f ? std::clamp((eye.y - _highestTop) / drop, 0.0f, 1.0f) : 0.0f;
    const glm::vec2 from = eyeSpot + (feetSpot - eyeSpot) * along;
    const glm::vec2 lineMin = glm::min(from, feetSpot);
    const glm::vec2 lineMax = glm::max(from, feetSpot);
    // Walls are visited in the grid's order, but each gets at most one cut-out per character,
    // and characters go in their own order, so every wall's list of cut-outs stays in order.
    _grid.ForEachNear(from, feetSpot, [&](std::size_t i) {
        const WallGrid::Footprint& footprint = _footprints[i];
        if (footprint.max.x < lineMin.x || footprint.min.x > lineMax.x || footprint.max.y < lineMin.y ||
            footprint.min.y > lineMax.y) {
            return;
        }
        const Wall& wall = _walls[i];
        engine::MeshRenderer* renderer = wall.renderer.Get();
        if (wall.box.Get() != nullptr && renderer != nullptr &&
            see_through::HidesFigure(wall.placed, eye, figure)) {
            renderer->AddCutout(see_through::CutoutCentre(figure), see_through::CutoutRadius(figure));
        }
    });
}

}  // namespace duskveil
