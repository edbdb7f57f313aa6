#pragma once

#include <string_view>

namespace duskveil {

// Where a rewarded video is offered. The constant's name is the placement sent to the video
// network and to analytics, so names are external keys; the values have a gap on purpose.
enum class AdPlacement {
    LevelCompletedCoins = 0,
    LevelFailedSkip = 1,
    LevelEndSkin = 2,
    ShopSkinUnlock = 3,
    LevelClaimWeapon = 4,
    WeaponAddProgress = 5,
    ShopGetWeapon = 6,
    RouletteUnlock = 7,
    RouletteReroll = 8,
    FreeHostage = 12,
};

// The constant's name; "" for a value outside the enum.
constexpr std::string_view ToName(AdPlacement placement) {
    switch (placement) {
        case AdPlacement::LevelCompletedCoins:
            return "LevelCompletedCoins";
        case AdPlacement::LevelFailedSkip:
            return "LevelFailedSkip";
        case AdPlacement::LevelEndSkin:
            return "LevelEndSkin";
        case AdPlacement::ShopSkinUnlock:
            return "ShopSkinUnlock";
        case AdPlacement::LevelClaimWeapon:
            return "LevelClaimWeapon";
        case AdPlacement::WeaponAddProgress:
            return "WeaponAddProgress";
        case AdPlacement::ShopGetWeapon:
            return "ShopGetWeapon";
        case AdPlacement::RouletteUnlock:
            return "RouletteUnlock";
        case AdPlacement::RouletteReroll:
            return "RouletteReroll";
        case AdPlacement::FreeHostage:
            return "FreeHostage";
    }
    return {};
}

}  // namespace duskveil
