#pragma once

#include <memory>

namespace engine {
class World;
namespace ui {
class SpriteAtlas;
}
}  // namespace engine

namespace duskveil {

// Resource paths of the hero's projectiles and the enemies' bullet.
inline constexpr const char* kAkBulletPath = "Bullets/AkBullet";
inline constexpr const char* kUziBulletPath = "Bullets/UziBullet";
inline constexpr const char* kPistolBulletPath = "Bullets/PistolBullet";
inline constexpr const char* kEnemyBulletPath = "Bullets/EnemyBullets/Bullet";

// Registers the projectile and bullet templates and the touch stick's view template. The stick
// draws its base and knob from `sprites` (the game's sprite set); without it the stick works
// but is not seen (tests of the movement alone).
void RegisterHeroTemplates(engine::World& world,
                           std::shared_ptr<const engine::ui::SpriteAtlas> sprites = nullptr);

}  // namespace duskveil
