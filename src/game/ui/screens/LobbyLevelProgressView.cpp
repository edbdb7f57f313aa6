/*
 * Sets the world icons at both ends of the lobby's level row and lays out its dots, centred on
 * dotOffset and squeezed to fit maxSpan.
 */
#include "game/ui/screens/LobbyLevelProgressView.h"

#include <algorithm>

#include "engine/ui/Sprite.h"

namespace duskveil {

namespace {

void SetIcon(const engine::Ref<engine::ui::Sprite>& icon, const std::string& name) {
    if (engine::ui::Sprite* sprite = icon.Get()) {
        sprite->SetSpriteName(name);
    }
}

}  // namespace

LobbyLevelProgressView::LobbyLevelProgressView() {
    dotOffset = {0.0f, 2.0f, 0.0f};
}

LobbyLevelProgressView& LobbyLevelProgressView::Show() {
    SetActive(true);
    return *this;
}

LobbyLevelProgressView& LobbyLevelProgressView::Hide() {
    SetActive(false);
    return *this;
}

LobbyLevelProgressView& LobbyLevelProgressView::SetCurrentWorld(const std::string& iconName) {
    SetIcon(leftIcon, iconName);
    return *this;
}

LobbyLevelProgressView& LobbyLevelProgressView::SetNextWorld(const std::string& iconName) {
    SetIcon(rightIcon, iconName);
    return *this;
}

// The gap shrinks only when the row would be too long: 7 dots at interval 60 with maxSpan 300 get
// 300 / 6 = 50. A maxSpan of 0 or less means no limit, and a single dot never divides by zero.
float LobbyLevelProgressView::DotInterval() const {
    const int gaps = Total() - 1;
    if (maxSpan <= 0.0f || gaps <= 0) {
        return interval;
    }
    return std::min(interval, maxSpan / static_cast<float>(gaps));
}

glm::vec3 LobbyLevelProgressView::FirstDotPosition() const {
    // Half the row lies left of the centre: 6 gaps of 50 put the first dot at x = -150 from
    // dotOffset.
    const float gaps = static_cast<float>(std::max(0, Total() - 1));
    return dotOffset + glm::vec3(-0.5f * DotInterval() * gaps, 0.0f, 0.0f);
}

}  // namespace duskveil
