#pragma once

namespace duskveil {

enum class HeroAbtilityType : int { TO_BOX = 0 };

}  // namespace duskveil
