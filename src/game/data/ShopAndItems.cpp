/*
 * Keeps the player's skins in memory and mirrors them to the preference store. Loading checks each
 * stored entry against the catalogue and fills the public fields; buying, gaining or wearing a
 * skin then changes those fields and ends in SaveToPrefs. Load before the first change, since an
 * earlier save would write the field defaults over what was stored. Coins and the current level
 * come from the progress object, which a purchase also charges.
 */
#include "game/data/ShopAndItems.h"

#include <charconv>
#include <set>

#include "engine/core/Log.h"
#include "game/data/GameSettings.h"
#include "game/data/HeroSkinsSettings.h"
#include "game/data/StoredKeys.h"
#include "game/data/UserGameProgressData.h"

namespace duskveil {

namespace {

// The giveaway's own thresholds: fixed, not the shop's page locks.
constexpr int kGiveawaySlots = 18;
constexpr int kGiveawayRareAbove = 30;
constexpr int kGiveawayLegendaryAbove = 60;

// Empty parts are kept: "a;;b" gives "a", "" and "b", and an empty text gives one empty part. The
// parts are views into the caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? text.size() - start : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// The whole text must be one number that fits an int: "3x", "" and "99999999999" all give nothing,
// while "-1" parses and is left to the caller to refuse.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

bool OpenAtLevel(int slot, int level) {
    switch (RarityOfSlot(slot)) {
        case HeroSkinRarity::Common:
            return true;
        case HeroSkinRarity::Rare:
            // Strictly above, so level 30 is still closed and 31 is the first open one.
            return level > kGiveawayRareAbove;
        case HeroSkinRarity::Legendary:
            return level > kGiveawayLegendaryAbove;
    }
    // Reached only by a rarity value outside the enum; such a slot stays closed.
    return false;
}

}  // namespace

ShopAndItems::ShopAndItems(DataLoadSave& store, UserGameProgressData& progress)
    : _store(store), _progress(progress) {}

const HeroSkinsSettings* ShopAndItems::Catalogue() const {
    const GameSettings* settings = GameSettings::Current();
    return settings != nullptr ? &settings->HeroSkins : nullptr;
}

std::string ShopAndItems::Entry(HeroSkinName name, int slot) {
    return std::string(ToName(name)) + ":" + std::to_string(slot);
}

std::string ShopAndItems::BuyedSkinsText() const {
    std::string text;
    for (const BuyedSkinData& skin : BuyedSkins) {
        text += (text.empty() ? "" : ";") + Entry(skin.SkinName, skin.SlotId);
    }
    return text;
}

// ---- loading -------------------------------------------------------------------------------

std::optional<BuyedSkinData> ShopAndItems::ParseEntry(std::string_view text, std::string* why) const {
    // Exactly two parts, so "Cop" and "Cop:3:1" are both refused before the name is looked up.
    const std::vector<std::string_view> parts = Split(text, ':');
    if (parts.size() != 2) {
        *why = "\"" + std::string(text) + "\" is not name:slot";
        return std::nullopt;
    }
    const std::optional<HeroSkinName> name = FromName<HeroSkinName>(parts[0], true);
    if (!name) {
        *why = "\"" + std::string(parts[0]) + "\" names no skin";
        return std::nullopt;
    }
    const std::optional<int> slot = ParseInt(parts[1]);
    if (!slot) {
        *why = "\"" + std::string(parts[1]) + "\" is not a slot number";
        return std::nullopt;
    }
    // The catalogue decides where a skin sits: a skin stored in another slot would unlock that
    // slot's skin instead.
    const HeroSkinsSettings* catalogue = Catalogue();
    // Without game settings every entry fails here as if its skin were unknown, so the settings
    // must be current before loading or only Basic remains owned.
    const int catalogueSlot = catalogue != nullptr ? catalogue->SlotOf(*name) : -1;
    if (catalogueSlot < 0) {
        *why = std::string(ToName(*name)) + " is not in the skin catalogue";
        return std::nullopt;
    }
    if (catalogueSlot != *slot) {
        *why = std::string(ToName(*name)) + " is in slot " + std::to_string(catalogueSlot) + ", not " +
               std::to_string(*slot);
        return std::nullopt;
    }
    // The rarity is not part of the stored text; it is worked out again from the slot.
    return BuyedSkinData{*name, *slot, RarityOfSlot(*slot)};
}

void ShopAndItems::LoadFromPrefsWithSettings() {
    // Reset first, because LoadCurrentSkin leaves these two fields alone when it finds nothing
    // usable.
    CurrentSkin = HeroSkinName::Basic;
    CurrentSkinSlotId = 0;
    LoadBuyedSkins();
    // Has to follow LoadBuyedSkins: the worn skin is checked against the owned list.
    LoadCurrentSkin();
    CommonNum = LoadCount(StoredKeys::RarityCommonBuyedN);
    RareNum = LoadCount(StoredKeys::RarityRareBuyedN);
    LegendaryNum = LoadCount(StoredKeys::RarityLegendaryBuyedN);
}

// Every entry that names a catalogue skin in its own slot is owned; a damaged entry is logged and
// skipped, so one bad entry costs the player nothing else. Of two entries for one slot the first
// wins. Basic in slot 0 is always owned.
void ShopAndItems::LoadBuyedSkins() {
    // Assigning the list drops what was there, so loading again does not double the skins.
    BuyedSkins = {BuyedSkinData{HeroSkinName::Basic, 0, HeroSkinRarity::Common}};
    if (!_store.HasKey(StoredKeys::BuyedSkins)) {
        return;
    }
    const std::string text = _store.GetString(StoredKeys::BuyedSkins);
    // Slot 0 starts as taken, so the stored "Basic:0" is passed over silently: "Basic:0;Cop:3"
    // gives Basic from the line above and then Cop. A repeated name is caught too, since a name is
    // accepted in one slot only.
    std::set<int> taken{0};
    for (std::string_view part : Split(text, ';')) {
        if (part.empty()) {
            continue;
        }
        std::string why;
        std::optional<BuyedSkinData> skin = ParseEntry(part, &why);
        if (!skin) {
            engine::log::Error("Cant load buyed skins from prefs: " + why + " : \"" + text + "\"");
            continue;
        }
        if (taken.insert(skin->SlotId).second) {
            BuyedSkins.push_back(*skin);
        }
    }
}

// A worn skin that does not parse, is not in the catalogue or is not owned reads as Basic.
void ShopAndItems::LoadCurrentSkin() {
    if (!_store.HasKey(StoredKeys::CurrentSkin)) {
        return;
    }
    const std::string text = _store.GetString(StoredKeys::CurrentSkin);
    std::string why;
    std::optional<BuyedSkinData> skin = ParseEntry(text, &why);
    // The ownership test runs only on a parsed skin, so the reason set by ParseEntry is kept for
    // the log.
    if (skin && !HaveSkin(skin->SkinName)) {
        why = std::string(ToName(skin->SkinName)) + " is not owned";
        skin.reset();
    }
    if (!skin) {
        engine::log::Error("Cant load current skin from prefs: " + why + "; wearing Basic");
        return;
    }
    CurrentSkin = skin->SkinName;
    CurrentSkinSlotId = skin->SlotId;
}

int ShopAndItems::LoadCount(std::string_view key) const {
    if (!_store.HasKey(key)) {
        return 0;
    }
    const int count = _store.GetInt(key, 0);
    // A negative count would spoil the price: -1 would make it step x 0, a free skin.
    if (count < 0) {
        engine::log::Error("Cant load " + std::string(key) + " from prefs: " + std::to_string(count) +
                           " is below 0; counting 0");
        return 0;
    }
    return count;
}

// ---- saving --------------------------------------------------------------------------------

void ShopAndItems::SaveToPrefs() {
    const auto writeText = [this](std::string_view key, const std::string& text) {
        if (text.empty()) {
            // The skin list is empty only if nothing was loaded or added; its key is then removed
            // instead of holding an empty text.
            _store.DeleteKey(key);
        } else {
            _store.SetString(key, text);
        }
    };
    writeText(StoredKeys::CurrentSkin, Entry(CurrentSkin, CurrentSkinSlotId));
    writeText(StoredKeys::BuyedSkins, BuyedSkinsText());
    _store.SetInt(StoredKeys::RarityCommonBuyedN, CommonNum);
    _store.SetInt(StoredKeys::RarityRareBuyedN, RareNum);
    _store.SetInt(StoredKeys::RarityLegendaryBuyedN, LegendaryNum);
}

// ---- questions and changes -------------------------------------------------------------------

bool ShopAndItems::HaveUnlockedSkinInSlotID(int slot) const {
    for (const BuyedSkinData& skin : BuyedSkins) {
        if (skin.SlotId == slot) {
            return true;
        }
    }
    return false;
}

bool ShopAndItems::HaveSkin(HeroSkinName name) const {
    for (const BuyedSkinData& skin : BuyedSkins) {
        if (skin.SkinName == name) {
            return true;
        }
    }
    return false;
}

// Returns a reference so that BuySkin can raise the count in place.
int& ShopAndItems::CountOf(HeroSkinRarity rarity) {
    switch (rarity) {
        case HeroSkinRarity::Common:
            return CommonNum;
        case HeroSkinRarity::Rare:
            return RareNum;
        case HeroSkinRarity::Legendary:
            return LegendaryNum;
    }
    return CommonNum;
}

int ShopAndItems::CountOf(HeroSkinRarity rarity) const {
    // Shares the switch above; that overload only picks a field, so nothing is modified through
    // the cast.
    return const_cast<ShopAndItems*>(this)->CountOf(rarity);
}

int ShopAndItems::GetSkinPriceByRarity(HeroSkinRarity rarity) const {
    const GameSettings* settings = GameSettings::Current();
    if (settings == nullptr) {
        return -1;
    }
    const int step = rarity == HeroSkinRarity::Common ? settings->CommonPriceStep
                     : rarity == HeroSkinRarity::Rare ? settings->RarePriceStep
                                                      : settings->LegendaryPriceStep;
    // With a step of 500 and two rare skins bought, the next rare one costs 500 x 3 = 1500. Skins
    // gained without coins do not raise it.
    return step * (CountOf(rarity) + 1);
}

// The caller's rarity picks both the price and the count, so it should match the slot: loading
// derives the rarity from the slot again.
bool ShopAndItems::BuySkin(HeroSkinName name, int slot, HeroSkinRarity rarity) {
    if (HaveSkin(name)) {
        return false;
    }
    const int price = GetSkinPriceByRarity(rarity);
    // A negative price means there are no game settings, and nothing can be bought then. Coins
    // equal to the price are enough.
    if (price < 0 || _progress.PrefsCoins() < price) {
        return false;
    }
    // This raises the coins event before the skin is added, so a listener that asks HaveSkin at
    // that moment still gets false.
    _progress.SetPrefsCoins(_progress.PrefsCoins() - price);
    BuyedSkins.push_back({name, slot, rarity});
    CountOf(rarity) += 1;
    SaveToPrefs();
    return true;
}

bool ShopAndItems::AddOpenedSkin(HeroSkinName name, int slot) {
    if (HaveSkin(name)) {
        engine::log::Error("Skin already have: " + std::string(ToName(name)));
        return false;
    }
    BuyedSkins.push_back({name, slot, RarityOfSlot(slot)});
    SaveToPrefs();
    return true;
}

// Ownership is not checked here, so callers pass an owned skin with its own slot; loading would
// turn any other into Basic.
void ShopAndItems::SetCurrentSkin(HeroSkinName name, int slot) {
    CurrentSkin = name;
    CurrentSkinSlotId = slot;
    SaveToPrefs();
}

std::optional<BuyedSkinData> ShopAndItems::GetFirstSkinForBonus() const {
    const HeroSkinsSettings* catalogue = Catalogue();
    if (catalogue == nullptr) {
        return std::nullopt;
    }
    const int level = _progress.PrefsCurrentLevel();
    int slot = -1;
    // The lowest free open slot wins. With slots 0-5 owned, level 30 finds none and level 31 finds
    // slot 6.
    for (int s = 0; s < kGiveawaySlots; ++s) {
        if (!HaveUnlockedSkinInSlotID(s) && OpenAtLevel(s, level)) {
            slot = s;
            break;
        }
    }
    if (slot < 0) {
        return std::nullopt;
    }
    const HeroSkinRarity rarity = RarityOfSlot(slot);
    for (int i = 0; i < catalogue->Count(); ++i) {
        const HeroSkin& skin = catalogue->Items[static_cast<std::size_t>(i)];
        // The catalogue index serves as the slot when comparing rarities. If that rarity has no
        // skin left to give, the result is nothing; later slots are not tried.
        if (RarityOfSlot(i) == rarity && skin.Name != HeroSkinName::Basic && !HaveSkin(skin.Name)) {
            return BuyedSkinData{skin.Name, slot, rarity};
        }
    }
    return std::nullopt;
}

}  // namespace duskveil
