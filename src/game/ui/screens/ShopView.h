#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/screens/ShopItemData.h"
#include "game/ui/toolkit/ScreenView.h"

namespace engine::ui {
class Label;
class Sprite;
class Widget;
}  // namespace engine::ui

namespace duskveil {

class LockView;
class Pagination;
class ShopPreviewStage;
class ShopScrollListItem;
class ShopScrollListView;
class TextLoader;
class UIButtonTrigger;

// The shop: the preview hero in the window at the top, the two tabs, the page's rarity, the
// pager of items with its dots and scroll buttons, and the buy (coins) or unlock (video) button
// for a random locked item of the page. A page not open yet shows its lock panel instead.
class ShopView : public ScreenView {
  public:
    static constexpr float kTopRestOffset = 10.0f;
    static constexpr float kBottomRestOffset = -20.0f;
    static constexpr float kTabDuration = 0.25f;
    static constexpr float kTabDownY = -18.0f;
    static constexpr float kTabDimAlpha = 0.7f;
    static constexpr float kRarityDuration = 0.5f;

    // One per page index: the header's colour, its background sprite and its text key.
    struct RarityItem {
        glm::vec4 color{1.0f};
        std::string background;
        std::string textKey;
    };

    engine::Event<> EventBack;
    engine::Event<> EventSkins;
    engine::Event<> EventWeapons;
    engine::Event<> EventUnlock;
    engine::Event<> EventBuy;
    engine::Event<> EventScrollLeft;
    engine::Event<> EventScrollRight;
    engine::Event<ShopScrollListItem*> EventSelectItem;
    engine::Event<int> EventSelectPage;

    // Set in the template.
    engine::Ref<LockView> lockView;
    engine::Ref<ShopScrollListView> scrollList;
    engine::Ref<Pagination> pagination;
    engine::Ref<engine::ui::Sprite> sprBackground;
    engine::Ref<engine::ui::Sprite> sprRarityBackground;
    engine::Ref<engine::ui::Sprite> sprPriceBg1;
    engine::Ref<engine::ui::Sprite> sprPriceBg2;
    engine::Ref<UIButtonTrigger> btnBack;
    engine::Ref<UIButtonTrigger> btnSkins;
    engine::Ref<UIButtonTrigger> btnWeapons;
    engine::Ref<UIButtonTrigger> btnUnlockRandom;
    engine::Ref<UIButtonTrigger> btnBuyRandom;
    engine::Ref<UIButtonTrigger> btnScrollLeft;
    engine::Ref<UIButtonTrigger> btnScrollRight;
    engine::Ref<engine::ui::Label> lblBuyPrice;
    engine::Ref<engine::ui::Label> lblRarity;
    engine::Ref<engine::ui::Label> lblPriceAd;
    // The name of the skin on the preview hero.
    engine::Ref<engine::ui::Label> lblSkinName;
    // Where the preview hero stands: the screen between the two bars.
    engine::Ref<engine::ui::Widget> heroWindow;
    std::vector<RarityItem> rarity;

    void Inject(engine::ecs::Injector& injector) override;

    // Shows the preview hero too, and hides both random buttons as the bars come in.
    void Show() override;
    void Hide() override;
    void HideHero();
    void UpdateVisual(glm::vec2 aScreenSize, float aScale) override;

    void BindData(const std::vector<ShopItemData>& items);
    void SelectSkins();
    void SelectWeapons();
    void SelectPage(int index);
    void SelectItem(int index);
    void UnlockItem(int index);
    void SetRarity(int index);
    // The lock panel with the level the page opens at.
    void ShowLock(bool visible, int level = 0);
    void SetBuyPrice(int price);
    void ShowUnlockRandom(bool visible);
    void ShowBuyRandom(bool visible);
    void ShowScrollLeftButton(bool visible);
    void ShowScrollRightButton(bool visible);
    void SetRVPricesActive(bool active);
    void UpdateShopHeroSkin(const std::string& skin, const std::string& title);
    void UpdateShopHeroWeapon();

    // One-shot callbacks: each runs once, on its button's next click, and is cleared.
    void OnBack(std::function<void()> callback) { _backCallback = std::move(callback); }
    void OnSkins(std::function<void()> callback) { _skinsCallback = std::move(callback); }
    void OnWeapons(std::function<void()> callback) { _weaponsCallback = std::move(callback); }
    void OnUnlock(std::function<void()> callback) { _unlockCallback = std::move(callback); }
    void OnBuy(std::function<void()> callback) { _buyCallback = std::move(callback); }

    ShopPreviewStage* PreviewHero() const { return _stage.Get(); }

  protected:
    void Awake() override;
    void OnDestroy() override;
    void AddHandlers() override;
    void RemoveHandlers() override;

  private:
    void AnimateTab(UIButtonTrigger* chosen, UIButtonTrigger* other);
    void FitHeroWindow();
    static void Run(std::function<void()>& callback);

    engine::Ref<TextLoader> _textLoader;
    engine::Ref<ShopPreviewStage> _stage;
    std::function<void()> _backCallback;
    std::function<void()> _skinsCallback;
    std::function<void()> _weaponsCallback;
    std::function<void()> _unlockCallback;
    std::function<void()> _buyCallback;
    std::vector<std::pair<UIButtonTrigger*, engine::SubscriptionId>> _clicks;
    engine::SubscriptionId _listItem = 0;
    engine::SubscriptionId _listPage = 0;
    engine::TweenHandle _tweenUnlock;
    engine::TweenHandle _tweenBuy;
    engine::TweenHandle _tweenLeft;
    engine::TweenHandle _tweenRight;
    engine::TweenHandle _tweenRarityColor;
    engine::TweenHandle _tweenRarityScale;
    engine::TweenHandle _tweenTabAlpha[2];
    engine::TweenHandle _tweenTabMove[2];
};

}  // namespace duskveil
