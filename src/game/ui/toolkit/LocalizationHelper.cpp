/*
 * Gathers labels with their text keys while a view is built, then fills them in one pass at start.
 * Localize adds to the list of the helper on the label's own object, and Start reads it. A label
 * added after that pass is not filled by it.
 */
#include "game/ui/toolkit/LocalizationHelper.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/Injector.h"
#include "game/frame/A.h"
#include "game/services/LanguageId.h"
#include "game/services/TextLoader.h"

namespace duskveil {

void LocalizationHelper::Inject(engine::ecs::Injector& injector) {
    _textLoader = injector.Resolve<TextLoader>();
}

// Without a global injector, a loader set by an earlier Inject call stays in use. With no loader
// at all, the labels keep their text.
void LocalizationHelper::Start() {
    if (engine::ecs::Injector* injector = engine::ecs::Injector::Global()) {
        Inject(*injector);
    }
    const TextLoader* texts = _textLoader.Get();
    if (texts == nullptr) {
        A::Warning("[LocalizationHelper] " + gameObject().name() + ": no TextLoader to take texts from");
        return;
    }
    const bool rightToLeft = IsRightToLeft(texts->Language());
    for (const LocalizationItem& item : items) {
        if (engine::ui::Label* label = item.label.Get()) {
            label->SetText(texts->Get(item.key));
            // Mirroring works from the present alignment, so list a label once: a second entry
            // would turn Left to Right and back.
            if (rightToLeft) {
                label->SetAlignment(Mirrored(label->alignment()));
            }
        }
    }
}

engine::ui::TextAlignment LocalizationHelper::Mirrored(engine::ui::TextAlignment alignment) {
    switch (alignment) {
        case engine::ui::TextAlignment::Left:
            return engine::ui::TextAlignment::Right;
        case engine::ui::TextAlignment::Right:
            return engine::ui::TextAlignment::Left;
        case engine::ui::TextAlignment::Center:
            break;
    }
    return alignment;
}

LocalizationHelper& LocalizationHelper::Localize(engine::ui::Label& label, std::string key) {
    auto* helper = label.gameObject().GetComponent<LocalizationHelper>();
    if (helper == nullptr) {
        helper = &label.gameObject().AddComponent<LocalizationHelper>();
    }
    helper->items.push_back({std::move(key), &label});
    return *helper;
}

}  // namespace duskveil
