/*
 * Defines numbered text constants and converts between a constant and its name. Both directions
 * search kTextIds, a table kept by hand beside the enum, and treat None separately because it has
 * no row. For each constant, TextIdFromName(TextIdName(id)) gives back the same id. A new constant
 * needs an enum value, a row and a larger array size.
 */
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace duskveil {

// Texts that code asks for by constant; the constant's name is the key in the text table.
// The values are fixed (there is no 26). Texts that only views ask for are table rows
// without a constant.
enum class TextId : int {
    None = 0,
    Title = 1,
    Level = 2,
    LevelShort = 3,
    Claim = 4,
    NextLevel = 5,
    NoThanks = 6,
    DragToMove = 7,
    Weapon = 8,
    Add = 9,
    Continue = 10,
    Completed = 11,
    Reward = 12,
    ChooseAbility = 13,
    AbilityUZI = 14,
    AbilityAK47 = 15,
    AbilitySpeed = 16,
    AbilityPistol = 17,
    AbilityCoins = 18,
    AbilityStealth = 19,
    Stealth = 20,
    Go = 21,
    Fail = 22,
    SkipLevel = 23,
    BonusLevel = 24,
    PrivacyPolicy = 25,
    // From here on a value is two more than its row index in kTextIds, where earlier ones are one
    // more: PrivacyPolicy is 25 in row 24, NotEnoughKeys 27 in row 25. This is why the lookups
    // compare ids and do not index by value.
    NotEnoughKeys = 27,
    SaveHim = 28,
    LetHimAlone = 29,
    RateUsTitle = 30,
    RateUsDesc = 31,
    MaybeLater = 32,
    Rate = 33,
    NewSkin = 34,
    WorldCompleted = 35,
    UnlockRandom = 36,
    Basic = 37,
    Rare = 38,
    Legendary = 39,
    LockedDesc = 40,
    NotAllHostagesSaved = 41,
    AllHostagesSaved = 42,
    GetYourReward = 43,
    LoseReward = 44,
    AdNotReadyYet = 45,
};

// If the array is declared larger than its list of rows, the spare rows become None with an empty
// name, and TextIdFromName("") would then find None.
struct TextIdEntry {
    TextId id;
    std::string_view name;
};

// Every constant except None (which names no text), in declaration order.
inline constexpr std::array<TextIdEntry, 44> kTextIds = {{
    {TextId::Title, "Title"},
    {TextId::Level, "Level"},
    {TextId::LevelShort, "LevelShort"},
    {TextId::Claim, "Claim"},
    {TextId::NextLevel, "NextLevel"},
    {TextId::NoThanks, "NoThanks"},
    {TextId::DragToMove, "DragToMove"},
    {TextId::Weapon, "Weapon"},
    {TextId::Add, "Add"},
    {TextId::Continue, "Continue"},
    {TextId::Completed, "Completed"},
    {TextId::Reward, "Reward"},
    {TextId::ChooseAbility, "ChooseAbility"},
    {TextId::AbilityUZI, "AbilityUZI"},
    {TextId::AbilityAK47, "AbilityAK47"},
    {TextId::AbilitySpeed, "AbilitySpeed"},
    {TextId::AbilityPistol, "AbilityPistol"},
    {TextId::AbilityCoins, "AbilityCoins"},
    {TextId::AbilityStealth, "AbilityStealth"},
    {TextId::Stealth, "Stealth"},
    {TextId::Go, "Go"},
    {TextId::Fail, "Fail"},
    {TextId::SkipLevel, "SkipLevel"},
    {TextId::BonusLevel, "BonusLevel"},
    {TextId::PrivacyPolicy, "PrivacyPolicy"},
    {TextId::NotEnoughKeys, "NotEnoughKeys"},
    {TextId::SaveHim, "SaveHim"},
    {TextId::LetHimAlone, "LetHimAlone"},
    {TextId::RateUsTitle, "RateUsTitle"},
    {TextId::RateUsDesc, "RateUsDesc"},
    {TextId::MaybeLater, "MaybeLater"},
    {TextId::Rate, "Rate"},
    {TextId::NewSkin, "NewSkin"},
    {TextId::WorldCompleted, "WorldCompleted"},
    {TextId::UnlockRandom, "UnlockRandom"},
    {TextId::Basic, "Basic"},
    {TextId::Rare, "Rare"},
    {TextId::Legendary, "Legendary"},
    {TextId::LockedDesc, "LockedDesc"},
    {TextId::NotAllHostagesSaved, "NotAllHostagesSaved"},
    {TextId::AllHostagesSaved, "AllHostagesSaved"},
    {TextId::GetYourReward, "GetYourReward"},
    {TextId::LoseReward, "LoseReward"},
    {TextId::AdNotReadyYet, "AdNotReadyYet"},
}};

// "None" for None, "" for a value outside the enum.
inline constexpr std::string_view TextIdName(TextId id) {
    if (id == TextId::None) {
        return "None";
    }
    for (const TextIdEntry& entry : kTextIds) {
        if (entry.id == id) {
            return entry.name;
        }
    }
    // Reached for a number without a constant, such as 26 cast to TextId.
    return {};
}

// Exact, case-sensitive match of a constant name.
inline constexpr std::optional<TextId> TextIdFromName(std::string_view name) {
    // Gives a filled optional holding None, which callers can tell apart from the nullopt of an
    // unknown name.
    if (name == "None") {
        return TextId::None;
    }
    for (const TextIdEntry& entry : kTextIds) {
        if (entry.name == name) {
            return entry.id;
        }
    }
    // Both "title" and "" end here, since no row has either spelling.
    return std::nullopt;
}

}  // namespace duskveil
