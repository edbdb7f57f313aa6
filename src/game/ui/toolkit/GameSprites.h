#pragma once

#include <memory>
#include <string_view>

namespace engine::ui {
class SpriteAtlas;
}

namespace duskveil {

class HeroSkinsSettings;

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
    // A soft round glow and a burst of rays, white, for what a screen celebrates (a reward).
    static constexpr std::string_view Glow = "glow";
    static constexpr std::string_view Rays = "rays";
    // A solid square for plain rectangles.
    static constexpr std::string_view White = "white";
    // Lobby and level start: the options gear, the shop bag, the hint hand, the attention badge
    // on the shop button, and the HUD's restart arrow.
    static constexpr std::string_view Gear = "gear";
    static constexpr std::string_view ShopBag = "shop_bag";
    static constexpr std::string_view Hand = "hand";
    static constexpr std::string_view Attention = "attention";
    static constexpr std::string_view Restart = "restart";
    // World pictures of the level-start strip, named by the level list's spriteName.
    static constexpr std::string_view BiomWarehouse = "BiomWarehouse";
    // The house video's picture: a crate and a vision cone (apex at the left, opening right).
    static constexpr std::string_view Crate = "crate";
    static constexpr std::string_view Cone = "cone";

    // The shop: an item's cell (9-slice), the cell of an item not open yet, the frame round the
    // selected one, the tick on the one in use, and a white-to-clear vertical fade for tints.
    static constexpr std::string_view ShopCell = "shop_cell";
    static constexpr std::string_view ShopCellLocked = "shop_cell_locked";
    static constexpr std::string_view SelectFrame = "select_frame";
    static constexpr std::string_view Check = "check";
    static constexpr std::string_view Gradient = "gradient";
    // Further sprites are painted from other owners' names: the world pictures
    // (world_pictures), the weapons and their grey twins (weapon_icons::SpriteName) and, when a
    // skin catalogue is given, each skin's icon and big picture (HeroSkin::HeroSpriteId,
    // HeroBigSpriteId).

    // When the pictures are painted: all before Create returns, or on workers while the game
    // goes on starting (the running game): first what the first screens show, then the shop's
    // pictures (the skins' portraits, the weapons' icons). The atlas takes them in as they are
    // ready, or waits for one when it is first drawn (SpriteAtlas::TakePaintedPixels), and once
    // whole keeps its pixels only on the GPU. The pixels come out the same either way.
    enum class Painting { AtOnce, OnWorkers };

    // Draws every sprite; call once and share the atlas.
    static std::shared_ptr<const engine::ui::SpriteAtlas> Create(const HeroSkinsSettings* skins = nullptr,
                                                                 Painting painting = Painting::AtOnce);
};

}  // namespace duskveil
