/*
 * Provides the building blocks of the looks: shared unit meshes, empty pivots, drawn parts, colour
 * shades and a search by name. A part is a pivot that also gets a scale, a renderer and, when
 * asked for, a tint component, so position and rotation are handled in one place.
 */
#include "game/gameplay/looks/LookShapes.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/looks/TintedPart.h"

namespace duskveil::looks {

namespace {

std::shared_ptr<engine::Mesh> MakeUnit(Shape shape) {
    switch (shape) {
        case Shape::Box:
            return engine::Mesh::Box(glm::vec3(1.0f));
        case Shape::Sphere:
            return engine::Mesh::Sphere(0.5f, 10);
        case Shape::Cylinder:
            return engine::Mesh::Cylinder(0.5f, 1.0f, 10);
        case Shape::Capsule:
            return engine::Mesh::Capsule(0.5f, 1.0f, 10);
        case Shape::Disc:
            return engine::Mesh::Disc(0.5f, 14);
    }
    return engine::Mesh::Box(glm::vec3(1.0f));
}

}  // namespace

std::shared_ptr<engine::Mesh> UnitMesh(Shape shape) {
    // Shared read-only data: nobody edits these meshes, and sharing them keeps
    // forty guards down to five uploads.
    static const std::array<std::shared_ptr<engine::Mesh>, 5> meshes = {
        MakeUnit(Shape::Box),     MakeUnit(Shape::Sphere), MakeUnit(Shape::Cylinder),
        MakeUnit(Shape::Capsule), MakeUnit(Shape::Disc),
    };
    // The shape's value is the index, so the array must keep the enum's order; a new shape needs
    // an entry here and a larger array.
    return meshes[static_cast<std::size_t>(shape)];
}

engine::GameObject& AddPivot(engine::GameObject& parent, std::string name, const glm::vec3& position,
                             const glm::vec3& euler) {
    engine::GameObject& pivot = parent.world().CreateObject(std::move(name), &parent);
    pivot.transform().SetLocalPosition(position);
    pivot.transform().SetLocalRotation(engine::math::EulerDegrees(euler));
    return pivot;
}

engine::GameObject& AddPart(engine::GameObject& parent, std::string name, const PartSpec& spec) {
    engine::GameObject& part = AddPivot(parent, std::move(name), spec.position, spec.euler);
    // The scale also applies to anything attached below, so parts are meant as leaves and groups
    // as pivots.
    part.transform().SetLocalScale(spec.size);
    // The mesh is shared but the material is new for each part, so recolouring one part leaves the
    // others unchanged.
    part.AddComponent<engine::MeshRenderer>(UnitMesh(spec.shape),
                                            std::make_shared<engine::Material>(spec.color, spec.lit));
    if (spec.tinted) {
        part.AddComponent<TintedPart>(spec.tintShade);
    }
    return part;
}

// Clamping stops bright colours from running over: a channel of 0.8 at factor 1.5 gives 1.2 and is
// held at 1.
glm::vec4 Shade(const glm::vec4& color, float factor) {
    return {glm::clamp(glm::vec3(color) * factor, 0.0f, 1.0f), color.a};
}

// The root itself is tested first, then each child's whole subtree in order, so the first of
// several equal names wins. Returns null when none matches.
engine::GameObject* FindDeep(engine::GameObject& root, std::string_view name) {
    if (root.name() == name) {
        return &root;
    }
    for (const auto& child : root.children()) {
        if (engine::GameObject* found = FindDeep(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace duskveil::looks
