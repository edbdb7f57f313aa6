/*
 * Loads the six JSON files of player tuning data, checks them and hands back either filled values
 * or the first error. Each loader opens its file through a ContentJson reader, which also holds
 * the failure state: the small Read functions copy members out of the JSON, cross-field checks run
 * once reading has succeeded, and Result turns the reader's state into the return value. The
 * weapon, ability and skin lists must also name every constant of their enum once. Load runs the
 * loaders in turn, stops at the first that fails and assembles a PlayerDataContent when all have
 * passed.
 */
#include "game/data/PlayerDataContent.h"

#include <array>
#include <string>
#include <utility>

#include "engine/app/AddressOpener.h"
#include "game/data/AbilityNames.h"
#include "game/data/HeroSkinName.h"
#include "game/flow/level_format/PropertyReader.h"
#include "game/data/WeaponNames.h"
#include "game/data/WeaponType.h"

namespace duskveil {
namespace {

using Json = ContentJson::Json;

// The shared exit of the loaders. The reader's failure is tested before the value is used, so a
// half-filled value is dropped and the caller sees just the error.
template <class T>
ContentLoadResult<T> Result(const ContentJson& reader, T value) {
    if (reader.Failed()) {
        return ContentLoadResult<T>::Fail(reader.Error());
    }
    return {std::move(value), {}};
}

// Each constant of E must name exactly one entry of the list (names[i] is entry i's constant).
template <class E>
bool EveryNameOnce(ContentJson& reader, std::string_view list, const std::vector<E>& names,
                   std::string_view what, std::string_view field = "itemName") {
    // One slot per constant, holding the index of the entry that first used it, or -1 while
    // unused. The enum value is the array index, so the constants of E have to run from 0 to
    // EnumCount - 1 without gaps.
    std::array<int, EnumCount<E>()> firstIndex{};
    firstIndex.fill(-1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // For names {A, B, A}, entry 0 sets A's slot to 0 and entry 1 sets B's. Entry 2 then finds
        // 0 in A's slot, so the error points at entry 2 and mentions entry 0 as the earlier one.
        int& first = firstIndex[static_cast<std::size_t>(names[i])];
        if (first >= 0) {
            return reader.Fail(ContentJson::Path(ContentJson::Index(list, i), field),
                               "duplicate " + std::string(what) + " \"" + std::string(ToName(names[i])) +
                                   "\" (already " +
                                   ContentJson::Index(list, static_cast<std::size_t>(first)) + ")");
        }
        first = static_cast<int>(i);
    }
    // Runs after the duplicate check, so a slot still at -1 belongs to a constant that no entry
    // used. An empty list therefore fails here on the first constant.
    for (std::size_t n = 0; n < firstIndex.size(); ++n) {
        if (firstIndex[n] < 0) {
            return reader.Fail(
                list, "missing " + std::string(what) + " \"" + std::string(ToName(static_cast<E>(n))) + "\"");
        }
    }
    return true;
}

// The && chain stops at the first failed check, so the error describes the earliest problem in
// this order. On false the weapon may be partly filled and the caller must discard it. The
// trailing 0 and 0.0f are the lower limits of the two numbers.
bool ReadWeapon(ContentJson& reader, const Json& entry, const std::string& where, WeaponModel& weapon) {
    return reader.IsObject(entry, where) &&
           reader.OnlyMembers(entry, where,
                              {"itemName", "weaponType", "spriteID", "pointsToOpen", "cooldown"}) &&
           reader.Enum(entry, where, "itemName", "weapon name", weapon.itemName) &&
           reader.Enum(entry, where, "weaponType", "weapon type", weapon.weaponType) &&
           reader.String(entry, where, "spriteID", weapon.spriteID) &&
           reader.Int(entry, where, "pointsToOpen", weapon.pointsToOpen, 0) &&
           reader.Float(entry, where, "cooldown", weapon.cooldown, 0.0f);
}

// Follows the same pattern as ReadWeapon, for an entry without weapon type and cooldown. A new
// field has to be added both to the OnlyMembers list and to the chain of reads.
bool ReadAbility(ContentJson& reader, const Json& entry, const std::string& where, AbilityModel& ability) {
    return reader.IsObject(entry, where) &&
           reader.OnlyMembers(entry, where, {"itemName", "spriteID", "pointsToOpen"}) &&
           reader.Enum(entry, where, "itemName", "ability name", ability.itemName) &&
           reader.String(entry, where, "spriteID", ability.spriteID) &&
           reader.Int(entry, where, "pointsToOpen", ability.pointsToOpen, 0);
}

// Reads {"<listName>": [...]} with one reader per entry.
template <class Model, class ReadEntry>
ContentLoadResult<std::vector<Model>> LoadList(const std::filesystem::path& file, std::string_view listName,
                                               std::string_view what, ReadEntry readEntry) {
    ContentJson reader(file.string());
    std::vector<Model> models;
    std::optional<Json> json = reader.Read(file);
    const Json* list = nullptr;
    if (json && reader.IsObject(*json, "") && reader.OnlyMembers(*json, "", {listName}) &&
        reader.Array(*json, "", listName, list)) {
        // Stops at the first bad entry. While nothing has failed, models[i] comes from entry i of
        // the file, which lets EveryNameOnce report file positions from its own index.
        for (std::size_t i = 0; i < list->size() && !reader.Failed(); ++i) {
            Model model;
            if (readEntry(reader, (*list)[i], ContentJson::Index(listName, i), model)) {
                models.push_back(std::move(model));
            }
        }
    }
    // Completeness is checked only on a fully read list. After a failed entry the list is cut
    // short, and a "missing" report would hide the real cause.
    if (!reader.Failed()) {
        // The element type comes from the model, so the same code checks weapon names or ability
        // names against the right enum.
        std::vector<decltype(Model::itemName)> names;
        for (const Model& model : models) {
            names.push_back(model.itemName);
        }
        // The returned bool can be dropped because a failure is also recorded in the reader, which
        // Result looks at next.
        EveryNameOnce(reader, listName, names, what);
    }
    return Result(reader, std::move(models));
}

// ---- the skin catalogue ------------------------------------------------------------------------

constexpr std::size_t kMostPiecesPerSkin = 6;

// Reads a #RRGGBB text into out. With allowNone an empty text is valid and clears out; without it,
// success means out holds a colour, which ReadPiece and ReadSkin rely on when they dereference it.
bool ReadColour(ContentJson& reader, const Json& object, const std::string& where, std::string_view name,
                std::optional<glm::vec4>& out, bool allowNone) {
    std::string text;
    if (!reader.String(object, where, name, text, allowNone)) {
        return false;
    }
    if (allowNone && text.empty()) {
        out.reset();
        return true;
    }
    // The length is tested first, so a text that isn't exactly a # and six digits long is refused
    // without being parsed. "#FF8000" has 7 characters and goes on to ParseColour, while "#F80"
    // has 4 and ends in the error below.
    const auto colour = text.size() == 7 ? PropertyReader::ParseColour(text) : std::nullopt;
    if (!colour) {
        return reader.Fail(ContentJson::Path(where, name),
                           "\"" + text + "\" is not a colour (#RRGGBB" + (allowNone ? ", or \"\" for none)" : ")"));
    }
    out = colour;
    return true;
}

bool ReadPiece(ContentJson& reader, const Json& entry, const std::string& where, HeroSkinLook::Piece& piece) {
    std::optional<glm::vec4> colour;
    if (!(reader.IsObject(entry, where) && reader.OnlyMembers(entry, where, {"kind", "colour"}) &&
          reader.Enum(entry, where, "kind", "skin piece", piece.kind) &&
          ReadColour(reader, entry, where, "colour", colour, false))) {
        return false;
    }
    // The dereference is valid because ReadColour was called with allowNone false and returned
    // true.
    piece.colour = *colour;
    return true;
}

// Must run after the shirt has been read into look, because the rule below depends on look.shirt.
bool ReadSleeves(ContentJson& reader, const Json& entry, const std::string& where, HeroSkinLook& look) {
    std::string text;
    if (!reader.String(entry, where, "sleeves", text)) {
        return false;
    }
    // The position in this list gives the enum value, so the order has to match the constants of
    // HeroSkinLook::Sleeves.
    static constexpr std::array<std::string_view, 3> kNames = {"None", "Short", "Long"};
    const auto sleeves = ValueIn<HeroSkinLook::Sleeves>(kNames, text);
    if (!sleeves) {
        return reader.Fail(ContentJson::Path(where, "sleeves"), "\"" + text + "\" is not None, Short or Long");
    }
    // "None" passes with or without a shirt. "Short" or "Long" on a skin whose shirt is "" is an
    // error.
    if (*sleeves != HeroSkinLook::Sleeves::None && !look.shirt) {
        return reader.Fail(ContentJson::Path(where, "sleeves"), "sleeves need a shirt");
    }
    look.sleeves = *sleeves;
    return true;
}

// Appends to look.pieces, so it expects a fresh look. An empty list is accepted and means a skin
// without pieces.
bool ReadPieces(ContentJson& reader, const Json& entry, const std::string& where, HeroSkinLook& look) {
    const Json* list = nullptr;
    if (!reader.Array(entry, where, "pieces", list)) {
        return false;
    }
    const std::string listWhere = ContentJson::Path(where, "pieces");
    // The size is checked before any piece is read, so a list of 7 is reported as too long even if
    // one of its entries is also malformed.
    if (list->size() > kMostPiecesPerSkin) {
        return reader.Fail(listWhere, "at most " + std::to_string(kMostPiecesPerSkin) + " pieces");
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        HeroSkinLook::Piece piece;
        if (!ReadPiece(reader, (*list)[i], ContentJson::Index(listWhere, i), piece)) {
            return false;
        }
        // Compares with every piece accepted so far. That is quadratic, but the cap keeps it to at
        // most 15 comparisons for 6 pieces.
        for (const HeroSkinLook::Piece& earlier : look.pieces) {
            if (earlier.kind == piece.kind) {
                return reader.Fail(ContentJson::Path(ContentJson::Index(listWhere, i), "kind"),
                                   "\"" + std::string(ToName(piece.kind)) + "\" is worn twice");
            }
        }
        look.pieces.push_back(piece);
    }
    return true;
}

// The order of the chain matters: shirt comes before sleeves. As with the other entry readers, a
// false return leaves the skin partly filled.
bool ReadSkin(ContentJson& reader, const Json& entry, const std::string& where, HeroSkin& skin) {
    // Pants are mandatory, but ReadColour writes to an optional, so the colour is held here and
    // copied into the look once the chain has succeeded.
    std::optional<glm::vec4> pants;
    HeroSkinLook& look = skin.Look;
    if (!(reader.IsObject(entry, where) &&
          reader.OnlyMembers(entry, where, {"name", "title", "shirt", "sleeves", "pants", "shorts", "pieces"}) &&
          reader.Enum(entry, where, "name", "skin name", skin.Name) &&
          reader.String(entry, where, "title", skin.TitleKey) &&
          ReadColour(reader, entry, where, "shirt", look.shirt, true) && ReadSleeves(reader, entry, where, look) &&
          ReadColour(reader, entry, where, "pants", pants, false) &&
          reader.Bool(entry, where, "shorts", look.shorts) && ReadPieces(reader, entry, where, look))) {
        return false;
    }
    look.pants = *pants;
    // The sprite names are derived from the skin's name instead of being read, so they can't
    // disagree with it in the file.
    skin.HeroSpriteId = HeroSkin::SmallSpriteName(skin.Name);
    skin.HeroBigSpriteId = HeroSkin::BigSpriteName(skin.Name);
    return true;
}

}  // namespace

// Does what LoadList does for the other catalogues, written out because a skin's key is "name" and
// its field is Name. The file's order is kept, since the position of a skin is its slot.
ContentLoadResult<std::vector<HeroSkin>> PlayerDataContent::LoadSkins(const std::filesystem::path& file) {
    ContentJson reader(file.string());
    std::vector<HeroSkin> skins;
    std::optional<Json> json = reader.Read(file);
    const Json* list = nullptr;
    if (json && reader.IsObject(*json, "") && reader.OnlyMembers(*json, "", {"skins"}) &&
        reader.Array(*json, "", "skins", list)) {
        for (std::size_t i = 0; i < list->size() && !reader.Failed(); ++i) {
            HeroSkin skin;
            if (ReadSkin(reader, (*list)[i], ContentJson::Index("skins", i), skin)) {
                skins.push_back(std::move(skin));
            }
        }
    }
    if (!reader.Failed()) {
        std::vector<HeroSkinName> names;
        for (const HeroSkin& skin : skins) {
            names.push_back(skin.Name);
        }
        // Also guards the front() call below: an empty list has already failed as missing a skin
        // by then.
        EveryNameOnce(reader, "skins", names, "skin", "name");
    }
    // A new player owns and wears Basic, which the store keeps in slot 0.
    if (!reader.Failed() && skins.front().Name != HeroSkinName::Basic) {
        reader.Fail("skins[0].name", "the first skin must be Basic: every player owns it in slot 0");
    }
    return Result(reader, std::move(skins));
}

// The generic list rules come first, then the one rule that concerns weapons alone. File order is
// kept because the stored weapon id is an index into this list.
ContentLoadResult<std::vector<WeaponModel>> PlayerDataContent::LoadWeapons(
    const std::filesystem::path& file) {
    auto result = LoadList<WeaponModel>(file, "weapons", "weapon", ReadWeapon);
    // front() is valid because a successful LoadList means every weapon name was found, so the
    // list isn't empty.
    if (result.Ok() && result.value->front().pointsToOpen != 0) {
        // The reader LoadList used is gone by now. A new one for the same path gives this error
        // the same form as the others, without reading the file again.
        ContentJson reader(file.string());
        reader.Fail("weapons[0].pointsToOpen",
                    "the first weapon must be free (0): a new player starts with weapon 0 and must own it");
        return ContentLoadResult<std::vector<WeaponModel>>::Fail(reader.Error());
    }
    return result;
}

ContentLoadResult<std::vector<AbilityModel>> PlayerDataContent::LoadAbilities(
    const std::filesystem::path& file) {
    return LoadList<AbilityModel>(file, "abilities", "ability", ReadAbility);
}

ContentLoadResult<MoneySettings> PlayerDataContent::LoadMoneySettings(const std::filesystem::path& file) {
    ContentJson reader(file.string());
    MoneySettings money;
    // The chain's result is discarded on purpose in this loader and the two below: a failed read
    // leaves its error in the reader, and Result picks that up.
    std::optional<Json> json = reader.Read(file);
    (void)(json && reader.IsObject(*json, "") &&
           reader.OnlyMembers(*json, "", {"CoinsLevelComplete", "CoinsChest"}) &&
           reader.Int(*json, "", "CoinsLevelComplete", money.CoinsLevelComplete, 0) &&
           reader.Int(*json, "", "CoinsChest", money.CoinsChest, 0));
    return Result(reader, money);
}

ContentLoadResult<AbilitySettings> PlayerDataContent::LoadAbilitySettings(const std::filesystem::path& file) {
    ContentJson reader(file.string());
    AbilitySettings settings;
    std::optional<Json> json = reader.Read(file);
    (void)(json && reader.IsObject(*json, "") &&
           reader.OnlyMembers(*json, "", {"SpeedUpKoef", "AbilityCoinsNum"}) &&
           reader.Float(*json, "", "SpeedUpKoef", settings.SpeedUpKoef, 0.0f) &&
           reader.Int(*json, "", "AbilityCoinsNum", settings.AbilityCoinsNum, 0));
    // Zero is refused along with negative values, because as a multiplier it would bring the hero
    // to a standstill.
    if (!reader.Failed() && settings.SpeedUpKoef <= 0.0f) {
        reader.Fail("SpeedUpKoef", "must be above 0 (a speed bonus multiplies the hero's speed by it)");
    }
    return Result(reader, settings);
}

ContentLoadResult<GameSettingsValues> PlayerDataContent::LoadGameSettingsValues(
    const std::filesystem::path& file) {
    ContentJson reader(file.string());
    GameSettingsValues values;
    std::optional<Json> json = reader.Read(file);
    (void)(json && reader.IsObject(*json, "") &&
           reader.OnlyMembers(
               *json, "",
               {"StartLevelNum", "RateUsLevelPopup", "CommonPriceStep", "RarePriceStep", "LegendaryPriceStep",
                "UnlockRareLevel", "UnlockLegendaryLevel", "PrivacyPoliceURL"}) &&
           reader.Int(*json, "", "StartLevelNum", values.StartLevelNum) &&
           reader.Int(*json, "", "RateUsLevelPopup", values.RateUsLevelPopup, 1) &&
           reader.Int(*json, "", "CommonPriceStep", values.CommonPriceStep, 1) &&
           reader.Int(*json, "", "RarePriceStep", values.RarePriceStep, 1) &&
           reader.Int(*json, "", "LegendaryPriceStep", values.LegendaryPriceStep, 1) &&
           reader.Int(*json, "", "UnlockRareLevel", values.UnlockRareLevel, 0) &&
           reader.Int(*json, "", "UnlockLegendaryLevel", values.UnlockLegendaryLevel, 0) &&
           reader.String(*json, "", "PrivacyPoliceURL", values.PrivacyPoliceURL));
    // Equal levels are allowed, so rare and legendary may unlock together. This check and the next
    // run only if nothing has failed yet, which keeps the first error.
    if (!reader.Failed() && values.UnlockLegendaryLevel < values.UnlockRareLevel) {
        reader.Fail("UnlockLegendaryLevel", "must not be below UnlockRareLevel");
    }
    // The settings screen hands it to the system browser: only a plain web address will do.
    if (!reader.Failed() && !engine::AddressOpener::IsWebAddress(values.PrivacyPoliceURL)) {
        reader.Fail("PrivacyPoliceURL", "must be an http:// or https:// address with a host, without blanks or quotes");
    }
    return Result(reader, std::move(values));
}

// Weapons are loaded first and skins last, so with several broken files the error names the
// earliest in this order.
ContentLoadResult<PlayerDataContent> PlayerDataContent::Load(const std::filesystem::path& contentDir) {
    const std::filesystem::path dir = contentDir / "data";
    auto weapons = LoadWeapons(dir / "weapons.json");
    if (!weapons.Ok()) {
        return ContentLoadResult<PlayerDataContent>::Fail(weapons.error);
    }
    auto abilities = LoadAbilities(dir / "abilities.json");
    if (!abilities.Ok()) {
        return ContentLoadResult<PlayerDataContent>::Fail(abilities.error);
    }
    auto money = LoadMoneySettings(dir / "money-settings.json");
    if (!money.Ok()) {
        return ContentLoadResult<PlayerDataContent>::Fail(money.error);
    }
    auto abilitySettings = LoadAbilitySettings(dir / "ability-settings.json");
    if (!abilitySettings.Ok()) {
        return ContentLoadResult<PlayerDataContent>::Fail(abilitySettings.error);
    }
    auto values = LoadGameSettingsValues(dir / "game-settings.json");
    if (!values.Ok()) {
        return ContentLoadResult<PlayerDataContent>::Fail(values.error);
    }
    auto skins = LoadSkins(dir / "skins.json");
    if (!skins.Ok()) {
        return ContentLoadResult<PlayerDataContent>::Fail(skins.error);
    }
    // Nothing is assembled until all six results are good, so a caller can't receive a mix of
    // loaded and default values.
    PlayerDataContent content;
    content.Skins = HeroSkinsSettings(std::move(*skins.value));
    // The lists go in before anyone calls Items(), which builds its pointers into these arrays
    // once and keeps them. Changing the arrays after that call would leave the pointers stale.
    content.Items.weapons = std::move(*weapons.value);
    content.Items.abilities = std::move(*abilities.value);
    content.Money = *money.value;
    content.Abilities = *abilitySettings.value;
    content.Values = std::move(*values.value);
    return {std::move(content), {}};
}

}  // namespace duskveil
