/*
 * Turns local position, rotation and scale into world values by walking up the parents that
 * GameObject holds. Setters only write local fields and raise _localChanged; the next read remakes
 * the world matrix in WorldMatrix and bumps _worldVersion. The inverse, the world rotation and the
 * children compare that number with the one they last saw, so a change high in the chain reaches
 * everything below without any push downwards. Code that writes a local field must therefore raise
 * the flag too.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = _owner->parent();
    return p == nullptr ? nullptr : &p->transform();
}

int Transform::childCount() const {
    return static_cast<int>(_owner->children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& children = _owner->children();
    if (index < 0 || index >= static_cast<int>(children.size())) {
        return nullptr;
    }
    return &children[static_cast<std::size_t>(index)]->transform();
}

// Takes the path one name at a time: "arm/hand" looks for a child "arm", then asks it for "hand".
// The first child with the right name decides, so a later sibling of the same name is not tried
// when the rest of the path fails.
Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : _owner->children()) {
        if (child->name() == head) {
            if (slash == std::string_view::npos) {
                return &child->transform();
            }
            return child->transform().Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    _owner->SetParent(parent == nullptr ? nullptr : &parent->gameObject(), worldPositionStays);
}

glm::vec3 Transform::localEulerAngles() const {
    return math::ToEulerDegrees(_localRotation);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    _localRotation = math::EulerDegrees(degrees);
    _localChanged = true;
}

glm::mat4 Transform::LocalMatrix() const {
    // Read from the right: a point is scaled, then turned, then moved.
    return glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
           glm::scale(glm::mat4(1.0f), _localScale);
}

const glm::mat4& Transform::WorldMatrix() const {
    const Transform* p = parent();
    if (p == nullptr) {
        // A remembered parent means this transform has just become a root, so the matrix is stale
        // even if no local value changed.
        if (_localChanged || _parentSeen != nullptr) {
            _world = LocalMatrix();
            _parentSeen = nullptr;
            _localChanged = false;
            ++_worldVersion;
        }
        return _world;
    }
    // The parent must be brought up to date first, because its _worldVersion is compared just
    // below and would otherwise still be the old one.
    const glm::mat4& above = p->WorldMatrix();
    if (_localChanged || _parentSeen != p || _parentVersionSeen != p->_worldVersion) {
        _world = above * LocalMatrix();
        _parentSeen = p;
        _parentVersionSeen = p->_worldVersion;
        _localChanged = false;
        ++_worldVersion;
    }
    return _world;
}

glm::mat4 Transform::localToWorldMatrix() const {
    return WorldMatrix();
}

glm::mat4 Transform::worldToLocalMatrix() const {
    const glm::mat4& world = WorldMatrix();
    // Both versions start at 0, but the first WorldMatrix call raises _worldVersion to 1, so the
    // inverse is made before its first use.
    if (_inverseVersion != _worldVersion) {
        _worldInverse = glm::inverse(world);
        _inverseVersion = _worldVersion;
    }
    return _worldInverse;
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    return p == nullptr ? _localPosition : p->TransformPoint(_localPosition);
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    if (p == nullptr) {
        return _localRotation;
    }
    // The world version follows every local change up the chain, rotations included.
    const std::uint64_t version = worldVersion();
    if (_rotationVersion != version) {
        _worldRotation = glm::normalize(p->rotation() * _localRotation);
        _rotationVersion = version;
    }
    return _worldRotation;
}

glm::vec3 Transform::eulerAngles() const {
    return math::ToEulerDegrees(rotation());
}

glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    // A product per axis that leaves rotations out, so it is only approximate where a turned child
    // sits under an unevenly scaled parent.
    return p == nullptr ? _localScale : p->lossyScale() * _localScale;
}

void Transform::SetPosition(const glm::vec3& worldPosition) {
    const Transform* p = parent();
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as local x = 2.
    _localPosition = p == nullptr ? worldPosition : p->InverseTransformPoint(worldPosition);
    _localChanged = true;
}

void Transform::SetRotation(const glm::quat& worldRotation) {
    const Transform* p = parent();
    // Undoes the parent's turn first, so that parent times local gives worldRotation again.
    _localRotation =
        glm::normalize(p == nullptr ? worldRotation : glm::inverse(p->rotation()) * worldRotation);
    _localChanged = true;
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(math::EulerDegrees(degrees));
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::forward() const {
    return rotation() * math::Forward;
}
glm::vec3 Transform::right() const {
    return rotation() * math::Right;
}
glm::vec3 Transform::up() const {
    return rotation() * math::Up;
}

void Transform::SetForward(const glm::vec3& direction) {
    SetRotation(math::LookRotation(direction));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    // Only the rotation is applied, so the length stays and neither position nor scale matters.
    return rotation() * local;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 dir = worldTarget - position();
    // A target at the object's own position gives no direction; the rotation then stays as it is.
    if (glm::length(dir) > 1e-6f) {
        SetRotation(math::LookRotation(dir, worldUp));
    }
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
    // Multiplying on the right turns about the object's own axes; normalizing keeps rounding from
    // building up over many calls.
    _localRotation = glm::normalize(_localRotation * math::EulerDegrees(eulerDegrees));
    _localChanged = true;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // A transform counts as a child of itself here.
    return _owner == &ancestor.gameObject() || _owner->IsDescendantOf(ancestor.gameObject());
}

}  // namespace engine
