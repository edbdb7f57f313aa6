#pragma once

#include <map>
#include <utility>
#include <vector>

#include "game/data/HeroSkin.h"

namespace duskveil {

// The skin catalogue: the entries in slot order and a table by name. Loaded from
// content/data/skins.json, whose check makes sure Basic sits in slot 0 and no name is listed
// twice.
class HeroSkinsSettings {
  public:
    HeroSkinsSettings() = default;
    explicit HeroSkinsSettings(std::vector<HeroSkin> items) : Items(std::move(items)) { Init(); }
    // The table points into Items, so a copy or a move builds its own.
    HeroSkinsSettings(const HeroSkinsSettings& other) : Items(other.Items) { Init(); }
    HeroSkinsSettings(HeroSkinsSettings&& other) noexcept : Items(std::move(other.Items)) { Init(); }
    HeroSkinsSettings& operator=(const HeroSkinsSettings& other) {
        Items = other.Items;
        Init();
        return *this;
    }
    HeroSkinsSettings& operator=(HeroSkinsSettings&& other) noexcept {
        Items = std::move(other.Items);
        Init();
        return *this;
    }

    std::vector<HeroSkin> Items;

    // Builds the table by name. A name listed twice is logged ("Duplication skin settings for
    // SkinName: <name>") and the first entry wins.
    void Init();
    // The entry of a name, or null when the catalogue has none (before Init too).
    const HeroSkin* Find(HeroSkinName name) const;
    // The slot (catalogue position) of a name, or -1.
    int SlotOf(HeroSkinName name) const;
    int Count() const { return static_cast<int>(Items.size()); }

    const std::map<HeroSkinName, const HeroSkin*>& DictByName() const { return _dictByName; }

  private:
    std::map<HeroSkinName, const HeroSkin*> _dictByName;
};

}  // namespace duskveil
