#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace duskveil {

// The game's analytics events. The constant's name is the event name sent, so names are
// external keys; 10 is unused on purpose.
enum class TrackId {
    GameStarted = 0,
    LevelFailed = 1,
    LevelCompleted = 2,
    LevelBegins = 3,
    CoinsShop = 4,
    ShopGoback = 5,
    FreeBonus = 6,
    RvBonus = 7,
    RvShop = 8,
    RvLevelSkip = 9,
    RewardShow = 11,
    AppTracking = 12,
};

inline constexpr std::array<std::pair<TrackId, std::string_view>, 12> kTrackIdNames = {{
    {TrackId::GameStarted, "GameStarted"},
    {TrackId::LevelFailed, "LevelFailed"},
    {TrackId::LevelCompleted, "LevelCompleted"},
    {TrackId::LevelBegins, "LevelBegins"},
    {TrackId::CoinsShop, "CoinsShop"},
    {TrackId::ShopGoback, "ShopGoback"},
    {TrackId::FreeBonus, "FreeBonus"},
    {TrackId::RvBonus, "RvBonus"},
    {TrackId::RvShop, "RvShop"},
    {TrackId::RvLevelSkip, "RvLevelSkip"},
    {TrackId::RewardShow, "RewardShow"},
    {TrackId::AppTracking, "AppTracking"},
}};

// "" for a value outside the enum.
constexpr std::string_view ToName(TrackId id) {
    for (const auto& [value, name] : kTrackIdNames) {
        if (value == id) {
            return name;
        }
    }
    return {};
}

constexpr std::optional<TrackId> TrackIdFromName(std::string_view name) {
    for (const auto& [value, text] : kTrackIdNames) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace duskveil
