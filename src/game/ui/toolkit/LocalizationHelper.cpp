#include "game/ui/toolkit/LocalizationHelper.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/Injector.h"
#include "game/frame/A.h"
#include "game/services/TextLoader.h"

namespace duskveil {

void LocalizationHelper::Inject(engine::ecs::Injector& injector) {
    _textLoader = injector.Resolve<TextLoader>();
}

void LocalizationHelper::Start() {
    if (engine::ecs::Injector* injector = engine::ecs::Injector::Global()) {
        Inject(*injector);
    }
    const TextLoader* texts = _textLoader.Get();
    if (texts == nullptr) {
        A::Warning("[LocalizationHelper] " + gameObject().name() + ": no TextLoader to take texts from");
        return;
    }
    for (const LocalizationItem& item : items) {
        if (engine::ui::Label* label = item.label.Get()) {
            label->SetText(texts->Get(item.key));
        }
    }
}

}  // namespace duskveil
