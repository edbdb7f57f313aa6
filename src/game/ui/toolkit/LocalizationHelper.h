#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextAlignment.h"
#include "game/ui/toolkit/LocalizationItem.h"

namespace engine::ecs {
class Injector;
}

namespace duskveil {

class TextLoader;

// Fills a view's fixed labels ("Claim", "No thanks") from the text table when
// the view starts. Texts are set once: a later language change shows when the
// view is built again, like every other text of the game. In a language written
// from right to left, labels aligned to one side are aligned to the other.
//
// A screen's template gives each fixed label its key as it builds it:
//
//   LocalizationHelper::Localize(builder.Label(bar, "Title", "", 64, {600, 90}), "NoThanks");
//
// (ToolkitBuilder::LocalizedLabel does both in one call.) A key without a row, or
// with an empty cell in the language, shows as "%key%".
class LocalizationHelper : public engine::Component {
  public:
    std::vector<LocalizationItem> items;

    void Inject(engine::ecs::Injector& injector);

    // Adds the label under `key` to the helper on the label's own object (made when missing).
    static LocalizationHelper& Localize(engine::ui::Label& label, std::string key);
    static engine::ui::TextAlignment Mirrored(engine::ui::TextAlignment alignment);

  protected:
    void Start() override;
    bool WantsUpdates() const override { return false; }

  private:
    engine::Ref<TextLoader> _textLoader;
};

}  // namespace duskveil
