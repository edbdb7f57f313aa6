/*
 * Colours a dot's sprite by looking its kind up in the template's table, finding the sprite when
 * first needed.
 */
#include "game/ui/screens/InGameProgressDot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

namespace duskveil {

void InGameProgressDot::Awake() {
    UIElement::Awake();
    DotSprite();
}

engine::ui::Sprite* InGameProgressDot::DotSprite() {
    // Looked up again while the reference is empty, so SetKind does not depend on Awake having
    // run.
    if (_sprite.Get() == nullptr) {
        _sprite = gameObject().GetComponent<engine::ui::Sprite>();
    }
    return _sprite.Get();
}

void InGameProgressDot::SetKind(DotKind kind) {
    _kind = kind;
    engine::ui::Sprite* sprite = DotSprite();
    if (sprite == nullptr) {
        return;
    }
    for (const KindColor& entry : colors) {
        if (entry.kind == kind) {
            sprite->SetColor(entry.color);
            return;
        }
    }
}

}  // namespace duskveil
