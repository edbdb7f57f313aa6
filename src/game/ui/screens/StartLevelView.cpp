/*
 * Writes the level label, fetching the text service on first use if it hasn't been injected yet,
 * and sets the bars' rest offsets on waking.
 */
#include "game/ui/screens/StartLevelView.h"

#include "engine/ecs/Injector.h"
#include "game/frame/A.h"
#include "game/services/TextId.h"
#include "game/services/TextLoader.h"
#include "game/ui/toolkit/LevelNumberView.h"

namespace duskveil {

void StartLevelView::Awake() {
    ScreenView::Awake();
    topRestOffset = kTopRestOffset;
    bottomRestOffset = kBottomRestOffset;
}

void StartLevelView::Inject(engine::ecs::Injector& injector) {
    ScreenView::Inject(injector);
    _textLoader = injector.Resolve<TextLoader>();
    _isInitialized = true;
}

// Falls back on the global injector; with none the flag stays false, so the next SetLevel tries
// again.
void StartLevelView::Initialize() {
    if (_isInitialized) {
        return;
    }
    if (engine::ecs::Injector* injector = engine::ecs::Injector::Global()) {
        Inject(*injector);
    }
}

std::string StartLevelView::LevelText(const std::string& word, int level) const {
    return A::Message(levelFormat, word, level);
}

void StartLevelView::SetLevel(int aLevel) {
    Initialize();
    const TextLoader* texts = _textLoader.Get();
    // Without the text service level 7 still shows, as %Level% and an amber 7.
    const std::string word = texts != nullptr ? texts->Get(TextId::Level) : "%Level%";
    if (LevelNumberView* label = levelNumberView.Get()) {
        label->SetText(LevelText(word, aLevel));
    }
}

}  // namespace duskveil
