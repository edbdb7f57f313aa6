#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/BuyedSkinData.h"
#include "game/data/DataLoadSave.h"
#include "game/data/HeroSkinName.h"
#include "game/data/HeroSkinRarity.h"

namespace duskveil {

class GameSettings;
class HeroSkinsSettings;
class UserGameProgressData;

// The player's skins: the ones owned, the one worn, how many of each rarity were bought with
// coins (each purchase raises that rarity's price by one step), and the skin the end of a world
// gives away. Stored under "CurrentSkin" ("Cop:3"), "BuyedSkins" ("Basic:0;Cop:3") and
// "RarityCommonBuyedN" / "RarityRareBuyedN" / "RarityLegendaryBuyedN"; every change writes all
// five keys.
//
// The catalogue and the price steps come from GameSettings::Current(). A stored skin is only
// taken when the catalogue has that name in that slot: an entry that says otherwise (a damaged
// or hand-edited store, a skin the catalogue no longer has) is logged and skipped, and a worn skin
// the player does not own reads as Basic. Loading never writes: what was stored stays as it was
// until the player next changes their skins, which writes the cleaned-up form.
class ShopAndItems {
  public:
    ShopAndItems(DataLoadSave& store, UserGameProgressData& progress);
    ShopAndItems(const ShopAndItems&) = delete;
    ShopAndItems& operator=(const ShopAndItems&) = delete;

    HeroSkinName CurrentSkin = HeroSkinName::Basic;
    int CurrentSkinSlotId = 0;
    // In the order gained; loading always puts (Basic, 0) first.
    std::vector<BuyedSkinData> BuyedSkins;
    int CommonNum = 0;
    int RareNum = 0;
    int LegendaryNum = 0;

    // Loads from the store; called once at start-up.
    void InitOnAwake() { LoadFromPrefsWithSettings(); }
    void LoadFromPrefsWithSettings();
    void SaveToPrefs();

    bool HaveUnlockedSkinInSlotID(int slot) const;
    bool HaveSkin(HeroSkinName name) const;
    // Step x (bought + 1) of the rarity's step; -1 without game settings.
    int GetSkinPriceByRarity(HeroSkinRarity rarity) const;
    int GetSkinPriceByRarity(ShopItemRarity rarity) const { return GetSkinPriceByRarity(ToSkinRarity(rarity)); }

    // Nothing when the skin is owned or the coins do not reach the price; otherwise the coins pay
    // (stored and announced), the skin is added, the rarity's count rises and all is saved.
    // Returns whether the skin was bought.
    bool BuySkin(HeroSkinName name, int slot, HeroSkinRarity rarity);
    // A skin gained without coins (a video, the giveaway): no price, no count. An owned name is
    // logged ("Skin already have: <name>") and changes nothing.
    bool AddOpenedSkin(HeroSkinName name, int slot);
    void SetCurrentSkin(HeroSkinName name, int slot);

    // The skin the end of a world gives away: the first slot of 0-17 nobody owns that is open at
    // the current level (0-5 always, 6-11 above level 30, 12-17 above level 60), then the first
    // catalogue entry of that slot's rarity that is neither Basic nor owned, offered in that slot.
    std::optional<BuyedSkinData> GetFirstSkinForBonus() const;

    // The stored text forms.
    static std::string Entry(HeroSkinName name, int slot);
    std::string BuyedSkinsText() const;

  private:
    const HeroSkinsSettings* Catalogue() const;
    // A stored "Name:slot" the catalogue agrees with; the reason otherwise.
    std::optional<BuyedSkinData> ParseEntry(std::string_view text, std::string* why) const;
    void LoadCurrentSkin();
    void LoadBuyedSkins();
    int LoadCount(std::string_view key) const;
    int& CountOf(HeroSkinRarity rarity);
    int CountOf(HeroSkinRarity rarity) const;

    DataLoadSave& _store;
    UserGameProgressData& _progress;
};

}  // namespace duskveil
