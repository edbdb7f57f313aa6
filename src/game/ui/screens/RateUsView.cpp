/*
 * Builds the row of stars, animates the card in and out, and passes the two buttons' taps on with
 * the number of lit stars. A star's tap comes back here as an index, SelectStars relights the row
 * from it, and GetStarsAmount counts the lit ones when a button is tapped, so the rating lives in
 * the stars and not in a field.
 */
#include "game/ui/screens/RateUsView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Widget.h"
#include "game/ui/screens/RateUsStarButton.h"
#include "game/ui/toolkit/UIButtonTrigger.h"
#include "game/ui/toolkit/UIWidgetExtension.h"

namespace duskveil {

void RateUsView::Inject(engine::ecs::Injector& injector) {
    ModalView::Inject(injector);
    MakeStars();
}

// Five stars in a row under the card's texts, centred.
void RateUsView::MakeStars() {
    engine::ui::Widget* card = container.Get();
    // Stars already made are kept: a second Inject adds no second row.
    if (card == nullptr || !_stars.empty() || starButtonPrefab.empty()) {
        return;
    }
    for (int k = 0; k < kStars; ++k) {
        engine::GameObject* object = world().Instantiate(starButtonPrefab, &card->gameObject());
        RateUsStarButton* star = object != nullptr ? object->GetComponent<RateUsStarButton>() : nullptr;
        if (star == nullptr) {
            continue;
        }
        object->SetName("RateUsStar" + std::to_string(k + 1));
        // The -2 centres a row of five, so it has to change along with kStars. With an interval of
        // 132 the stars stand at x = -264, -132, 0, 132 and 264.
        object->transform().SetLocalPosition({-2.0f * interval + k * interval, kStarsY, 0.0f});
        star->Index = k;
        star->SetActivity(false);
        _stars.emplace_back(star);
    }
}

void RateUsView::Show() {
    ModalView::Show();
    if (UIButtonTrigger* later = btnMaybeLater.Get()) {
        later->SetActive(false);
    }
    // -1 lies below every star's index, so the popup opens with no star lit and a count of 0.
    SelectStars(-1);
    engine::ui::Widget* card = container.Get();
    if (card == nullptr) {
        return;
    }
    // A hide still running would go on writing the card's scale and alpha against the new tweens,
    // so both are stopped first.
    _tweenScale.Kill();
    _tweenAlpha.Kill();
    _tweenScale = UIWidgetExtension::DoScale(*card, glm::vec3(0.0f), glm::vec3(1.0f), kDuration)
                      .SetEase(engine::Ease::OutBack);
    _tweenAlpha = UIWidgetExtension::DoAlpha(*card, 0.0f, 1.0f, kDuration);
}

void RateUsView::Hide() {
    ModalView::Hide();
    engine::ui::Widget* card = container.Get();
    if (card == nullptr) {
        return;
    }
    _tweenScale.Kill();
    _tweenAlpha.Kill();
    _tweenScale = UIWidgetExtension::DoScale(*card, glm::vec3(1.0f), glm::vec3(0.0f), kDuration)
                      .SetEase(engine::Ease::InSine);
    _tweenAlpha = UIWidgetExtension::DoAlpha(*card, 0.0f, kDuration).SetEase(engine::Ease::InSine);
}

RateUsView& RateUsView::ShowMaybeLater(bool aVisible) {
    if (UIButtonTrigger* later = btnMaybeLater.Get()) {
        FadeButton(*later, aVisible, _tweenMaybeLater);
    }
    return *this;
}

int RateUsView::GetStarsAmount() const {
    int lit = 0;
    for (const engine::Ref<RateUsStarButton>& star : _stars) {
        lit += star.Get() != nullptr && star->IsSelected() ? 1 : 0;
    }
    return lit;
}

void RateUsView::SelectStars(int index) {
    for (const engine::Ref<RateUsStarButton>& star : _stars) {
        if (RateUsStarButton* s = star.Get()) {
            // A tap on index 2 lights stars 0, 1 and 2 and clears 3 and 4, for a count of 3; a
            // later tap on index 0 brings it down to 1.
            s->SetActivity(s->Index <= index);
        }
    }
}

void RateUsView::AddHandlers() {
    engine::Ref<RateUsView> self(this);
    if (UIButtonTrigger* rate = btnRate.Get()) {
        _rateClick = rate->EventClick.Subscribe([self] {
            if (RateUsView* view = self.Get()) {
                view->EventRate.Raise(view->GetStarsAmount());
            }
        });
    }
    if (UIButtonTrigger* later = btnMaybeLater.Get()) {
        _laterClick = later->EventClick.Subscribe([self] {
            if (RateUsView* view = self.Get()) {
                view->EventMaybeLater.Raise(view->GetStarsAmount());
            }
        });
    }
    _starClicks.clear();
    for (const engine::Ref<RateUsStarButton>& star : _stars) {
        RateUsStarButton* s = star.Get();
        // A star that is gone still takes a 0 entry, because RemoveHandlers pairs _starClicks[i]
        // with _stars[i] by position.
        _starClicks.push_back(s == nullptr ? 0 : s->EventClick.Subscribe([self](int index) {
            if (RateUsView* view = self.Get()) {
                view->SelectStars(index);
            }
        }));
    }
}

void RateUsView::RemoveHandlers() {
    if (UIButtonTrigger* rate = btnRate.Get()) {
        rate->EventClick.Unsubscribe(_rateClick);
    }
    if (UIButtonTrigger* later = btnMaybeLater.Get()) {
        later->EventClick.Unsubscribe(_laterClick);
    }
    for (std::size_t i = 0; i < _stars.size() && i < _starClicks.size(); ++i) {
        if (RateUsStarButton* s = _stars[i].Get()) {
            s->EventClick.Unsubscribe(_starClicks[i]);
        }
    }
    _starClicks.clear();
}

}  // namespace duskveil
