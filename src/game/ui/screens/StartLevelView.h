#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/ui/toolkit/ScreenView.h"

namespace duskveil {

class LevelNumberView;
class LobbyLevelProgressView;
class TextLoader;

// The level-start screen: which level this is (the localised word and the number in amber) and
// where it stands in its world (the strip of dots between the current and the next world's
// pictures). Its bars slide in from the edges and it fades in; hiding reverses both.
class StartLevelView : public ScreenView {
  public:
    static constexpr float kTopRestOffset = 10.0f;
    static constexpr float kBottomRestOffset = -20.0f;

    // Set in the template.
    engine::Ref<LobbyLevelProgressView> progress;
    engine::Ref<LevelNumberView> levelNumberView;
    // {0}: the localised word for level; {1}: the number (amber through the colour markup).
    std::string levelFormat = "{0} [FFC000]{1}[-]";

    void Inject(engine::ecs::Injector& injector) override;
    void Initialize();
    void SetLevel(int aLevel);
    // The text SetLevel writes, for a word and a number.
    std::string LevelText(const std::string& word, int level) const;

  protected:
    void Awake() override;

  private:
    engine::Ref<TextLoader> _textLoader;
    bool _isInitialized = false;
};

}  // namespace duskveil
