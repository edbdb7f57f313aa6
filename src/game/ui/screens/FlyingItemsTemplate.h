#pragma once

#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace duskveil {

class ToolkitBuilder;

// The flying coins and keys: one template per item (a coin or key sprite with its flight
// tuning) and the two scene panels they cross, which the start scene holds under the UI root
// as "FlyingCoinsView" and "FlyingKeyView", drawn over every screen.
struct FlyingItemsTemplate {
    static constexpr std::string_view CoinPath = "UI/FlyingCoinsView/FlyingCoin";
    static constexpr std::string_view KeyPath = "UI/FlyingKeyView/FlyingKey";
    static constexpr std::string_view CoinsPanelPath = "UI/FlyingCoinsView/FlyingCoinsView";
    static constexpr std::string_view KeysPanelPath = "UI/FlyingKeyView/FlyingKeyView";
    static constexpr int kCoinsInAdvance = 40;
    static constexpr int kKeysInAdvance = 6;
    static constexpr int kDepth = 40;

    static void Register(engine::World& world, const ToolkitBuilder& builder);
    // Puts the two panels under the UI root.
    static void BuildSceneObjects(engine::GameObject& uiRoot);
};

}  // namespace duskveil
