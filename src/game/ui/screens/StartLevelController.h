#pragma once

#include <string>

#include "game/ui/screens/StartLevelView.h"
#include "game/ui/toolkit/ScreenController.h"

namespace duskveil {

// The level-start screen's controller. The game flow fills it when a level has loaded (the
// level's place in its world, the level number) and shows it over the lobby; the first touch
// of the level hides it. Show() also puts up the pictures of the current and the next world.
// Every operation returns the controller, so calls chain.
class StartLevelController : public ScreenController<StartLevelView> {
  public:
    static constexpr const char* kViewName = "StartLevelView";

    StartLevelController& Show();
    StartLevelController& Hide();
    StartLevelController& SetLevel(int aLevel);
    // The strip: the level's index in its world plus 1, and the world's level count.
    StartLevelController& SetProgress(int aCurrent);
    StartLevelController& SetProgressTotal(int aTotal);
    StartLevelController& SetCurrentWorld(const std::string& aIconName);
    StartLevelController& SetNextWorld(const std::string& aIconName);

  protected:
    std::string ViewName() const override { return kViewName; }

  private:
    // The pictures of the saved level's world and of the world after it (the first after the last).
    void UpdateWorldIcons();
};

}  // namespace duskveil
