#pragma once

#include <string>

#include "engine/core/Component.h"

namespace duskveil {

// A part of the hero shown only in one skin; the skin by its catalogue name.
class MainHeroSkinElement : public engine::Component {
  public:
    MainHeroSkinElement() = default;
    explicit MainHeroSkinElement(std::string skin) : IncludeIn(std::move(skin)) {}

    std::string IncludeIn;

  protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace duskveil
