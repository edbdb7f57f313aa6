/*
 * Keeps the player's roulette bonuses, one optional ranged weapon and a list of abilities, and
 * mirrors them in the store as text. The constructor loads the stored records, and each changing
 * method ends in SaveToPrefs, so memory and store move together. Offers are computed from what is
 * held: the next step of the ranged line plus the abilities that can still be gained, in random
 * order. When the level just completed is the last of its world, all bonuses are dropped.
 */
#include "game/data/RouletteBonusData.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "game/data/GameSettings.h"
#include "game/data/StoredKeys.h"
#include "game/flow/LevelsPreset.h"

namespace duskveil {

namespace {

// Only to report a second record: the roulette's bonuses are one per player.
int g_liveInstances = 0;

// One step of the ranged line, tying the weapon and level that are granted to the slot kind shown
// for them. The order of the steps in the table below is the order of upgrade.
struct RangeStep {
    HeroWeaponName weapon;
    int level;
    AbilitySlotKind kind;
};

// The ranged line, fixed: pistol, uzi, AK-47.
constexpr std::array<RangeStep, RouletteBonusData::kRangeSteps> kRangeLine = {{
    {HeroWeaponName::R_PISTOL, 1, AbilitySlotKind::Pistol},
    {HeroWeaponName::R_UZI, 2, AbilitySlotKind::Uzi},
    {HeroWeaponName::R_AK47, 3, AbilitySlotKind::Ak47},
}};

// Keeps empty pieces, so n separators give n + 1 parts: "a::b" gives "a", "" and "b", and an empty
// text gives one empty part. The callers count parts to detect malformed records. The views point
// into the given text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// A bonus level as the game writes it: a whole number of 1 or more.
std::optional<int> ParseLevel(std::string_view text) {
    int value = 0;
    // The whole text must be consumed, so "2x" fails because end stops at the x. An empty text, a
    // leading blank or a number too large for int gives an error code, and "0" or "-1" falls to
    // the last test.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1) {
        return std::nullopt;
    }
    return value;
}

// Case is ignored, so a stored name in other capitals still loads. On failure the reason goes to
// why, which must point to a string; on success why is left alone.
template <class E>
std::optional<E> ParseName(std::string_view text, std::string_view what, std::string* why) {
    if (auto value = FromName<E>(text, /*ignoreCase=*/true)) {
        return value;
    }
    *why = "unknown " + std::string(what) + " \"" + std::string(text) + "\"";
    return std::nullopt;
}

// The single place that defines the stored form of a bonus, type:name:level. ParseWeapon and
// ParseAbilities split on the same colons, so a change here must be made there too.
std::string BonusText(std::string_view type, std::string_view name, int level) {
    return std::string(type) + ":" + std::string(name) + ":" + std::to_string(level);
}

}  // namespace

// Keeps a reference to the store, which must outlive this object. A second instance is reported
// but still built, and it would write the same keys as the first.
RouletteBonusData::RouletteBonusData(DataLoadSave& store, std::function<int()> currentLevel)
    : _store(store), _currentLevel(std::move(currentLevel)) {
    if (++g_liveInstances > 1) {
        engine::log::Error("Can't be more than one instance of RouletteBonusData");
    }
    LoadFromPrefs();
}

RouletteBonusData::~RouletteBonusData() {
    --g_liveInstances;
}

// ---- changes --------------------------------------------------------------------------------

void RouletteBonusData::AddAbility(const RouletteAbilityBonus& bonus) {
    auto same = std::find_if(AbilityBonusList.begin(), AbilityBonusList.end(),
                             [&](const RouletteAbilityBonus& held) { return held.AbilityType == bonus.AbilityType; });
    // If the kind is already held, the new bonus's own level is ignored and the held one rises by
    // 1: held at 2, it becomes 3. This also keeps the list at one entry per kind, as
    // ParseAbilities demands.
    if (same != AbilityBonusList.end()) {
        same->Level += 1;
    } else {
        AbilityBonusList.push_back(bonus.Copy());
    }
    SaveToPrefs();
}

// Replaces any held weapon; an empty optional takes the weapon away and removes its stored key.
void RouletteBonusData::SetWeapon(std::optional<RouletteWeaponBonus> bonus) {
    WeaponBonus = bonus;
    SaveToPrefs();
}

// With both records empty, SaveToPrefs deletes both keys, so the bonuses don't return at the next
// start.
void RouletteBonusData::ResetAbilities() {
    AbilityBonusList.clear();
    WeaponBonus.reset();
    SaveToPrefs();
}

// Takes the level list from the current game settings. Without one the bonuses are kept, since the
// end of a world can't be told.
void RouletteBonusData::CheckEndBiomeAndResetAbilities() {
    const GameSettings* settings = GameSettings::Current();
    if (settings == nullptr || settings->LevelsPreset == nullptr) {
        engine::log::Warning("Roulette bonuses: no level list, so the end of a world is not seen");
        return;
    }
    CheckEndBiomeAndResetAbilities(*settings->LevelsPreset);
}

