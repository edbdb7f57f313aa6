/*
 * Joins the shop screen's widgets to whoever runs the shop: button clicks and list choices go out
 * as events, while calls coming in pass to the list, the page dots, the lock panel and the preview
 * stage. Awake finds the stage and subscribes to the list, and OnDestroy ends those subscriptions;
 * the buttons are connected separately by AddHandlers and RemoveHandlers. Widgets are reached
 * through Refs and checked before use in most places, so a screen lacking an optional part still
 * runs. Texts are looked up by key in the text loader, with a plain fallback when there is none.
 */
#include "game/ui/screens/ShopView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ecs/Injector.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/frame/A.h"
#include "game/services/TextLoader.h"
#include "game/ui/screens/LockView.h"
#include "game/ui/screens/Pagination.h"
#include "game/ui/screens/ShopPreviewStage.h"
#include "game/ui/screens/ShopScrollListItem.h"
#include "game/ui/screens/ShopScrollListView.h"
#include "game/ui/toolkit/NumberText.h"
#include "game/ui/toolkit/SetShown.h"
#include "game/ui/toolkit/UIButtonTrigger.h"
#include "game/ui/toolkit/UIButtonTriggerExtension.h"
#include "game/ui/toolkit/UITween.h"

namespace duskveil {

void ShopView::Inject(engine::ecs::Injector& injector) {
    ScreenView::Inject(injector);
    _textLoader = injector.Resolve<TextLoader>();
}

void ShopView::Awake() {
    ScreenView::Awake();
    topRestOffset = kTopRestOffset;
    bottomRestOffset = kBottomRestOffset;
    // The stage is left inactive when built, so the search has to include inactive objects.
    _stage = world().FindObjectOfType<ShopPreviewStage>(true);
    if (ShopPreviewStage* stage = _stage.Get()) {
        stage->SetWindow(heroWindow.Get());
    }
    engine::Ref<ShopView> self(this);
    if (ShopScrollListView* list = scrollList.Get()) {
        _listItem = list->EventSelectItem.Subscribe([self](ShopScrollListItem* item) {
            if (ShopView* view = self.Get()) {
                view->EventSelectItem.Raise(item);
            }
        });
        // The dots are brought up to date before the event is passed on, so its listeners find
        // them showing the new page.
        _listPage = list->EventSelectPage.Subscribe([self](int page) {
            if (ShopView* view = self.Get()) {
                if (Pagination* dots = view->pagination.Get()) {
                    dots->SetCurrent(page);
                }
                view->EventSelectPage.Raise(page);
            }
        });
    }
}

void ShopView::OnDestroy() {
    ScreenView::OnDestroy();
    if (ShopScrollListView* list = scrollList.Get()) {
        list->EventSelectItem.Unsubscribe(_listItem);
        list->EventSelectPage.Unsubscribe(_listPage);
    }
}

// ---- showing ---------------------------------------------------------------------------------------

void ShopView::Show() {
    if (ShopPreviewStage* stage = _stage.Get()) {
        stage->Show(true);
    }
    ScreenView::Show();
    FitHeroWindow();
    // Both random buttons start hidden each time the shop opens; ShowUnlockRandom and
    // ShowBuyRandom bring them in.
    SetShown(btnUnlockRandom, false);
    SetShown(btnBuyRandom, false);
}

void ShopView::Hide() {
    // The preview stage isn't touched here; HideHero has to be called to switch it off.
    ScreenView::Hide();
}

void ShopView::HideHero() {
    if (ShopPreviewStage* stage = _stage.Get()) {
        stage->Show(false);
    }
}

void ShopView::UpdateVisual(glm::vec2 aScreenSize, float aScale) {
    ScreenView::UpdateVisual(aScreenSize, aScale);
    // Comes after the base class has handled the new size, because the window is measured from the
    // bars' rest positions.
    FitHeroWindow();
}

// The window spans the screen between the bars where they rest.
void ShopView::FitHeroWindow() {
    engine::ui::Widget* window = heroWindow.Get();
    if (window == nullptr || top.Get() == nullptr || bottom.Get() == nullptr) {
        return;
    }
    // The bars' positions are their centres, so half a height gives the inner edge. A top bar 200
    // high at 500 ends at 400, and a bottom bar 300 high at -450 ends at -300: the window is 700
    // high, centred at 50.
    const float upper = TopShownY() - top->height() / 2;
    const float lower = BottomShownY() + bottom->height() / 2;
    // Bars that overlap on a short screen give a height of 0, not a negative one.
    window->SetSize({Width(), std::max(0.0f, upper - lower)});
    window->transform().SetLocalPosition({0.0f, (upper + lower) / 2, 0.0f});
}

// Runs a stored callback at most once. It is moved out and the slot emptied before the call, so
// the callback may store a new one without losing it; the explicit null is needed because a
// moved-from std::function may still hold something.
void ShopView::Run(std::function<void()>& callback) {
    std::function<void()> once = std::move(callback);
    callback = nullptr;
    if (once) {
        once();
    }
}

// Each subscription is kept with its button so that RemoveHandlers can end it. Calling this twice
// without RemoveHandlers in between would make one click fire twice.
void ShopView::AddHandlers() {
    engine::Ref<ShopView> self(this);
    const auto on = [this, self](const engine::Ref<UIButtonTrigger>& button, void (*handler)(ShopView&)) {
        if (UIButtonTrigger* b = button.Get()) {
            _clicks.emplace_back(b, b->EventClick.Subscribe([self, handler] {
                if (ShopView* view = self.Get()) {
                    handler(*view);
                }
            }));
        }
    };
    // On the buttons with a callback the event goes out first, then the one-time callback runs.
    on(btnBack, [](ShopView& v) {
        v.EventBack.Raise();
        Run(v._backCallback);
    });
    on(btnSkins, [](ShopView& v) {
        v.EventSkins.Raise();
        Run(v._skinsCallback);
    });
    on(btnWeapons, [](ShopView& v) {
        v.EventWeapons.Raise();
        Run(v._weaponsCallback);
    });
    on(btnUnlockRandom, [](ShopView& v) {
        v.EventUnlock.Raise();
        Run(v._unlockCallback);
    });
    on(btnBuyRandom, [](ShopView& v) {
        v.EventBuy.Raise();
        Run(v._buyCallback);
    });
    on(btnScrollLeft, [](ShopView& v) { v.EventScrollLeft.Raise(); });
    on(btnScrollRight, [](ShopView& v) { v.EventScrollRight.Raise(); });
}

void ShopView::RemoveHandlers() {
    for (auto& [button, id] : _clicks) {
        button->EventClick.Unsubscribe(id);
    }
    _clicks.clear();
}

// ---- the list --------------------------------------------------------------------------------------

void ShopView::BindData(const std::vector<ShopItemData>& items) {
    ShopScrollListView* list = scrollList.Get();
    if (list == nullptr) {
        return;
    }
    list->BindData(items);
    if (Pagination* dots = pagination.Get()) {
        // The list has already raised its page event while binding, when the dots still had the
        // old total, so the total is set here and then the current page again.
        dots->SetTotal(list->Count());
        dots->SetCurrent(list->SelectedIndex());
    }
}

void ShopView::SelectPage(int index) {
    if (ShopScrollListView* list = scrollList.Get()) {
        // The dots follow through the list's EventSelectPage, so they aren't set here.
        list->SetSelectedIndex(index);
    }
}

void ShopView::SelectItem(int index) {
    if (ShopScrollListView* list = scrollList.Get()) {
        list->SelectItem(index);
    }
}

void ShopView::UnlockItem(int index) {
    if (ShopScrollListView* list = scrollList.Get()) {
        list->UnlockItem(index);
    }
}

// ---- tabs and the page's header ----------------------------------------------------------------

void ShopView::SelectSkins() {
    // The order of the arguments decides which button stands up: the first is the open tab.
    AnimateTab(btnSkins.Get(), btnWeapons.Get());
}

void ShopView::SelectWeapons() {
    AnimateTab(btnWeapons.Get(), btnSkins.Get());
}

// The open tab's button stands up at full alpha; the other sinks a little, dimmed.
void ShopView::AnimateTab(UIButtonTrigger* chosen, UIButtonTrigger* other) {
    UIButtonTrigger* buttons[2] = {chosen, other};
    for (int i = 0; i < 2; ++i) {
        UIButtonTrigger* b = buttons[i];
        if (b == nullptr) {
            continue;
        }
        const bool isChosen = i == 0;
        // The tween slots go by role, 0 for the open tab and 1 for the other. After a switch each
        // button's old tween sits in the opposite slot, and the loop stops both when both buttons
        // exist.
        _tweenTabAlpha[i].Kill();
        _tweenTabMove[i].Kill();
        _tweenTabAlpha[i] =
            UIButtonTriggerExtension::DoAlpha(*b, isChosen ? 1.0f : kTabDimAlpha, kTabDuration)
                .SetEase(engine::Ease::InSine);
        // Only y is animated; x and z keep their present values.
        glm::vec3 at = b->transform().localPosition();
        at.y = isChosen ? 0.0f : kTabDownY;
        _tweenTabMove[i] = UITween::Position(b->transform(), at, kTabDuration)
                               .SetEase(isChosen ? engine::Ease::OutBack : engine::Ease::InSine);
    }
}

void ShopView::SetRarity(int index) {
    // An index outside the table is logged and the header stays as it was.
    if (index < 0 || index >= static_cast<int>(rarity.size())) {
        A::Log("[ShopView] Rarity index out of bounds ({0}).", index);
        return;
    }
    const RarityItem& item = rarity[static_cast<std::size_t>(index)];
    if (engine::ui::Label* label = lblRarity.Get()) {
        // Without a text loader the key itself is shown.
        label->SetText(_textLoader.Get() != nullptr ? _textLoader->Get(item.textKey) : item.textKey);
        _tweenRarityScale.Kill();
        _tweenRarityScale =
            UITween::Scale(label->transform(), glm::vec3(1.5f), glm::vec3(1.0f), kRarityDuration)
                .SetEase(engine::Ease::OutBack);
    }
    if (engine::ui::Sprite* background = sprRarityBackground.Get()) {
        background->SetSpriteName(item.background);
        background->SetColor(item.color);
    }
    if (engine::ui::Sprite* tint = sprBackground.Get()) {
        _tweenRarityColor.Kill();
        engine::Ref<engine::ui::Sprite> ref(tint);
        // The background keeps its own alpha; only red, green and blue move to the rarity's
        // colour.
        const float alpha = tint->color().a;
        _tweenRarityColor =
            engine::TweenManager::Of(world())
                .To<glm::vec4>([ref] { return ref.Get() != nullptr ? ref->color() : glm::vec4(0.0f); },
                               [ref](glm::vec4 c) {
                                   if (engine::ui::Sprite* s = ref.Get()) {
                                       s->SetColor(c);
                                   }
                               },
                               glm::vec4(glm::vec3(item.color), alpha), kRarityDuration)
                .SetTarget(*tint)
                .SetEase(engine::Ease::OutBack);
    }
}

void ShopView::ShowLock(bool visible, int level) {
    LockView* lock = lockView.Get();
    if (lock == nullptr) {
        return;
    }
    if (!visible) {
        lock->Hide();
        return;
    }
    // The level is wrapped in colour tags, so only the number is tinted within the sentence.
    const std::string number = "[FFC453]" + std::to_string(level) + "[-]";
    // Without a text loader the pattern is just the placeholder, and the description is the number
    // alone.
    const std::string pattern = _textLoader.Get() != nullptr ? _textLoader->Get("LockedDesc") : "{0}";
    lock->SetDescription(A::Message(pattern, number));
    lock->Show();
}

// ---- the random buttons and the scroll buttons ----------------------------------------------------

void ShopView::SetBuyPrice(int price) {
    const std::string text = NumberText::Grouped(price, 2, NumberText::Separator(_textLoader.Get()));
    // Both price labels show the same text, whichever of them is visible.
    for (const engine::Ref<engine::ui::Label>& label : {lblBuyPrice, lblPriceAd}) {
        if (engine::ui::Label* l = label.Get()) {
            l->SetText(text);
        }
    }
}

void ShopView::ShowUnlockRandom(bool visible) {
    if (UIButtonTrigger* b = btnUnlockRandom.Get()) {
        // Each of the four fading buttons has a tween of its own, so showing one doesn't disturb
        // another's fade.
        FadeButton(*b, visible, _tweenUnlock);
    }
}

void ShopView::ShowBuyRandom(bool visible) {
    if (UIButtonTrigger* b = btnBuyRandom.Get()) {
        FadeButton(*b, visible, _tweenBuy);
    }
}

void ShopView::ShowScrollLeftButton(bool visible) {
    if (UIButtonTrigger* b = btnScrollLeft.Get()) {
        FadeButton(*b, visible, _tweenLeft);
    }
}

void ShopView::ShowScrollRightButton(bool visible) {
    if (UIButtonTrigger* b = btnScrollRight.Get()) {
        FadeButton(*b, visible, _tweenRight);
    }
}

// The price of a video unlock is not shown on these tabs.
void ShopView::SetRVPricesActive(bool active) {
    // Hides or shows the price label with its two backgrounds; SetBuyPrice goes on filling the
    // label while it is hidden.
    SetShown(sprPriceBg1, active);
    SetShown(sprPriceBg2, active);
    SetShown(lblPriceAd, active);
}

// ---- the preview hero ------------------------------------------------------------------------------

void ShopView::UpdateShopHeroSkin(const std::string& skin, const std::string& title) {
    // The skin's name for the stage and the title's text key are separate values; the label is
    // updated even if there is no stage.
    if (ShopPreviewStage* stage = _stage.Get()) {
        stage->SetSkin(skin);
    }
    if (engine::ui::Label* name = lblSkinName.Get()) {
        name->SetText(_textLoader.Get() != nullptr ? _textLoader->Get(title) : title);
        name->gameObject().SetActive(true);
    }
}

void ShopView::UpdateShopHeroWeapon() {
    if (ShopPreviewStage* stage = _stage.Get()) {
        // No weapon is passed: the stage has its weapon container refresh itself, so this has to
        // be called again after the weapon changes.
        stage->ShowCurrentWeapon();
    }
}

}  // namespace duskveil
