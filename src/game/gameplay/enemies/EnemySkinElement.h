#pragma once

#include "engine/core/Component.h"
#include "game/gameplay/enemies/EnemySkinId.h"

namespace duskveil {

// A part of an enemy body shown only in one skin.
class EnemySkinElement : public engine::Component {
  public:
    EnemySkinElement() = default;
    explicit EnemySkinElement(EnemySkinId skin) : IncludeIn(skin) {}

    EnemySkinId IncludeIn = EnemySkinId::NORMAL;

  protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace duskveil