// The completed level's number is the 0-based index of the level after it.
void RouletteBonusData::CheckEndBiomeAndResetAbilities(const LevelsPreset& levels) {
    // If the first world has five levels, completing level 5 looks up index 5, the sixth level.
    // Its index within its world is 0, so a new world begins and the bonuses go. If there is no
    // next level, they stay. Without a level callback, 1 is used.
    const std::optional<LevelInfo> next = levels.GetLevelInfo(_currentLevel ? _currentLevel() : 1);
    if (next && next->levelIndexInBiom == 0) {
        ResetAbilities();
    }
}

// ---- offers ---------------------------------------------------------------------------------

std::optional<RouletteWeaponBonus> RouletteBonusData::GetRandomAvailableRangeBonus() const {
    // Nothing here is random: the line is climbed one step at a time, and a player without a
    // weapon is offered the pistol at level 1.
    if (!WeaponBonus) {
        return RouletteWeaponBonus{kRangeLine[0].weapon, kRangeLine[0].level, RouletteBonusType::RANGE_WEAPON};
    }
    if (WeaponBonus->Type != RouletteBonusType::RANGE_WEAPON) {
        return std::nullopt;
    }
    // The bound leaves out the last step, so kRangeLine[i + 1] is always valid. Holding the uzi
    // matches at i = 1 and gives the AK-47 at level 3; holding the AK-47 matches nothing and ends
    // in no offer.
    for (std::size_t i = 0; i + 1 < kRangeLine.size(); ++i) {
        if (kRangeLine[i].weapon == WeaponBonus->WeaponName) {
            const RangeStep& next = kRangeLine[i + 1];
            return RouletteWeaponBonus{next.weapon, next.level, RouletteBonusType::RANGE_WEAPON};
        }
    }
    return std::nullopt;
}

