/*
 * Runs a vision cone at two independent paces. A self-renewing scheduled task scans: an overlap
 * sphere gives candidates, each is tested by angle and by an obstacle ray, and the survivors
 * gather in _stillSeen, which is then compared with _visible to find what left. LateUpdate redraws
 * the sector mesh from a fan of rays, skipping the work while its inputs are unchanged. Both the
 * scan loop and the per-frame drawing wait for Start, which sets _startedUp.
 */
#include "game/gameplay/enemies/EyeDetector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/gameplay/enemies/EyeDetectableObject.h"

namespace duskveil {

namespace {

// A thing exactly on the edge of the cone is outside; the margin keeps that true under the
// rounding of acos.
constexpr float kEdgeMarginDegrees = 1e-4f;

void RemoveObserver(EyeDetectableObject& thing, const EyeDetector& cone) {
    std::erase_if(thing.observers, [&cone](const engine::Ref<EyeDetector>& o) { return o.Get() == &cone; });
}

}  // namespace

bool EyeDetector::Sees(const EyeDetectableObject& thing) const {
    return std::any_of(_visible.begin(), _visible.end(),
                       [&thing](const engine::Ref<EyeDetectableObject>& t) { return t.Get() == &thing; });
}

void EyeDetector::OnEnable() {
    // The loop lives with the object: a cone whose object was switched off and on again picks it
    // up where it left off.
    if (_startedUp && !_scan.IsPending()) {
        ScheduleScan();
    }
}

void EyeDetector::Start() {
    _viewMesh = std::make_shared<engine::Mesh>("View Mesh");
    _renderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (engine::MeshRenderer* renderer = _renderer.Get()) {
        if (_meshEnabled) {
            renderer->SetMesh(_viewMesh);
        }
        // Without a material the start colour stays at its default, all ones.
        if (renderer->sharedMaterial() != nullptr) {
            _startMeshColor = renderer->material().GetColor(engine::Material::kColor);
        }
    }
    _color = _startMeshColor;
    // Copied once, so a later change of YOffsetOfTarget does not reach the scans.
    _targetPointOffset = glm::vec3(0.0f, YOffsetOfTarget, 0.0f);
    _startedUp = true;
    ScheduleScan();
}

// Books a single scan, not a repeating one. OnScanDue books the next, so a pending _scan means
// that the loop is alive.
void EyeDetector::ScheduleScan() {
    _scan = world().scheduler().After(
        kScanInterval, engine::Clock::Game, [this] { OnScanDue(); }, this);
}

void EyeDetector::RestartScans() {
    if (!_startedUp || !_scan.IsPending()) {
        return;  // not looping yet (Start begins the loop) or switched off (OnEnable resumes it)
    }
    // Cancelled first, or the old task would go on as a second loop beside the new one. If 0.15 s
    // of the interval had passed, the next scan moves from 0.05 s away to 0.2 s away.
    _scan.Cancel();
    ScheduleScan();
}

void EyeDetector::OnScanDue() {
    // Returning without booking another scan ends the loop while the object is inactive; OnEnable
    // then finds nothing pending and starts it again.
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    FindVisibleTargets();
    ScheduleScan();
}

// Without a physics world nothing is found, so DropUnseen reports everything seen so far as gone.
// The fixed buffer limits a scan to MAX_VISIBLE_TARGETS colliders, counting those that
// ConsiderCollider later rejects.
void EyeDetector::FindVisibleTargets() {
    _stillSeen.clear();
    const auto* physics = world().GetService<engine::PhysicsWorld>();
    if (physics != nullptr) {
        const glm::vec3 origin = transform().position();
        const glm::vec3 forward = transform().forward();
        const int found = physics->OverlapSphereNonAlloc(origin, viewRadius, _targetsInViewRadius.data(),
                                                         MAX_VISIBLE_TARGETS, targetMask);
        for (int i = 0; i < found; ++i) {
            ConsiderCollider(*_targetsInViewRadius[static_cast<std::size_t>(i)], origin, forward);
        }
    }
    DropUnseen();
}

// Tests run from cheap to costly: angle, then ray, then component lookup. The position tested is
// that of the collider's object, not of the collider's shape. The physics world is used unchecked
// below because the only caller has already found it.
void EyeDetector::ConsiderCollider(engine::Collider& collider, const glm::vec3& origin,
                                   const glm::vec3& forward) {
    engine::GameObject& object = collider.gameObject();
    const glm::vec3 toObject = object.transform().position() - origin;
    const glm::vec3 aimVector = toObject + _targetPointOffset;
    // A target point practically at the eye has no direction, and normalizing it would divide by
    // zero. The limit is on the squared length, so it stands for a distance of one millionth of a
    // unit.
    if (glm::dot(aimVector, aimVector) < 1e-12f) {
        return;
    }
    const glm::vec3 aim = glm::normalize(aimVector);
    // The angle is taken in three dimensions, so height counts as well. With viewAngle 90 the
    // limit is 45 - 0.0001 = 44.9999 degrees to either side. Written as a negated "less than", the
    // test also rejects a NaN angle.
    if (!(engine::math::Angle(forward, aim) < viewAngle * 0.5f - kEdgeMarginDegrees)) {
        return;
    }
    const auto* physics = world().GetService<engine::PhysicsWorld>();
    if (physics->Raycast(origin, aim, glm::length(toObject), obstacleMask)) {
        return;
    }
    auto* thing = object.GetComponent<EyeDetectableObject>();
    if (thing == nullptr) {
        return;
    }
    if (std::find(_stillSeen.begin(), _stillSeen.end(), thing) != _stillSeen.end()) {
        return;  // two colliders of one thing
    }
    // Recorded before the Sees check, because DropUnseen must also find the things that were
    // already known.
    _stillSeen.push_back(thing);
    if (Sees(*thing)) {
        return;
    }
    // Both sides of the link are in place before the event, so a handler finds the thing in
    // _visible and this cone among its observers.
    _visible.emplace_back(thing);
    thing->observers.emplace_back(this);
    OnTargetEntered.Raise(thing);
}

// Compares the list of seen things with this scan's finds. If _visible held A and B and the scan
// found B and C, C has already been appended, and only A is dropped here. The leavers are
// collected first and erased afterwards, since erasing inside the first loop would invalidate its
// iterators.
void EyeDetector::DropUnseen() {
    _toDrop.clear();
    for (const auto& seen : _visible) {
        EyeDetectableObject* thing = seen.Get();
        if (thing == nullptr || std::find(_stillSeen.begin(), _stillSeen.end(), thing) == _stillSeen.end()) {
            _toDrop.push_back(seen);
        }
    }
    for (const auto& dropped : _toDrop) {
        std::erase(_visible, dropped);
        EyeDetectableObject* thing = dropped.Get();
        if (thing != nullptr) {
            RemoveObserver(*thing, *this);
        }
        // A thing destroyed meanwhile is still reported, as gone (null).
        OnTargetLeaved.Raise(thing);
    }
    _toDrop.clear();
}

void EyeDetector::LateUpdate() {
    // A hidden sector is not drawn, so it is not rebuilt either; showing it again rebuilds it.
    if (!NoMesh && _startedUp && _meshEnabled) {
        DrawFieldOfView();
    }
}

// Casts one ray in the cone's local horizontal plane: 0 degrees is local +Z and 90 is local +X. A
// miss gives the point at full radius, so the caller has a usable end either way.
ViewCastInfo EyeDetector::ViewCast(float localAngle) const {
    const float radians = glm::radians(localAngle);
    const glm::vec3 direction =
        transform().rotation() * glm::vec3(std::sin(radians), 0.0f, std::cos(radians));
    const glm::vec3 origin = transform().position();
    const auto* physics = world().GetService<engine::PhysicsWorld>();
    engine::RaycastHit hit;
    if (physics != nullptr && physics->Raycast(origin, direction, viewRadius, obstacleMask, &hit)) {
        return {true, hit.point, hit.distance, localAngle};
    }
    return {false, origin + direction * viewRadius, viewRadius, localAngle};
}

// Rebuilds the fan only when the ray count or the opening changes. The count is really the number
// of slices, so there is one more direction than that, plus one vertex for the apex. For 45 rays
// over 90 degrees the step is 2, giving 46 directions from -45 to +45, 47 vertices and 45
// triangles. The count must be at least 1, since the step divides by it.
void EyeDetector::PrepareRays(int rays) {
    if (rays == _preparedRays && viewAngle == _preparedAngle) {
        return;
    }
    _preparedRays = rays;
    _preparedAngle = viewAngle;
    const float step = viewAngle / static_cast<float>(rays);
    const auto casts = static_cast<std::size_t>(rays) + 1;
    _localRays.resize(casts);
    for (std::size_t i = 0; i < casts; ++i) {
        const float radians = glm::radians(step * static_cast<float>(i) - viewAngle * 0.5f);
        _localRays[i] = glm::vec3(std::sin(radians), 0.0f, std::cos(radians));
    }
    _rayDirections.resize(casts);
    _rayEnds.resize(casts);
    _vertices.resize(casts + 1);
    _triangles.clear();
    // Each triangle joins the apex, vertex 0, to two neighbouring ray ends. With 45 rays the last
    // one is 0, 45, 46, and 46 is the last vertex.
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(rays); ++j) {
        _triangles.insert(_triangles.end(), {0, j + 1, j + 2});
    }
}

