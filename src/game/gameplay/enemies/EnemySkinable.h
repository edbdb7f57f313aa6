#pragma once

#include "engine/core/Component.h"
#include "game/gameplay/enemies/EnemySkinId.h"
#include "game/gameplay/enemies/SkinParts.h"

namespace duskveil {

// Shows the parts of one enemy skin. A skin set before the component woke is remembered and
// applied when it does.
class EnemySkinable : public engine::Component {
  public:
    EnemySkinId initialSkin = EnemySkinId::NORMAL;

    virtual void SetSkin(EnemySkinId skin);
    bool IsInited() const { return _inited; }

  protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }

  private:
    SkinParts<EnemySkinId> _parts;
    bool _inited = false;
};

// The skinnable of an enemy's dead body.
class EnemySkinableDeadPiece : public EnemySkinable {};

}  // namespace duskveil
