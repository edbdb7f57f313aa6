#pragma once

#include <string_view>

namespace duskveil {

// The look of the hero's visual projectile.
enum class ProjectileType : int {
    AK47 = 0,
    UZI = 1,
    PISTOL = 2,
};

// Template name under "Bullets/"; empty for a value with no projectile.
constexpr std::string_view ProjectileResourceName(ProjectileType type) {
    switch (type) {
        case ProjectileType::AK47:
            return "AkBullet";
        case ProjectileType::UZI:
            return "UziBullet";
        case ProjectileType::PISTOL:
            return "PistolBullet";
    }
    return {};
}

}  // namespace duskveil
