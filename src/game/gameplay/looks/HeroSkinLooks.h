#pragma once

#include <string>
#include <string_view>

#include "game/data/HeroSkinLook.h"
#include "game/data/HeroSkinName.h"
#include "game/gameplay/looks/FigureBuilder.h"

namespace engine {
class GameObject;
}

namespace duskveil {

class HeroSkinsSettings;

namespace looks {

// The name of a skin's part groups: "HeroSkin_<skin>" under each of the figure's pivots.
std::string HeroSkinGroupName(HeroSkinName skin);

// Builds every skin of the catalogue on a hero figure (standing or knocked down: the same pivots).
// Each skin's clothes and pieces sit in a group per pivot they follow (torso, head, arms, legs),
// so they move with the pose; every group carries a MainHeroSkinElement of its skin, for the
// figure's HeroSkinable to show one skin at a time. All groups start hidden.
void AddHeroSkins(engine::GameObject& model, const Proportions& p, const HeroSkinsSettings& skins);

// One skin's groups; `name` as above.
void AddHeroSkin(engine::GameObject& model, const Proportions& p, HeroSkinName name, const HeroSkinLook& look);

}  // namespace looks
}  // namespace duskveil
