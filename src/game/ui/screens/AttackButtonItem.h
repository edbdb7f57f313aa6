#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "game/ui/screens/AttackButtonPlace.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {

// One attack button of the HUD, as its template lays it out. An item with no root is the
// "no button there" answer of InGameView::GetAttackButton.
struct AttackButtonItem {
    AttackButtonPlace place = AttackButtonPlace::Bottom;
    engine::Ref<engine::GameObject> rootTransform;
    engine::Ref<UIButtonTrigger> trigger;
    // Filled radially while the weapon cools down; the dim copy underneath shows the empty part.
    engine::Ref<engine::ui::Sprite> sprFill;
    engine::Ref<engine::ui::Sprite> sprBackgound;
    // The ring shown while an attack is possible, and the wave it sends out.
    engine::Ref<engine::ui::Sprite> sprBorder;
    engine::Ref<engine::ui::Sprite> sprWave;

    bool IsEmpty() const { return rootTransform.Get() == nullptr; }
};

}  // namespace duskveil
