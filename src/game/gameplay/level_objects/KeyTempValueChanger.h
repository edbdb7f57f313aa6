#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Label;
}

namespace duskveil {

class HostagesHandler;

// Keeps the key bar's number current. Created, it shows the stored key count; from then on it
// shows every working count the hero's HostagesHandler announces. The HUD is built before the
// game controller is registered, so it looks for the handler every frame until it has found it.
class KeyTempValueChanger : public engine::Component {
  public:
    ~KeyTempValueChanger() override;

    engine::Ref<engine::ui::Label> label;

    void ChangeValue(int newValue);
    bool IsBound() const { return _handler.Get() != nullptr; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    void TryBind();

    engine::Ref<HostagesHandler> _handler;
    engine::SubscriptionId _changed = 0;
};

}  // namespace duskveil
