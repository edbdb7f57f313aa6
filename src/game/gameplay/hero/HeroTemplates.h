#pragma once

namespace engine {
class World;
}

namespace duskveil {

// Resource paths of the hero's projectiles and the enemies' bullet.
inline constexpr const char* kAkBulletPath = "Bullets/AkBullet";
inline constexpr const char* kUziBulletPath = "Bullets/UziBullet";
inline constexpr const char* kPistolBulletPath = "Bullets/PistolBullet";
inline constexpr const char* kEnemyBulletPath = "Bullets/EnemyBullets/Bullet";
// The cardboard box the hide-in-box ability shows.
inline constexpr const char* kHideBoxPath = "Hero/HideBox";

// Registers the projectile and bullet templates and the hide-in-box box.
void RegisterHeroTemplates(engine::World& world);

}  // namespace duskveil
