/*
 * Compares the label's decoded length with the last one seen on every update and rescales the
 * plate only when they differ.
 */
#include "game/gameplay/level_objects/EnemyNameView.h"

#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/Widget.h"

namespace duskveil {

namespace {

// Counts decoded characters rather than bytes, so a two-byte UTF-8 letter counts once.
std::size_t Length(const engine::ui::Label& label) {
    return engine::ui::utf8::Decode(label.text()).size();
}

}  // namespace

void EnemyNameView::Awake() {
    if (const engine::ui::Label* text = label.Get()) {
        _length = Length(*text);
    }
}

void EnemyNameView::Update() {
    const engine::ui::Label* text = label.Get();
    engine::ui::Widget* background = plate.Get();
    if (text == nullptr || background == nullptr) {
        return;
    }
    const std::size_t length = Length(*text);
    if (length == _length) {
        return;
    }
    // A plate 100 wide going from 4 to 6 characters becomes 150. An old length of zero gives no
    // ratio, so the width stays and the new length becomes the base.
    if (_length > 0) {
        background->SetWidth(background->width() * static_cast<float>(length) / static_cast<float>(_length));
    }
    _length = length;
}

}  // namespace duskveil
