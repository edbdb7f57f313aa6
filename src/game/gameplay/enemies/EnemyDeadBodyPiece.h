#pragma once

#include <memory>
#include <vector>

#include "game/gameplay/enemies/DeadBodyPiece.h"
#include "game/gameplay/enemies/DeadBodyPieceType.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace duskveil {

class EnemySkinable;

// The root of an enemy's dead body.
class EnemyDeadBodyPiece : public DeadBodyPiece {
  public:
    DeadBodyPieceType PieceType = DeadBodyPieceType::TOP;

    // The renderers that wear the body's colour.
    const std::vector<engine::Ref<engine::MeshRenderer>>& SkinnedMeshRenderers() const { return _renderers; }
    EnemySkinable* EnemySkin() const { return _skin.Get(); }

    void SetMaterial(const std::shared_ptr<engine::Material>& material);

  protected:
    void Awake() override;

  private:
    std::vector<engine::Ref<engine::MeshRenderer>> _renderers;
    engine::Ref<EnemySkinable> _skin;
};

}  // namespace duskveil
