/*
 * Switches the TextLoader's language by index and stores the language's name in the game data. The
 * loader is resolved from the global injector on first use, so the command can be built before the
 * injector exists.
 */
#include "game/services/console/LanguageCommand.h"

#include <string>

#include "engine/ecs/Injector.h"
#include "game/data/GameData.h"
#include "game/data/StoredKeys.h"
#include "game/frame/A.h"
#include "game/services/LanguageId.h"
#include "game/services/TextLoader.h"

namespace duskveil {

void LanguageCommand::Inject() {
    if (_injected) {
        return;
    }
    // The flag is set only once an injector was found; a call made too early tries again next
    // time.
    if (engine::ecs::Injector* injector = engine::ecs::Injector::Global()) {
        _textLoader = injector->Resolve<TextLoader>();
        _injected = true;
    }
}

void LanguageCommand::Execute() {
    Inject();
    const auto names = LanguageIdNames();
    const int count = static_cast<int>(names.size());
    // With 3 names, indexes 0 to 2 pass, while 3 and -1 are refused.
    if (languageId < 0 || languageId >= count) {
        A::Warning("Incorrect language index {0} ({1}).", languageId, count);
        return;
    }
    TextLoader* texts = _textLoader.Get();
    if (texts == nullptr) {
        A::Warning("[LanguageCommand] No TextLoader to switch.");
        return;
    }
    texts->SetLanguage(static_cast<LanguageId>(languageId));
    const std::string name(LanguageIdName(texts->Language()));
    // Without game data the switch still holds for this run but is not stored.
    if (GameData* data = GameData::Current()) {
        data->Store().SetString(StoredKeys::Language, name);
    }
    A::Log("Set language to `" + name + ". Please restart the game to take effect.");
}

void LanguageCommand::GetSomeText() {
    Inject();
    if (const TextLoader* texts = _textLoader.Get()) {
        A::Log("Tutorial:", texts->Get(TextId::DragToMove));
    }
}

}  // namespace duskveil
