#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/services/console/LanguageCommand.h"
#include "game/services/console/LevelsCommand.h"

namespace duskveil {

class GameController;

// The game's part of the debug console (development builds): the two "Cheats" commands and the
// inspector's sections (game state, level, tutorial, language, settings, analytics and every
// remote value in force). One component in the start scene; it registers with the world's
// console when it wakes and takes everything back when destroyed.
class GameConsole : public engine::Component {
  public:
    explicit GameConsole(GameController* controller) : _controller(controller), _levels(controller) {}

    LanguageCommand& Language() { return _language; }
    LevelsCommand& Levels() { return _levels; }

  protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

  private:
    engine::Ref<GameController> _controller;
    LanguageCommand _language;
    LevelsCommand _levels;
    std::vector<int> _commandIds;
    std::vector<int> _inspectorIds;
};

}  // namespace duskveil
