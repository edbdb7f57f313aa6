#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/toolkit/LocalizationItem.h"

namespace engine::ecs {
class Injector;
}

namespace duskveil {

class TextLoader;

// Fills a view's fixed labels ("Claim", "No thanks") from the text table when
// the view starts. Texts are set once: a later language change shows when the
// view is built again, like every other text of the game.
class LocalizationHelper : public engine::Component {
  public:
    std::vector<LocalizationItem> items;

    void Inject(engine::ecs::Injector& injector);

  protected:
    void Start() override;
    bool WantsUpdates() const override { return false; }

  private:
    engine::Ref<TextLoader> _textLoader;
};

}  // namespace duskveil
