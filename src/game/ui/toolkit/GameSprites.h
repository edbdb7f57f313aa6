#pragma once

#include <memory>
#include <string_view>

namespace engine::ui {
class SpriteAtlas;
}

namespace duskveil {

// The game's own sprite set, drawn by code at start-up into one RGBA atlas, so
// the screens need no image files. Shapes are drawn white or grey wherever a
// screen tints them (panels, buttons, bars, the stick, the radial fill) and in
// their own colours where the colour is the meaning (coin, key, heart, star).
// Edges are anti-aliased from signed distances, so they stay smooth when a
// sprite is drawn a little larger or smaller than its pixel size.
class GameSprites {
  public:
    // 9-slice sprites; their border is the corner radius.
    static constexpr std::string_view Panel = "panel";
    static constexpr std::string_view Button = "button";
    static constexpr std::string_view BarBack = "bar_back";
    static constexpr std::string_view BarFill = "bar_fill";
    // Icons.
    static constexpr std::string_view Coin = "coin";
    static constexpr std::string_view Key = "key";
    static constexpr std::string_view Heart = "heart";
    static constexpr std::string_view Lock = "lock";
    static constexpr std::string_view Arrow = "arrow";
    static constexpr std::string_view Skull = "skull";
    static constexpr std::string_view Star = "star";
    static constexpr std::string_view Video = "video";
    static constexpr std::string_view Spinner = "spinner";
    // Touch stick.
    static constexpr std::string_view StickBase = "stick_base";
    static constexpr std::string_view StickKnob = "stick_knob";
    // A solid disc for radial fills (cooldowns, timers).
    static constexpr std::string_view RadialFill = "radial_fill";
    // The attack button's faces (discs with the weapon kind cut in, so they fill radially too)
    // and the thin ring that pulses round it while an attack is possible.
    static constexpr std::string_view AttackMelee = "attack_melee";
    static constexpr std::string_view AttackFire = "attack_fire";
    static constexpr std::string_view AttackRing = "attack_ring";
    // The tutorial's pointing hand.
    static constexpr std::string_view Hand = "hand";
    // A solid square for plain rectangles.
    static constexpr std::string_view White = "white";

    // Draws every sprite; call once and share the atlas.
    static std::shared_ptr<const engine::ui::SpriteAtlas> Create();
};

}  // namespace duskveil
