/*
 * Lets the base class wake first, then keeps a reference to the skin component among its children.
 */
#include "game/gameplay/enemies/HeroDeadBodyPiece.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/enemies/HeroSkinable.h"

namespace duskveil {

void HeroDeadBodyPiece::Awake() {
    DeadBodyPiece::Awake();
    _skin = gameObject().GetComponentInChildren<HeroSkinableDeadPiece>(true);
}

}  // namespace duskveil
