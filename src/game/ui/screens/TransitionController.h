#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ecs/System.h"
#include "game/frame/IController.h"

namespace engine::ecs {
class Engine;
class Injector;
}  // namespace engine::ecs

namespace duskveil {

class Game;
class TransitionView;

using TransitionControllerDelegate = engine::Event<>;

// The curtain's controller. It does not build a view: it takes the scene object
// "TransitionView". The curtain is up from the first frame until the first level has loaded,
// and goes up and down around every later level load, a replay and the way into and out of the
// shop. A callback given to OnComplete runs at the end of the next fade that runs to its end,
// in whichever direction. Every operation but the accessors returns the controller.
class TransitionController : public engine::ecs::System, public IController {
  public:
    static constexpr const char* kViewName = "TransitionView";

    // Raised whenever a fade of the curtain ends.
    TransitionControllerDelegate EventAnimationComplete;

    void AddedToEngine(engine::ecs::Engine& engine) override;
    void RemovedFromEngine(engine::ecs::Engine& engine) override;
    void Inject(engine::ecs::Injector& injector);

    // Fades the curtain in (with or without the loading indicator) unless it is up already.
    TransitionController& Show();
    TransitionController& Show(bool aShowPreloader);
    // Fades it out if it is up.
    TransitionController& Hide();
    TransitionController& OnComplete(std::function<void()> callback);
    // Up at once, with no fade and no completion.
    TransitionController& ImmediatelyShow();
    // The same unless it is up already (then the indicator stays as it is).
    TransitionController& ImmediatelyShow(bool aShowPreloader);

    // Whether the curtain is meant to be up, and whether its view is active (a fading-out
    // curtain is still active).
    bool IsVisible() const { return _isVisible; }
    bool IsActive() const;
    // A fade in either direction is running.
    bool IsFading() const;

    void ShowView() override;
    void HideView() override;
    void Release() override {}

    TransitionView* View() const { return _view.Get(); }

  private:
    void ShowPreloader(bool visible);
    void OnAnimationComplete();

    Game* _game = nullptr;
    engine::Ref<TransitionView> _view;
    engine::SubscriptionId _viewComplete = 0;
    engine::Callback<> _completeCallback;
    bool _isVisible = false;
};

}  // namespace duskveil
