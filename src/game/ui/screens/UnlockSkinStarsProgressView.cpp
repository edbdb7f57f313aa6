/*
 * Shows a count as a row of lit and dim stars. SetStarsCount dims the whole row first, so a lower
 * count than before leaves no old star lit.
 */
#include "game/ui/screens/UnlockSkinStarsProgressView.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace duskveil {

void UnlockSkinStarsProgressView::DisableAllStars() {
    for (const engine::Ref<engine::ui::Sprite>& star : starsSprites) {
        if (engine::ui::Sprite* s = star.Get()) {
            s->SetColor(dimColor);
        }
    }
    _lit = 0;
}

void UnlockSkinStarsProgressView::SetStarsCount(int count) {
    DisableAllStars();
    // With three stars, a count of 5 lights 3 and a count of -1 lights none, which also keeps the
    // index below inside the row.
    _lit = std::clamp(count, 0, static_cast<int>(starsSprites.size()));
    for (int i = 0; i < _lit; ++i) {
        if (engine::ui::Sprite* s = starsSprites[static_cast<std::size_t>(i)].Get()) {
            s->SetColor(litColor);
        }
    }
}

void UnlockSkinStarsProgressView::SetCaption(std::string text) {
    if (engine::ui::Label* label = hostagesText.Get()) {
        label->SetText(std::move(text));
    }
}

}  // namespace duskveil
