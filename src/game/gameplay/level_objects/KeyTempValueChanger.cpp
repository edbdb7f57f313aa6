/*
 * Shows the stored key count first, then follows the working count through a subscription. TryBind
 * reaches the handler by way of the game data, the game controller and its services, and gives up
 * quietly if one of them is not there yet. Update repeats the attempt while unbound.
 */
#include "game/gameplay/level_objects/KeyTempValueChanger.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/data/GameData.h"
#include "game/data/KeysData.h"
#include "game/data/StoredKeys.h"
#include "game/flow/GameController.h"
#include "game/gameplay/level_objects/HostagesHandler.h"

namespace duskveil {

void KeyTempValueChanger::Awake() {
    // A label assigned beforehand wins; otherwise one on the same object is used.
    if (label.Get() == nullptr) {
        label = gameObject().GetComponent<engine::ui::Label>();
    }
    GameData* data = GameData::IsCreated() ? GameData::Current() : nullptr;
    if (data != nullptr) {
        ChangeValue(data->Store().Loader<KeysData>(StoredKeys::Keys).keysCount);
    }
    TryBind();
}

KeyTempValueChanger::~KeyTempValueChanger() {
    // The handler may be destroyed before this label, so it is checked before unsubscribing.
    if (HostagesHandler* handler = _handler.Get(); handler != nullptr && _changed != 0) {
        handler->OnKeyCountChanged.Unsubscribe(_changed);
    }
}

void KeyTempValueChanger::Update() {
    // The binding is a reference that turns null when the handler is destroyed, so the search then
    // starts again.
    if (!IsBound()) {
        TryBind();
    }
}

void KeyTempValueChanger::TryBind() {
    GameData* data = GameData::IsCreated() ? GameData::Current() : nullptr;
    GameController* controller = data != nullptr ? data->BattleSessionData.GetGameController() : nullptr;
    HostagesHandler* handler = controller != nullptr ? controller->Services().Hostages() : nullptr;
    if (handler == nullptr) {
        return;
    }
    _handler = handler;
    // Lets the callback find out that this component is gone instead of using a dead pointer.
    engine::Ref<KeyTempValueChanger> self(this);
    _changed = handler->OnKeyCountChanged.Subscribe([self](int count) {
        if (KeyTempValueChanger* changer = self.Get()) {
            changer->ChangeValue(count);
        }
    });
    // The event reports only later changes, so the present count is read once here; otherwise the
    // stored number would stay until the next change.
    ChangeValue(handler->GetKeysCount());
}

void KeyTempValueChanger::ChangeValue(int newValue) {
    if (engine::ui::Label* text = label.Get()) {
        text->SetText(std::to_string(newValue));
    }
}

}  // namespace duskveil