void EyeDetector::DrawFieldOfView() {
    if (_viewMesh == nullptr) {
        return;
    }
    // Rounded to the nearest whole number: 90 degrees at 0.5 rays per degree gives 45. The floor
    // of 1 keeps PrepareRays from dividing by zero with a tiny angle or resolution.
    const int rays = std::max(1, static_cast<int>(std::lround(viewAngle * meshResolution)));
    // One look up the hierarchy for the whole fan; each ray is what ViewCast would cast.
    const engine::Transform& t = transform();
    const glm::quat rotation = t.rotation();
    const auto* physics = world().GetService<engine::PhysicsWorld>();
    // Everything the mesh depends on must be in this snapshot, or a change of it would leave an
    // old sector on screen. The physics flag tells a missing physics world from one whose geometry
    // version is 0.
    const DrawnSector sector{t.localToWorldMatrix(),
                             rotation,
                             viewAngle,
                             viewRadius,
                             rays,
                             obstacleMask,
                             physics != nullptr,
                             physics != nullptr ? physics->GeometryVersion(obstacleMask) : 0};
    if (_drawn == sector) {
        return;  // the cone and everything its rays can meet stood still: the mesh is as it was
    }
    _drawn = sector;
    PrepareRays(rays);
    const glm::vec3 origin = t.position();
    const glm::mat4 toLocal = t.worldToLocalMatrix();
    for (std::size_t i = 0; i < _localRays.size(); ++i) {
        _rayDirections[i] = rotation * _localRays[i];
    }
    if (physics != nullptr) {
        physics->RaycastFanEnds(origin, _rayDirections, viewRadius, _rayEnds, obstacleMask);
    } else {
        for (std::size_t i = 0; i < _rayEnds.size(); ++i) {
            _rayEnds[i] = origin + _rayDirections[i] * viewRadius;
        }
    }
    // The rays end in world space but the mesh lives in the object's own space, where the apex is
    // the origin. The fourth component of 1 makes the matrix apply its translation too.
    _vertices[0] = glm::vec3(0.0f);
    for (std::size_t i = 0; i < _rayEnds.size(); ++i) {
        _vertices[i + 1] = glm::vec3(toLocal * glm::vec4(_rayEnds[i], 1.0f));
    }
    _viewMesh->AssignVertices(_vertices);
    _viewMesh->AssignTriangles(_triangles);
    _viewMesh->RecalculateNormals();
}

