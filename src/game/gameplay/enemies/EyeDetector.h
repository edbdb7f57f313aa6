#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/tween/TweenHandle.h"
#include "game/gameplay/enemies/ViewCastInfo.h"

namespace engine {
class Collider;
class Material;
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace duskveil {

class EyeDetectableObject;

// A vision cone: five times a second it finds the detectable things inside a horizontal sector in
// front of its object that no obstacle hides, and reports who came and who went; every frame it
// draws that sector, clipped at the first obstacle of each ray, as a flat mesh.
//
// The mesh is built as plain data whether or not anything draws it; it is handed to a
// MeshRenderer on the cone's object when there is one.
class EyeDetector : public engine::Component {
  public:
    static constexpr int MAX_VISIBLE_TARGETS = 20;
    static constexpr float kScanInterval = 0.2f;
    static constexpr float kColorFadeDuration = 0.05f;

    engine::Event<EyeDetectableObject*> OnTargetEntered;
    engine::Event<EyeDetectableObject*> OnTargetLeaved;

    float viewRadius = 3.0f;
    // Full opening, degrees.
    float viewAngle = 90.0f;
    int targetMask = 0;
    int obstacleMask = 0;
    // Never drawn (the cone still sees).
    bool NoMesh = false;
    float YOffsetOfTarget = 0.3f;
    // Rays per degree of the drawn sector.
    float meshResolution = 0.5f;

    // Things seen at the last scan, in order of entry.
    const std::vector<engine::Ref<EyeDetectableObject>>& CurrentVisibleTargets() const { return _visible; }
    bool Sees(const EyeDetectableObject& thing) const;

    // Puts the view mesh into the renderer (true) or takes it out (false): hides the sector, the
    // cone keeps scanning.
    void SetMeshEnabled(bool enabled);
    bool IsMeshEnabled() const { return _meshEnabled; }
    // Fades "_Color" to `color` over 0.05 s, or sets it at once.
    void SetMeshColor(const glm::vec4& color, bool animate);
    glm::vec4 MeshColor() const;
    void SetMaterial(std::shared_ptr<engine::Material> material);
    glm::vec4 StartMeshColor() const { return _startMeshColor; }
    float GetYOffsetOfTarget() const { return YOffsetOfTarget; }

    // One scan now (the loop calls it every 0.2 s).
    void FindVisibleTargets();
    // The next scan comes a whole interval from now: a cone that outlives its level (the hero's)
    // scans at the same moments of the next level however long the levels before it took.
    void RestartScans();
    // Rebuilds the sector mesh now (LateUpdate calls it every frame while enabled and shown).
    void DrawFieldOfView();
    ViewCastInfo ViewCast(float localAngle) const;
    // The sector as last built; exists from start-up on.
    const std::shared_ptr<engine::Mesh>& viewMesh() const { return _viewMesh; }
    bool IsStarted() const { return _startedUp; }

  protected:
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void ScheduleScan();
    void OnScanDue();
    void ConsiderCollider(engine::Collider& collider, const glm::vec3& origin, const glm::vec3& forward);
    void DropUnseen();
    void ApplyColor(const glm::vec4& color);
    // The fan's directions in the cone's own frame, and the buffers sized for them.
    void PrepareRays(int rays);

    std::vector<engine::Ref<EyeDetectableObject>> _visible;
    std::vector<EyeDetectableObject*> _stillSeen;
    std::vector<engine::Ref<EyeDetectableObject>> _toDrop;
    std::array<engine::Collider*, MAX_VISIBLE_TARGETS> _targetsInViewRadius{};
    glm::vec3 _targetPointOffset{0.0f};

    std::shared_ptr<engine::Mesh> _viewMesh;
    engine::Ref<engine::MeshRenderer> _renderer;
    // What the mesh was last built from. While none of it changes, neither would the mesh.
    struct DrawnSector {
        glm::mat4 world{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float angle = 0.0f;
        float radius = 0.0f;
        int rays = 0;
        int mask = 0;
        bool withPhysics = false;
        std::uint64_t geometry = 0;
        bool operator==(const DrawnSector&) const = default;
    };
    std::optional<DrawnSector> _drawn;
    // Drawing scratch, kept between frames: the fan of the last shape, its rays this frame.
    int _preparedRays = 0;
    float _preparedAngle = 0.0f;
    std::vector<glm::vec3> _localRays;
    std::vector<glm::vec3> _rayDirections;
    std::vector<glm::vec3> _rayEnds;
    std::vector<glm::vec3> _vertices;
    std::vector<std::uint32_t> _triangles;
    glm::vec4 _startMeshColor{1.0f};
    // The colour while no renderer exists, so fades still have a value to move.
    glm::vec4 _color{1.0f};
    bool _meshEnabled = true;
    bool _startedUp = false;
    engine::TaskHandle _scan;
    engine::TweenHandle _colorTween;
};

}  // namespace duskveil
