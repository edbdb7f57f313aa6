#include "game/gameplay/looks/SeeThroughWalls.h"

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
            _walls.push_back(
                {engine::Ref<engine::BoxCollider>(box), engine::Ref<engine::MeshRenderer>(renderer)});
        }
    }
}

void SeeThroughWalls::LateUpdate() {
    for (const Wall& wall : _walls) {
        if (engine::MeshRenderer* renderer = wall.renderer.Get()) {
            renderer->ClearCutouts();
        }
    }
    const engine::Camera* camera = engine::Camera::FindMain(world());
    if (camera == nullptr) {
        return;
    }
    const glm::vec3 eye = camera->transform().position();
    world().ForEachObject([&](engine::GameObject& object) {
        const auto* target = object.activeInHierarchy() ? object.GetComponent<SeeThroughTarget>() : nullptr;
        if (target == nullptr || !target->enabled()) {
            return;
        }
        const engine::Transform& t = target->transform();
        if (t.lossyScale().y < 0.01f) {
            return;  // hidden
        }
        const see_through::Figure figure{t.position(), target->height() * t.lossyScale().y};
        for (const Wall& wall : _walls) {
            engine::BoxCollider* box = wall.box.Get();
            engine::MeshRenderer* renderer = wall.renderer.Get();
            if (box != nullptr && renderer != nullptr && see_through::HidesFigure(BoxOf(*box), eye, figure)) {
                renderer->AddCutout(see_through::CutoutCentre(figure), see_through::CutoutRadius(figure));
            }
        }
    });
}

}  // namespace duskveil
