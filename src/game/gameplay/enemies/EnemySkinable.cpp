/*
 * Sorts the parts below the object by skin on waking, then shows those of one skin at a time.
 */
#include "game/gameplay/enemies/EnemySkinable.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/enemies/EnemySkinElement.h"

namespace duskveil {

void EnemySkinable::Awake() {
    for (EnemySkinElement* element : gameObject().GetComponentsInChildren<EnemySkinElement>(true)) {
        _parts.Add(element->IncludeIn, element->gameObject());
    }
    _parts.HideAll();
    // Must be set before the SetSkin call, which would otherwise return without showing anything.
    _inited = true;
    SetSkin(initialSkin);
}

void EnemySkinable::SetSkin(EnemySkinId skin) {
    initialSkin = skin;
    if (!_inited) {
        return;
    }
    _parts.HideAll();
    _parts.Show(skin);
}

}  // namespace duskveil
