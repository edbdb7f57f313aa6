#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/screens/FlyingPopupView.h"
#include "game/ui/toolkit/ScreenController.h"

namespace duskveil {

class TextLoader;

// The toast every rewarded offer shows when its button is pressed and no video is ready yet.
class FlyingPopupController : public ScreenController<FlyingPopupView> {
  public:
    static constexpr const char* kViewName = "FlyingPopupView";

    void Inject(engine::ecs::Injector& injector) override;

    // Shows the toast with the localised "video not ready yet".
    FlyingPopupController& Show();
    FlyingPopupController& SetDescription(std::string text);
    // The toast goes away by itself; nothing to do.
    FlyingPopupController& Hide() { return *this; }

    void ShowView() override { Show(); }
    void HideView() override {}
    bool IsShowing() const;

  protected:
    std::string ViewName() const override { return kViewName; }
    void OnViewCreated(FlyingPopupView& view) override;
    void OnViewReleased(FlyingPopupView& view) override;

  private:
    engine::Ref<TextLoader> _textLoader;
    engine::SubscriptionId _complete = 0;
};

}  // namespace duskveil
