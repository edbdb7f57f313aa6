/*
 * Shows a centred row of dots, reusing them through a pool instead of making new ones for each
 * total. SetTotal lays the row out afresh and forgets the current page, so SetCurrent has to
 * follow it for a dot to light up. _fades matches _dots index for index.
 */
#include "game/ui/screens/Pagination.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Widget.h"
#include "game/frame/ObjectFactory.h"
#include "game/ui/toolkit/UIWidgetExtension.h"

namespace duskveil {

void Pagination::Awake() {
    UIElement::Awake();
    // poolMax is a head start, not a limit: TakeDot makes more when the pool runs dry.
    for (int i = 0; i < poolMax; ++i) {
        if (auto* dot = ObjectFactory::Create<engine::ui::Widget>(world(), pagePrefab, &gameObject())) {
            dot->gameObject().SetActive(false);
            _pool.emplace_back(dot);
        }
    }
}

// The pool hands out its last dot; an empty pool makes one more.
engine::ui::Widget* Pagination::TakeDot() {
    while (!_pool.empty()) {
        engine::Ref<engine::ui::Widget> dot = _pool.back();
        _pool.pop_back();
        // A dot destroyed while pooled is dropped and the next one tried.
        if (dot.Get() != nullptr) {
            return dot.Get();
        }
    }
    return ObjectFactory::Create<engine::ui::Widget>(world(), pagePrefab, &gameObject());
}

void Pagination::SetTotal(int total) {
    // Fades end before their dots are reused, or an old one would go on changing a dot's alpha in
    // the new row.
    for (engine::TweenHandle& fade : _fades) {
        fade.Kill();
    }
    for (const engine::Ref<engine::ui::Widget>& dot : _dots) {
        if (engine::ui::Widget* w = dot.Get()) {
            w->gameObject().SetActive(false);
            _pool.push_back(dot);
        }
    }
    _dots.clear();
    _total = total;
    for (int k = 0; k < total; ++k) {
        engine::ui::Widget* dot = TakeDot();
        if (dot == nullptr) {
            // _dots may thus be shorter than total, so SetCurrent checks against its real size.
            continue;
        }
        glm::vec3 p = dot->transform().localPosition();
        // With 4 dots 30 apart: -45, -15, 15, 45. A single dot sits at 0.
        p.x = -0.5f * interval * static_cast<float>(total - 1) + static_cast<float>(k) * interval;
        dot->transform().SetLocalPosition(p);
        dot->SetAlpha(inactiveAlpha);
        dot->gameObject().SetActive(true);
        _dots.emplace_back(dot);
    }
    _fades.assign(_dots.size(), {});
    // No page is current, so SetCurrent(0) is not mistaken for a repeat.
    _current = -1;
}

void Pagination::SetCurrent(int current) {
    if (current == _current) {
        return;
    }
    const auto fade = [this](int index, float alpha) {
        if (index < 0 || index >= static_cast<int>(_dots.size())) {
            return;
        }
        if (engine::ui::Widget* dot = _dots[static_cast<std::size_t>(index)].Get()) {
            engine::TweenHandle& slot = _fades[static_cast<std::size_t>(index)];
            // Quick paging can reach a dot that is still fading the other way.
            slot.Kill();
            slot = UIWidgetExtension::DoAlpha(*dot, alpha, kFadeDuration);
        }
    };
    // Does nothing for the -1 left by SetTotal.
    fade(_current, inactiveAlpha);
    fade(current, activeAlpha);
    _current = current;
}

}  // namespace duskveil
