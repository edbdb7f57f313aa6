#pragma once

#include "game/gameplay/enemies/DeadBodyPiece.h"

namespace duskveil {

class HeroSkinableDeadPiece;

// The root of the hero's dead body.
class HeroDeadBodyPiece : public DeadBodyPiece {
  public:
    HeroSkinableDeadPiece* Skin() const { return _skin.Get(); }

  protected:
    void Awake() override;

  private:
    engine::Ref<HeroSkinableDeadPiece> _skin;
};

}  // namespace duskveil
