#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/toolkit/UIElement.h"

namespace duskveil {

// The loading indicator: a ring of dots of which one after another lights up and dims, leaving a
// fading tail, so the ring seems to turn. Every fadeTime / 2 seconds the next dot (going round
// the other way from the dots' order) lights to full and then dims over fadeTime / fadeSpeed.
class NewPreloaderView : public UIElement {
  public:
    static constexpr float kFadeDuration = 0.25f;

    struct LoaderItem {
        engine::Ref<UIElement> dot;
        float time = 0.0f;
    };

    // Set in the template.
    std::string dotPrefab;  // resource path of one dot (a UIElement on a sprite)
    float radius = 100.0f;
    int count = 8;
    float fadeTime = 0.25f;
    float fadeSpeed = 0.25f;

    // Makes the dots, once.
    void Initialize();
    void Show(bool aAnimate);
    void Hide(bool aAnimate);

    const std::vector<LoaderItem>& Items() const { return _items; }
    int NextIndex() const { return _nextIndex; }

  protected:
    void Start() override;
    void Update() override;
    bool WantsUpdates() const override { return true; }

  private:
    std::vector<LoaderItem> _items;
    int _nextIndex = 0;
    float _interval = 0.0f;
    bool _isInitialized = false;
    engine::TweenHandle _tweenAlpha;
};

}  // namespace duskveil
