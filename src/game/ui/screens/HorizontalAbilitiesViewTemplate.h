#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace duskveil {

class ToolkitBuilder;

// The ability roulette's templates at the reference size 828 x 1792: the screen (the level dimmed,
// the title up top, the row of reels, Play and "spin again" below), one reel, and one symbol of a
// reel's strip.
struct HorizontalAbilitiesViewTemplate {
    static constexpr std::string_view ViewPath = "UI/HorizontalAbilitiesView/HorizontalAbilitiesView";
    static constexpr std::string_view SlotPath = "UI/HorizontalAbilitiesView/AbilitySlot";
    static constexpr std::string_view SymbolPath = "UI/HorizontalAbilitiesView/SlotSymbol";
    // The bot and the tests find the buttons by these names; reel k is "RouletteSlot<k>" and its
    // title "RouletteSlot<k>Title".
    static constexpr std::string_view PlayButtonName = "RoulettePlayButton";
    static constexpr std::string_view RerollButtonName = "RouletteRerollButton";
    static constexpr std::string_view SlotNamePrefix = "RouletteSlot";

    static void Register(engine::World& world, const ToolkitBuilder& builder);
};

}  // namespace duskveil
