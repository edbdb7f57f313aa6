/*
 * Derives sprite names from skin names and finds catalogue entries through a table of pointers
 * into Items. Init must run again after Items changes, or the pointers may dangle.
 */
#include "game/data/HeroSkinsSettings.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"

namespace duskveil {

namespace {

std::string Lowered(HeroSkinName name) {
    std::string text(ToName(name));
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::string HeroSkin::SmallSpriteName(HeroSkinName name) {
    return "skins_" + Lowered(name);
}

std::string HeroSkin::BigSpriteName(HeroSkinName name) {
    return "skins_big_" + Lowered(name);
}

void HeroSkinsSettings::Init() {
    _dictByName.clear();
    for (const HeroSkin& skin : Items) {
        // emplace leaves an existing entry alone, so the lower slot keeps the name.
        if (!_dictByName.emplace(skin.Name, &skin).second) {
            engine::log::Error("Duplication skin settings for SkinName: " + std::string(ToName(skin.Name)));
        }
    }
}

const HeroSkin* HeroSkinsSettings::Find(HeroSkinName name) const {
    auto it = _dictByName.find(name);
    return it == _dictByName.end() ? nullptr : it->second;
}

int HeroSkinsSettings::SlotOf(HeroSkinName name) const {
    const HeroSkin* skin = Find(name);
    // Subtracting the start of the array gives the position: the third entry yields 2.
    return skin == nullptr ? -1 : static_cast<int>(skin - Items.data());
}

}  // namespace duskveil
