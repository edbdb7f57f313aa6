/*
 * Keeps a growing pool of health bars and fades the whole layer in and out. GetBar hands out an
 * index, UpdateBar moves and refills the bar behind it, and ReleaseBar only deactivates it, so
 * indices stay valid and the slot can be reused.
 */
#include "game/ui/screens/HealthBarView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/frame/ObjectFactory.h"
#include "game/ui/screens/HealthBarItem.h"
#include "game/ui/toolkit/UIWidgetExtension.h"

namespace duskveil {

void HealthBarView::Show() {
    SetActive(true);
    // A Hide fade still running would deactivate the layer at its end.
    _tweenAlpha.Kill();
    if (engine::ui::Widget* w = Widget()) {
        _tweenAlpha = UIWidgetExtension::DoAlpha(*w, 0.0f, 1.0f, kFadeDuration);
    }
}

void HealthBarView::Hide() {
    _tweenAlpha.Kill();
    engine::ui::Widget* w = Widget();
    // With nothing to fade, or already inactive, the layer goes off at once.
    if (w == nullptr || !Active()) {
        SetActive(false);
        return;
    }
    engine::Ref<HealthBarView> self(this);
    _tweenAlpha = UIWidgetExtension::DoAlpha(*w, 0.0f, kFadeDuration).OnComplete([self] {
        if (HealthBarView* view = self.Get()) {
            view->SetActive(false);
        }
    });
}

HealthBarItem* HealthBarView::Bar(int aIndex) const {
    if (aIndex < 0 || aIndex >= BarCount()) {
        return nullptr;
    }
    return _healthBars[static_cast<std::size_t>(aIndex)].Get();
}

HealthBarItem* HealthBarView::MakeBar() {
    engine::GameObject* parent = container.Get() != nullptr ? container.Get() : &gameObject();
    HealthBarItem* bar = ObjectFactory::Create<HealthBarItem>(world(), healthBarItemPrefab, parent);
    if (bar != nullptr) {
        _healthBars.emplace_back(bar);
    }
    return bar;
}

// With bars 0 to 2 and bar 1 released, this returns 1; with all three in use it appends a bar and
// returns 3. It returns -1 if no bar could be made.
int HealthBarView::GetBar(HealthBarKind aKind) {
    for (int i = 0; i < BarCount(); ++i) {
        HealthBarItem* bar = Bar(i);
        if (bar != nullptr && !bar->Active()) {
            bar->SetActive(true);
            bar->SetKind(aKind);
            return i;
        }
    }
    HealthBarItem* bar = MakeBar();
    if (bar == nullptr) {
        return -1;
    }
    bar->SetActive(true);
    bar->SetKind(aKind);
    return BarCount() - 1;
}

void HealthBarView::ReleaseBar(int aIndex) {
    if (HealthBarItem* bar = Bar(aIndex)) {
        bar->SetActive(false);
    }
}

void HealthBarView::SetPosition(int aBarIndex, const glm::vec3& aPosition) {
    if (HealthBarItem* bar = Bar(aBarIndex)) {
        bar->SetPosition(aPosition);
    }
}

void HealthBarView::SetValue(int aBarIndex, float aValue) {
    HealthBarItem* bar = Bar(aBarIndex);
    // Callers may repeat the same value every frame. Passing it on would make the new value the
    // start of the drain too, and the trail would jump instead of draining.
    if (bar != nullptr && aValue != bar->Value()) {
        bar->SetValue(aValue);
    }
}

void HealthBarView::UpdateBar(int aBarIndex, float aValue, const glm::vec3& aPosition) {
    SetPosition(aBarIndex, aPosition);
    SetValue(aBarIndex, aValue);
}

}  // namespace duskveil
