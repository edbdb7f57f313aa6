#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/data/HeroSkinName.h"
#include "game/data/HeroSkinRarity.h"
#include "game/ui/screens/ShopItemData.h"
#include "game/ui/screens/ShopTab.h"
#include "game/ui/screens/ShopView.h"
#include "game/ui/toolkit/RewardedOffer.h"
#include "game/ui/toolkit/ScreenController.h"

namespace duskveil {

class GameSettings;
class ShopScrollListItem;

// The shop, opened from the lobby. Two tabs of pages of six: skins (page 0 common, 1 rare, 2 on
// legendary; the rare and legendary pages open above a level) and weapons. On each open page a
// random locked item can be gained: a skin for coins (Buy) or for a video (Unlock), a weapon for
// a video. An owned item tapped is put to use: the skin is worn and the weapon wielded, in the
// preview and in the next level.
class ShopController : public ScreenController<ShopView> {
  public:
    static constexpr const char* kViewName = "ShopView";
    static constexpr int kPageSize = 6;

    // The hero is to wear this skin now (the game controller dresses him).
    engine::Event<HeroSkinName> OnHeroChangedSkin;
    // The shop closed; the game controller returns to the lobby.
    engine::Event<> EventShopClose;

    ShopController();

    void Inject(engine::ecs::Injector& injector) override;
    void AddedToEngine(engine::ecs::Engine& engine) override;

    void ShowView() override;
    void HideView() override;
    ShopController& Show();
    ShopController& Hide();
    bool IsActive() const;

    ShopTab CurrentTab() const { return _currentTab; }
    int CurrentPage() const { return _currentPage; }
    const std::vector<ShopItemData>& Items() const { return curShopItems; }
    bool BuyedAllItemsAtCurrentPage() const;
    void ShowBuyOrUnlockButton(bool show);

    // The lobby's attention badge: a locked skin of the first open page with one can be bought.
    bool CanBuySkinNow() const;
    // The level a page opens above (0 for a page always open).
    int PageLockLevel(int page) const;

  protected:
    std::string ViewName() const override { return kViewName; }

  private:
    void Subscribe();
    void Unsubscribe();
    void SkinsHandler();
    void WeaponsHandler();
    void SelectPageHandler(int page);
    void SelectItemHandler(ShopScrollListItem* item);
    void SelectSkin(int slot);
    void SelectWeapon(int index);
    void BuyHandler();
    void UnlockHandler();
    void UnlockSkinForVideo();
    void UnlockWeaponForVideo();
    void ScrollBy(int pages);
    void BackHandler();
    void DressPreview();
    void ShowNoAdToast() const;
    // A random locked slot of the current page, or none (logged).
    std::optional<int> PickLockedSlot() const;
    bool IsSlotLocked(int slot) const;
    int ItemCount() const;
    int CurrentLevel() const;
    void MarkUnlocked(int index);

    engine::Ref<GameSettings> _gameSettings;
    ShopTab _currentTab = ShopTab::Skins;
    int _currentPage = 0;
    std::vector<ShopItemData> curShopItems;
    bool _waitForScrollUnlock = false;
    bool _isHasHandlers = false;
    std::vector<std::pair<engine::Event<>*, engine::SubscriptionId>> _viewEvents;
    engine::SubscriptionId _itemEvent = 0;
    engine::SubscriptionId _pageEvent = 0;
    RewardedOffer _skinOffer;
    RewardedOffer _weaponOffer;
};

}  // namespace duskveil
