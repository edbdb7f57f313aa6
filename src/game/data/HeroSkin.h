#pragma once

#include <string>

#include "game/data/HeroSkinLook.h"
#include "game/data/HeroSkinName.h"
#include "game/data/HeroSkinRarity.h"

namespace duskveil {

// One entry of the skin catalogue (content/data/skins.json). Its position in the catalogue is its
// slot, which decides its rarity and shop page.
struct HeroSkin {
    HeroSkinName Name = HeroSkinName::Basic;
    // The translation table's key of the name players read.
    std::string TitleKey;
    // The shop's small icon and the skin screen's big picture, both painted from the look.
    std::string HeroSpriteId;
    std::string HeroBigSpriteId;
    HeroSkinLook Look;

    // "skins_basic" and "skins_big_basic" for Basic.
    static std::string SmallSpriteName(HeroSkinName name);
    static std::string BigSpriteName(HeroSkinName name);
};

}  // namespace duskveil
