#pragma once

#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace duskveil {

// A skin's rarity, decided by its slot in the catalogue (pages of six: 0-5 common, 6-11 rare,
// 12 on legendary).
enum class HeroSkinRarity : int { Common = 0, Rare = 1, Legendary = 2 };

// The same values in the form the shop and the analytics use ("item" = "COMMON", ...); either
// form may be passed wherever a rarity is, and means the same.
enum class ShopItemRarity : int { COMMON = 0, RARE = 1, LEGENDARY = 2 };

template <>
struct EnumNameTable<HeroSkinRarity> {
    static constexpr std::array<std::string_view, 3> names = {"Common", "Rare", "Legendary"};
};

template <>
struct EnumNameTable<ShopItemRarity> {
    static constexpr std::array<std::string_view, 3> names = {"COMMON", "RARE", "LEGENDARY"};
};

inline constexpr ShopItemRarity ToShopRarity(HeroSkinRarity rarity) {
    return static_cast<ShopItemRarity>(rarity);
}
inline constexpr HeroSkinRarity ToSkinRarity(ShopItemRarity rarity) {
    return static_cast<HeroSkinRarity>(rarity);
}

// Slots 0-5 common, 6-11 rare, every slot from 12 on legendary.
inline constexpr int kSkinsPerPage = 6;
inline constexpr HeroSkinRarity RarityOfSlot(int slot) {
    return slot < kSkinsPerPage       ? HeroSkinRarity::Common
           : slot < 2 * kSkinsPerPage ? HeroSkinRarity::Rare
                                      : HeroSkinRarity::Legendary;
}
// A shop page's rarity: page 0 common, 1 rare, every page from 2 on legendary.
inline constexpr HeroSkinRarity RarityOfPage(int page) {
    return RarityOfSlot(page * kSkinsPerPage);
}

}  // namespace duskveil
