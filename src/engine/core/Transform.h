#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// Placement of a scene object relative to its parent. The hierarchy itself
// lives in GameObject; Transform only does the arithmetic.
class Transform {
  public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}

    GameObject& gameObject() const { return *_owner; }
    Transform* parent() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    // Direct child by name, or a path of names separated by '/'. Includes inactive children.
    Transform* Find(std::string_view path) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);

    const glm::vec3& localPosition() const { return _localPosition; }
    const glm::quat& localRotation() const { return _localRotation; }
    const glm::vec3& localScale() const { return _localScale; }
    // Setting what is already there, bit for bit, keeps the world matrices
    // below (layouts and animations set the same values frame after frame).
    void SetLocalPosition(const glm::vec3& p) { Assign(_localPosition, p); }
    void SetLocalRotation(const glm::quat& q) { Assign(_localRotation, glm::normalize(q)); }
    void SetLocalScale(const glm::vec3& s) { Assign(_localScale, s); }
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& worldPosition);
    void SetRotation(const glm::quat& worldRotation);
    void SetEulerAngles(const glm::vec3& degrees);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    void SetForward(const glm::vec3& direction);

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});
    // Rotates by Euler degrees about the object's own axes.
    void Rotate(const glm::vec3& eulerDegrees);
    void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }

    bool IsChildOf(const Transform& ancestor) const;

    // A number that changes whenever the world matrix may have (this transform's
    // or one above it moved, turned, scaled or was re-parented): whoever keeps
    // something made from the matrix compares it to know whether to make it again.
    std::uint64_t worldVersion() const {
        WorldMatrix();
        return _worldVersion;
    }

  private:
    friend class GameObject;  // marks the world matrix stale when the parent changes

    // The world matrix and its inverse are kept until this transform or one
    // above it changes: asking for them again (rays, colliders, the UI, the
    // renderer all do, many times a frame) only checks the chain above.
    // Exactly the values the plain product of the local matrices gives.
    const glm::mat4& WorldMatrix() const;
    glm::mat4 LocalMatrix() const;
    template <class T>
    void Assign(T& field, const T& value) {
        if (std::memcmp(&field, &value, sizeof(T)) != 0) {
            field = value;
            _localChanged = true;
        }
    }

    GameObject* _owner;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};

    mutable glm::mat4 _world{1.0f};
    mutable glm::mat4 _worldInverse{1.0f};
    mutable std::uint64_t _worldVersion = 0;    // bumped each time _world is made again
    mutable std::uint64_t _inverseVersion = 0;  // the _worldVersion _worldInverse was made from
    // The world rotation, kept like the inverse: the product up the chain is
    // made only when the chain changed, exactly as the plain walk gives it.
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable std::uint64_t _rotationVersion = 0;  // the _worldVersion _worldRotation was made from
    mutable const Transform* _parentSeen = nullptr;
    mutable std::uint64_t _parentVersionSeen = 0;
    mutable bool _localChanged = true;
};

}  // namespace engine