// Before Start there is no cached renderer, so only the flag is stored and Start acts on it. When
// a hidden sector is shown again, the mesh is brought up to date before the renderer gets it.
void EyeDetector::SetMeshEnabled(bool enabled) {
    const bool shown = enabled && !_meshEnabled;
    _meshEnabled = enabled;
    if (shown && !NoMesh && _startedUp) {
        DrawFieldOfView();  // it was not kept up while hidden
    }
    if (engine::MeshRenderer* renderer = _renderer.Get()) {
        renderer->SetMesh(enabled ? _viewMesh : nullptr);
    }
}

glm::vec4 EyeDetector::MeshColor() const {
    engine::MeshRenderer* renderer = _renderer.Get();
    if (renderer != nullptr && renderer->sharedMaterial() != nullptr) {
        return renderer->sharedMaterial()->GetColor(engine::Material::kColor);
    }
    return _color;
}

// The colour is remembered even when a renderer takes it, so MeshColor still has an answer if the
// renderer or its material goes away.
void EyeDetector::ApplyColor(const glm::vec4& color) {
    _color = color;
    engine::MeshRenderer* renderer = _renderer.Get();
    if (renderer != nullptr && renderer->sharedMaterial() != nullptr) {
        renderer->material().SetColor(engine::Material::kColor, color);
    }
}

void EyeDetector::SetMeshColor(const glm::vec4& color, bool animate) {
    // A fade still running would otherwise keep writing its own colours over the new one. The next
    // fade reads its value through MeshColor, so it can go on from the colour now shown.
    _colorTween.Kill();
    if (!animate) {
        ApplyColor(color);
        return;
    }
    _colorTween = engine::TweenManager::Of(world())
                      .To<glm::vec4>([this] { return MeshColor(); }, [this](glm::vec4 c) { ApplyColor(c); },
                                     color, kColorFadeDuration)
                      .SetTarget(*this);
}

void EyeDetector::SetMaterial(std::shared_ptr<engine::Material> material) {
    if (engine::MeshRenderer* renderer = _renderer.Get()) {
        // The cached renderer is empty until Start, so the other branch looks it up on the object.
        // A material given that early is the one Start reads the start colour from.
        renderer->SetSharedMaterial(std::move(material));
    } else if (auto* own = gameObject().GetComponent<engine::MeshRenderer>()) {
        own->SetSharedMaterial(std::move(material));
    }
}

void EyeDetector::OnDisable() {
    // Stops drawing only; the scans go on. The things seen forget this cone, but the cone keeps
    // its list and reports nothing.
    for (const auto& seen : _visible) {
        if (EyeDetectableObject* thing = seen.Get()) {
            RemoveObserver(*thing, *this);
        }
    }
}

// The scan task and the fade both hold callbacks that capture this object, so neither may outlive
// it.
void EyeDetector::OnDestroy() {
    _scan.Cancel();
    _colorTween.Kill();
}

}  // namespace duskveil