// Gives two or three different kinds. The pool has up to four: one ranged step if available,
// coins, speed and stealth.
std::vector<AbilitySlotKind> RouletteBonusData::GetRandomAvailableNewBonuses(engine::Random& random) const {
    std::vector<AbilitySlotKind> candidates;
    if (const auto range = GetRandomAvailableRangeBonus()) {
        // Translates the offered weapon into its slot kind through the same table.
        for (const RangeStep& step : kRangeLine) {
            if (step.weapon == range->WeaponName) {
                candidates.push_back(step.kind);
            }
        }
    }
    candidates.insert(candidates.end(), {AbilitySlotKind::Coins, AbilitySlotKind::Speed, AbilitySlotKind::Stealth});
    // Stealth is offered once, while coins and speed stay in the pool when held, because taking
    // them again raises their level.
    for (const RouletteAbilityBonus& held : AbilityBonusList) {
        if (held.AbilityType != RouletteAbilityBonusType::STEALTH) {
            continue;
        }
        if (auto stealth = std::find(candidates.begin(), candidates.end(), AbilitySlotKind::Stealth);
            stealth != candidates.end()) {
            candidates.erase(stealth);
        }
    }
    // Each candidate gets its own random key; sorting by key shuffles them uniformly.
    std::vector<std::pair<float, AbilitySlotKind>> keyed;
    // Draws one number per candidate, so the amount taken from the generator varies between two
    // and four with what is held.
    for (AbilitySlotKind kind : candidates) {
        keyed.emplace_back(random.Value(), kind);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<AbilitySlotKind> offer;
    // With four candidates the one with the highest key is left out. With the AK-47 and stealth
    // both held, just coins and speed remain and the offer has two entries.
    for (std::size_t i = 0; i < keyed.size() && offer.size() < 3; ++i) {
        offer.push_back(keyed[i].second);
    }
    return offer;
}

// ---- the store ------------------------------------------------------------------------------

std::string RouletteBonusData::WeaponText(const RouletteWeaponBonus& bonus) {
    return BonusText(ToName(bonus.Type), ToName(bonus.WeaponName), bonus.Level);
}

// Joins the entries with ";" and puts none at the end, because Split would turn a trailing one
// into an empty entry that fails to parse.
std::string RouletteBonusData::AbilitiesText(const std::vector<RouletteAbilityBonus>& list) {
    std::string text;
    for (const RouletteAbilityBonus& bonus : list) {
        if (!text.empty()) {
            text += ";";
        }
        text += BonusText(ToName(bonus.Type), ToName(bonus.AbilityType), bonus.Level);
    }
    return text;
}

std::optional<RouletteWeaponBonus> RouletteBonusData::ParseWeapon(const std::string& text, std::string* why) {
    const std::vector<std::string_view> parts = Split(text, ':');
    if (parts.size() != 3) {
        *why = "expected type:weapon:level";
        return std::nullopt;
    }
    const auto type = ParseName<RouletteBonusType>(parts[0], "bonus type", why);
    // Each step runs only if the one before succeeded, so why keeps the reason of the first
    // failure. An empty level at the end covers all three cases.
    const auto weapon = type ? ParseName<HeroWeaponName>(parts[1], "weapon", why) : std::nullopt;
    const auto level = weapon ? ParseLevel(parts[2]) : std::nullopt;
    if (weapon && !level) {
        *why = "level \"" + std::string(parts[2]) + "\" is not a whole number of 1 or more";
    }
    if (!level) {
        return std::nullopt;
    }
    return RouletteWeaponBonus{*weapon, *level, *type};
}

// All or nothing: one bad entry rejects the whole list. An empty text is rejected too, as it
// splits into one entry with a single part, which is why SaveToPrefs deletes the key of an empty
// list instead of storing "".
std::optional<std::vector<RouletteAbilityBonus>> RouletteBonusData::ParseAbilities(const std::string& text,
                                                                                   std::string* why) {
    std::vector<RouletteAbilityBonus> list;
    for (std::string_view entry : Split(text, ';')) {
        const std::vector<std::string_view> parts = Split(entry, ':');
        if (parts.size() != 3) {
            *why = "entry \"" + std::string(entry) + "\": expected type:ability:level";
            return std::nullopt;
        }
        // The type must be a bonus type, but an entry of this list is an ability whatever it says.
        const auto type = ParseName<RouletteBonusType>(parts[0], "bonus type", why);
        const auto ability = type ? ParseName<RouletteAbilityBonusType>(parts[1], "ability", why) : std::nullopt;
        const auto level = ability ? ParseLevel(parts[2]) : std::nullopt;
        if (ability && !level) {
            *why = "level \"" + std::string(parts[2]) + "\" is not a whole number of 1 or more";
        }
        if (!level) {
            return std::nullopt;
        }
        // Refuses a repeated kind, since AddAbility raises just the first match it finds and
        // relies on there being one entry per kind.
        const bool twice = std::any_of(list.begin(), list.end(),
                                       [&](const RouletteAbilityBonus& held) { return held.AbilityType == *ability; });
        if (twice) {
            *why = "ability \"" + std::string(ToName(*ability)) + "\" is listed twice";
            return std::nullopt;
        }
        list.push_back({RouletteBonusType::ABILITY, *level, *ability});
    }
    return list;
}

// Writes the full state each time. A record that is now empty has its key deleted, or the old
// bonus would come back on the next load.
void RouletteBonusData::SaveToPrefs() {
    bool anyWritten = false;
    if (WeaponBonus) {
        _store.Store().SetString(StoredKeys::RouletteBonusWeapon, WeaponText(*WeaponBonus));
        anyWritten = true;
    } else {
        _store.Store().DeleteKey(StoredKeys::RouletteBonusWeapon);
    }
    if (!AbilityBonusList.empty()) {
        _store.Store().SetString(StoredKeys::RouletteBonusAbilities, AbilitiesText(AbilityBonusList));
        anyWritten = true;
    } else {
        _store.Store().DeleteKey(StoredKeys::RouletteBonusAbilities);
    }
    // The level number is stored along with a held bonus. When nothing is held, that key is left
    // as it was.
    if (anyWritten) {
        _store.Store().SetInt(StoredKeys::RouletteLastLevelChoosed, _currentLevel ? _currentLevel() : 1);
    }
    // One flush for the three keys: they change together.
    _store.Store().Flush();
}

// The two records are read independently, so a broken weapon text doesn't cost the player the
// abilities, or the reverse. Nothing is written back here: an unreadable text stays in the store
// until the next SaveToPrefs replaces or deletes it.
void RouletteBonusData::LoadFromPrefs() {
    WeaponBonus.reset();
    AbilityBonusList.clear();
    std::string why;
    if (_store.HasKey(StoredKeys::RouletteBonusWeapon)) {
        const std::string text = _store.GetString(StoredKeys::RouletteBonusWeapon);
        WeaponBonus = ParseWeapon(text, &why);
        if (!WeaponBonus) {
            engine::log::Error("Cant load weapon from prefs: " + why + " in \"" + text + "\"; no weapon bonus");
        }
    }
    if (_store.HasKey(StoredKeys::RouletteBonusAbilities)) {
        const std::string text = _store.GetString(StoredKeys::RouletteBonusAbilities);
        if (auto list = ParseAbilities(text, &why)) {
            AbilityBonusList = std::move(*list);
        } else {
            engine::log::Error("Cant load abilities from prefs: " + why + " in \"" + text + "\"; no ability bonuses");
        }
    }
}

}  // namespace duskveil
