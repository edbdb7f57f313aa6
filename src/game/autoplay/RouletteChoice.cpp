#include "game/autoplay/RouletteChoice.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/autoplay/TouchHand.h"
#include "game/ui/screens/HorizontalAbilitiesViewTemplate.h"
#include "game/ui/screens/HorizontalSlotView.h"
#include "game/ui/toolkit/BonusPictures.h"
#include "game/ui/toolkit/GameSprites.h"

namespace duskveil {

namespace {

constexpr int kReels = 3;
constexpr float kShownAlpha = 0.99f;

std::string ReelName(int k) {
    return std::string(HorizontalAbilitiesViewTemplate::SlotNamePrefix) + std::to_string(k);
}

}  // namespace

bool RouletteChoice::Step() {
    if (!_taken) {
        _taken = TakeOne();
        return false;
    }
    // One press: the screen slides away under the finger, and a second tap would land on what
    // lies beneath it (the stick, before level 4).
    _played = _played || _hand.TapShownButton(HorizontalAbilitiesViewTemplate::PlayButtonName);
    return _played;
}

// A reel has stopped once its title has come up; the symbol resting in the middle of its window
// is the one it offers.
std::string RouletteChoice::RestingSymbol(int k) const {
    const engine::GameObject* title = _world.Find(ReelName(k) + "Title");
    const auto* label = title != nullptr ? title->GetComponent<engine::ui::Label>() : nullptr;
    if (label == nullptr || !title->activeInHierarchy() || label->finalAlpha() < kShownAlpha) {
        return "";
    }
    const engine::GameObject* reel = _world.Find(ReelName(k));
    const auto* view = reel != nullptr ? reel->GetComponent<HorizontalSlotView>() : nullptr;
    if (view == nullptr) {
        return "";
    }
    for (const SpriteItem& symbol : view->Symbols()) {
        const engine::ui::Sprite* sprite = symbol.sprite.Get();
        if (symbol.IsUsed() && sprite != nullptr &&
            std::abs(sprite->transform().localPosition().y - view->scrollOffset) < 1.0f) {
            return sprite->spriteName();
        }
    }
    return "";
}

bool RouletteChoice::TakeOne() {
    // Every reel on screen must have stopped first.
    std::array<std::string, kReels> shown;
    bool anyShown = false;
    for (int k = 0; k < kReels; ++k) {
        const engine::GameObject* reel = _world.Find(ReelName(k));
        shown[static_cast<std::size_t>(k)] = RestingSymbol(k);
        if (reel != nullptr && reel->activeInHierarchy() && shown[static_cast<std::size_t>(k)].empty()) {
            return false;
        }
        anyShown = anyShown || !shown[static_cast<std::size_t>(k)].empty();
    }
    if (!anyShown) {
        return false;
    }
    for (std::string_view wanted : {GameSprites::Coin, bonus_pictures::kStealth, bonus_pictures::kSpeed}) {
        for (int k = 0; k < kReels; ++k) {
            if (shown[static_cast<std::size_t>(k)] == wanted) {
                return _hand.TapShownButton(ReelName(k));
            }
        }
    }
    for (int k = 0; k < kReels; ++k) {
        if (!shown[static_cast<std::size_t>(k)].empty()) {
            return _hand.TapShownButton(ReelName(k));
        }
    }
    return false;
}

}  // namespace duskveil
