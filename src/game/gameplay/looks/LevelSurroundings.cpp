/*
 * Frames a rectangle with four boxes that meet edge to edge without overlapping, grouped under one
 * new object that is returned to the caller.
 */
#include "game/gameplay/looks/LevelSurroundings.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace duskveil::level_surroundings {
namespace {

void AddBox(engine::GameObject& parent, const char* name, glm::vec2 low, glm::vec2 high, float height,
            const std::shared_ptr<engine::Material>& material) {
    engine::GameObject& box = parent.world().CreateObject(name, &parent);
    const glm::vec2 centre = (low + high) * 0.5f;
    // Raising the box by half its height puts its base at the parent's y = 0. Each low corner must
    // not exceed the high one, or the box gets a negative size.
    box.transform().SetLocalPosition({centre.x, height * 0.5f, centre.y});
    const glm::vec2 size = high - low;
    box.AddComponent<engine::MeshRenderer>(engine::Mesh::Box({size.x, height, size.y}), material);
}

}  // namespace

engine::GameObject& Build(engine::GameObject& parent, glm::vec2 low, glm::vec2 high, float height,
                          const std::shared_ptr<engine::Material>& material) {
    engine::GameObject& root = parent.world().CreateObject("Surroundings", &parent);
    // South and north run the whole width; east and west fill between them.
    AddBox(root, "South", {low.x - kReach, low.y - kReach}, {high.x + kReach, low.y}, height, material);
    AddBox(root, "North", {low.x - kReach, high.y}, {high.x + kReach, high.y + kReach}, height, material);
    AddBox(root, "West", {low.x - kReach, low.y}, {low.x, high.y}, height, material);
    AddBox(root, "East", {high.x, low.y}, {high.x + kReach, high.y}, height, material);
    return root;
}

}  // namespace duskveil::level_surroundings
