/*
 * Runs a row of reels as one roulette. Awake builds the reels and listens to each one, Fill binds
 * an offer to them, and SpinAll starts those in use and records how many must report back. Every
 * stop comes in through OnSlotStopped, which counts it and, at the last one, raises the completion
 * event and then runs the one-shot callback. SpinAll works on the reels that Fill left active, so
 * Fill comes first when the offer changes.
 */
#include "game/ui/screens/HorizontalRouletteView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/frame/A.h"
#include "game/frame/ObjectFactory.h"
#include "game/ui/screens/HorizontalAbilitiesViewTemplate.h"
#include "game/ui/screens/HorizontalSlotView.h"
#include "engine/ui/Label.h"

namespace duskveil {

namespace {

// Local x of reel k of m reels in a row centred on the roulette.
float ReelX(int k, int m, float interval) {
    // The row is symmetric about x = 0. With an interval of 250, three reels sit at -250, 0 and
    // 250, and two sit at -125 and 125.
    return -0.5f * interval * static_cast<float>(m - 1) + static_cast<float>(k) * interval;
}

}  // namespace

void HorizontalRouletteView::Awake() {
    UIElement::Awake();
    engine::GameObject* parent = container.Get();
    const int count = static_cast<int>(slotsCount);
    for (int k = 0; k < count && parent != nullptr; ++k) {
        auto* reel = ObjectFactory::Create<HorizontalSlotView>(world(), abilitySlotPrefab, parent);
        if (reel == nullptr) {
            break;  // the factory has named the missing template
        }
        // Each reel and its title by name, as the bot and the tests look for them.
        const std::string name = std::string(HorizontalAbilitiesViewTemplate::SlotNamePrefix) + std::to_string(k);
        reel->gameObject().SetName(name);
        if (engine::ui::Label* title = reel->lblTitle.Get()) {
            title->gameObject().SetName(name + "Title");
        }
        reel->transform().SetLocalPosition({ReelX(k, count, slotsInterval), 0.0f, 0.0f});
        Reel entry;
        entry.view = reel;
        // The handlers hold a Ref instead of a bare this, so an event that arrives after the
        // roulette is gone finds null and does nothing.
        engine::Ref<HorizontalRouletteView> self(this);
        entry.select = reel->EventSelect.Subscribe([self](HorizontalSlotView& tapped) {
            if (HorizontalRouletteView* roulette = self.Get()) {
                roulette->EventSelect.Raise(tapped.Kind());
            }
        });
        entry.stopped = reel->EventAnimationComplete.Subscribe([self](HorizontalSlotView& stopped) {
            if (HorizontalRouletteView* roulette = self.Get()) {
                roulette->OnSlotStopped(stopped);
            }
        });
        // Stored once both subscription ids are filled in, because OnDestroy needs them to detach
        // from the reel.
        _slots.push_back(entry);
    }
}

void HorizontalRouletteView::OnDestroy() {
    for (Reel& reel : _slots) {
        // A reel may have been destroyed before the roulette; its Ref then gives null and there is
        // nothing to detach from.
        if (HorizontalSlotView* view = reel.view.Get()) {
            view->EventSelect.Unsubscribe(reel.select);
            view->EventAnimationComplete.Unsubscribe(reel.stopped);
        }
    }
    _slots.clear();
}

std::vector<HorizontalSlotView*> HorizontalRouletteView::Slots() const {
    std::vector<HorizontalSlotView*> out;
    for (const Reel& reel : _slots) {
        if (HorizontalSlotView* view = reel.view.Get()) {
            out.push_back(view);
        }
    }
    return out;
}

std::vector<HorizontalSlotView*> HorizontalRouletteView::ShownSlots() const {
    std::vector<HorizontalSlotView*> out;
    for (HorizontalSlotView* view : Slots()) {
        if (view->gameObject().activeSelf()) {
            out.push_back(view);
        }
    }
    return out;
}

HorizontalRouletteView& HorizontalRouletteView::Fill(const std::vector<AbilitySlotKind>& kinds) {
    // Titles and icons are hidden before the size check, so this happens for a refused offer too.
    // Hiding a title also turns off the reel's touch area, so no reel can be tapped until it has
    // stopped.
    ShowTitles(false);
    ShowAdIcons(false);
    const std::vector<HorizontalSlotView*> reels = Slots();
    if (kinds.size() > reels.size()) {
        A::Warning("Abilities array length is not equals to slots length. Expected {0} abilities.",
                   static_cast<int>(reels.size()));
        return *this;
    }
    // All reels are switched off first, so those left over from a longer earlier offer don't stay
    // in the row.
    for (HorizontalSlotView* reel : reels) {
        reel->gameObject().SetActive(false);
    }
    const int shown = static_cast<int>(kinds.size());
    for (int k = 0; k < shown; ++k) {
        HorizontalSlotView& reel = *reels[static_cast<std::size_t>(k)];
        reel.gameObject().SetActive(true);
        reel.BindData(kinds[static_cast<std::size_t>(k)]);
        // Centred on the number shown, not on the number of reels made, so the row is laid out
        // anew for each offer.
        reel.transform().SetLocalPosition({ReelX(k, shown, slotsInterval), 0.0f, 0.0f});
    }
    return *this;
}

// Only the reels in use spin: a reel left empty by a short offer stays hidden and is not
// waited for.
HorizontalRouletteView& HorizontalRouletteView::SpinAll() {
    _finishCount = 0;
    const std::vector<HorizontalSlotView*> reels = ShownSlots();
    // The number to wait for is fixed before the first reel starts. With no reel shown it is 0,
    // and neither the event nor the callback fires.
    _spinning = static_cast<int>(reels.size());
    for (HorizontalSlotView* reel : reels) {
        reel->Spin();
    }
    return *this;
}

void HorizontalRouletteView::OnSlotStopped(HorizontalSlotView& reel) {
    // A stop reported while no roulette spin is running, such as from a reel spun on its own, is
    // not counted.
    if (_spinning <= 0) {
        return;
    }
    ++_finishCount;
    reel.ShowTitle(true);
    // With three reels the first two stops give counts 1 and 2 and return here; the third goes on
    // to the completion.
    if (_finishCount < _spinning) {
        return;
    }
    // Cleared before anyone is told, so listeners already see IsSpinning() as false and may start
    // another spin.
    _spinning = 0;
    EventAnimationComplete.Raise();
    // Moved out and cleared before the call, so the callback can itself register a new one for the
    // next spin without it being wiped afterwards.
    std::function<void()> callback = std::move(_animationCompleteCallback);
    _animationCompleteCallback = nullptr;
    if (callback) {
        callback();
    }
}

HorizontalRouletteView& HorizontalRouletteView::ShowAdIcons(bool visible) {
    for (HorizontalSlotView* reel : Slots()) {
        reel->ShowAd(visible && reel->gameObject().activeSelf() && !reel->IsSelected());
    }
    return *this;
}

HorizontalRouletteView& HorizontalRouletteView::ShowTitles(bool visible) {
    for (HorizontalSlotView* reel : Slots()) {
        reel->ShowTitle(visible);
    }
    return *this;
}

HorizontalRouletteView& HorizontalRouletteView::SelectAbility(AbilitySlotKind kind) {
    for (HorizontalSlotView* reel : ShownSlots()) {
        if (reel->Kind() == kind && !reel->IsSelected()) {
            reel->SetSelected(true);
            // One reel per call: if an offer holds the same kind twice, a second call marks the
            // second reel, since the first is skipped as already selected.
            break;
        }
    }
    return *this;
}

HorizontalRouletteView& HorizontalRouletteView::ResetSelection() {
    for (HorizontalSlotView* reel : Slots()) {
        // Reels that are not taken are passed over, so no fade-out is started on them.
        if (reel->IsSelected()) {
            reel->SetSelected(false);
        }
    }
    return *this;
}

HorizontalRouletteView& HorizontalRouletteView::OnAnimationComplete(std::function<void()> callback) {
    // One callback is held at a time; a later call replaces one that has not run yet.
    _animationCompleteCallback = std::move(callback);
    return *this;
}

}  // namespace duskveil
