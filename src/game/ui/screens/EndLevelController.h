#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/ecs/DelayedCallHandle.h"
#include "engine/ecs/System.h"
#include "game/frame/IController.h"

namespace engine::ecs {
class Engine;
}

namespace duskveil {

class Game;

// Chains the screens after a won level, a moment after the win: the weapon-unlock progress,
// the debriefing with the level's coins, the skin-unlock progress, now and then the rate-us
// request, then OnNextLevel. Each screen is handed the step after it as its next-window
// action. A screen the game does not have yet is stepped over: its step runs the next one
// straight away. It has no view of its own.
class EndLevelController : public engine::ecs::System, public IController {
  public:
    static constexpr float kStartDelay = 0.6f;

    // The sequence is over: the game controller prepares the next level.
    engine::Event<> OnNextLevel;

    void AddedToEngine(engine::ecs::Engine& engine) override;
    void RemovedFromEngine(engine::ecs::Engine& engine) override;

    // Starts the sequence kStartDelay seconds from now.
    void ShowView() override;
    void HideView() override {}
    void Release() override {}

    bool IsPending() const { return _start.IsPending(); }

  private:
    using Next = std::function<void()>;

    void RunSequence();
    // Each opens its screen with `next` as the screen's next-window action.
    void ShowWeaponUnlock(Next next);
    void ShowDebriefing(Next next);
    void ShowSkinUnlock(Next next);
    void ShowRateUs(Next next);
    void ShowInAppReview();
    void ClosingStep();

    Game* _game = nullptr;
    engine::ecs::Engine* _engine = nullptr;
    engine::ecs::DelayedCallHandle _start;
};

}  // namespace duskveil
