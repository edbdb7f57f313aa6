#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/ecs/System.h"
#include "game/frame/IController.h"

namespace engine::ecs {
class Engine;
class Injector;
}  // namespace engine::ecs

namespace duskveil {

class Game;
class TouchStickView;

// The touch stick's controller: builds the view (not anchored; it spans the UI root) and offers
// the game flow showing, hiding, enabling and the one-shot touch and release callbacks.
// Every operation but the accessors returns the controller, so calls chain.
class TouchStickController : public engine::ecs::System, public IController {
  public:
    static constexpr const char* kViewPath = "UI/TouchStickView/TouchStickView";
    static constexpr float kFadeDuration = 0.1f;
    static constexpr float kShowDelay = 0.2f;
    static constexpr float kVisibleAlpha = 0.4f;

    void AddedToEngine(engine::ecs::Engine& engine) override;
    void RemovedFromEngine(engine::ecs::Engine& engine) override;
    void Inject(engine::ecs::Injector& injector);

    void ShowView() override { Show(); }
    void HideView() override { Hide(); }
    void Release() override {}

    glm::vec2 Axis() const;
    float StickAngle() const;     // degrees, atan2(y, x)
    float StickDistance() const;  // 0..1
    bool IsTouched() const;
    TouchStickController& SetIsTouched(bool touched);
    float StickOffset() const;
    TouchStickController& SetStickOffset(float offset);

    TouchStickController& Show();
    TouchStickController& Hide();
    TouchStickController& SetEnable(bool enabled);
    TouchStickController& SetVisible(bool visible);
    TouchStickController& Reset();
    TouchStickController& SetOnTouchCallBack(std::function<void()> callback);
    TouchStickController& SetOnReleaseCallBack(std::function<void()> callback);

    TouchStickView* View() const { return _view.Get(); }
    // Takes a view built elsewhere (a start scene without the UI scenario, tests).
    void Attach(TouchStickView& view);

  private:
    engine::Ref<TouchStickView> _view;
    engine::ecs::Engine* _engine = nullptr;
    Game* _game = nullptr;
};

}  // namespace duskveil
