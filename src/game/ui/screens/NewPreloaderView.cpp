/*
 * Lays out a ring of dots and lights them in turn through a countdown kept for each. A dot's
 * countdown is set to fadeTime on its turn and runs down in Update, which derives the dot's alpha
 * from it. Show and Hide fade the element as a whole, apart from the dots' own alphas.
 */
#include "game/ui/screens/NewPreloaderView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Widget.h"
#include "game/frame/ObjectFactory.h"
#include "game/ui/toolkit/UIWidgetExtension.h"

namespace duskveil {

void NewPreloaderView::Start() {
    Initialize();
}

void NewPreloaderView::Initialize() {
    // Start calls this too, so an earlier call by the owner must not lead to a second ring.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _nextIndex = 0;
    _interval = fadeTime * 0.5f;
    for (int i = 0; i < count; ++i) {
        auto* dot = ObjectFactory::Create<UIElement>(world(), dotPrefab, &gameObject());
        if (dot == nullptr) {
            return;  // the factory has said which template is missing
        }
        // With 8 dots, dot 2 gets 90 degrees and, at radius 100, the place (0, 100).
        const float degrees = static_cast<float>(i) * 360.0f / static_cast<float>(count);
        const float theta = degrees * std::numbers::pi_v<float> / 180.0f;
        dot->SetAngle(degrees);
        dot->SetPosition({radius * std::cos(theta), radius * std::sin(theta), 0.0f});
        // Also stored as the dot's countdown, so the ring opens with a tail: with fadeTime 0.25
        // the first three hold 0.25, 0.125 and 0.083, and the first Update shows them at 1, 0.6
        // and 0.43.
        const float alpha = fadeTime / static_cast<float>(i + 1);
        dot->SetAlpha(alpha);
        _items.push_back({engine::Ref<UIElement>(dot), alpha});
    }
}

void NewPreloaderView::Update() {
    const float dt = world().time().deltaTime;
    for (LoaderItem& item : _items) {
        if (UIElement* dot = item.dot.Get()) {
            // The 0.1 keeps a spent dot faintly visible.
            dot->SetAlpha(std::min(1.0f, item.time / fadeTime + 0.1f));
        }
        item.time = std::max(0.0f, item.time - fadeSpeed * dt);
    }
    _interval -= dt;
    if (_interval < 0.0f && !_items.empty()) {
        _interval = fadeTime * 0.5f;
        // Steps down and wraps by the number of dots really made: with 8, index 0 is followed by
        // 7, then 6.
        _nextIndex = _nextIndex - 1 < 0 ? static_cast<int>(_items.size()) - 1 : _nextIndex - 1;
        _items[static_cast<std::size_t>(_nextIndex)].time = fadeTime;
    }
}

void NewPreloaderView::Show(bool aAnimate) {
    SetActive(true);
    // Ends a fade-out still running, whose completion would switch the view off again.
    _tweenAlpha.Kill();
    engine::ui::Widget* w = Widget();
    if (w == nullptr) {
        return;
    }
    if (aAnimate) {
        _tweenAlpha =
            UIWidgetExtension::DoAlpha(*w, 0.0f, 1.0f, kFadeDuration).SetEase(engine::Ease::OutSine);
    } else {
        // An interrupted fade may have left the alpha part way.
        w->SetAlpha(1.0f);
    }
}

void NewPreloaderView::Hide(bool aAnimate) {
    _tweenAlpha.Kill();
    engine::ui::Widget* w = Widget();
    if (!aAnimate || w == nullptr) {
        SetActive(false);
        return;
    }
    engine::Ref<NewPreloaderView> self(this);
    _tweenAlpha =
        UIWidgetExtension::DoAlpha(*w, 0.0f, kFadeDuration).SetEase(engine::Ease::InSine).OnComplete([self] {
            if (NewPreloaderView* view = self.Get()) {
                view->SetActive(false);
            }
        });
}

}  // namespace duskveil
