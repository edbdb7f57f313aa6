#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/ui/toolkit/UIElement.h"

namespace duskveil {

// The level label of the level-start screen; the screen decides its wording
// (the localised word and the number in amber).
class LevelNumberView : public UIElement {
  public:
    engine::Ref<engine::ui::Label> lblLevel;

    void SetText(std::string text) {
        if (engine::ui::Label* label = lblLevel.Get()) {
            label->SetText(std::move(text));
        }
    }
};

}  // namespace duskveil
