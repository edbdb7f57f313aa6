/*
 * Runs the shop between the saved progress, the item settings and the view. Opening it subscribes
 * to the view's events and fills curShopItems, a working copy of what is selected and locked, from
 * which the page's buttons are decided. Page events set _currentPage, which settles rarity, lock
 * and price. A purchase or a watched video picks a locked slot of that page and updates the saved
 * progress and the copy; the view's item event then puts an item to use. View and data are looked
 * up anew on use and may be null, hence the early returns.
 */
#include "game/ui/screens/ShopController.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ecs/Injector.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/data/HeroSkinsSettings.h"
#include "game/frame/A.h"
#include "game/frame/MenuControllers.h"
#include "game/services/StatsWrapper.h"
#include "game/ui/screens/FlyingPopupController.h"
#include "game/ui/screens/InGameController.h"
#include "game/ui/screens/LobbyController.h"
#include "game/ui/screens/ShopScrollListItem.h"
#include "game/ui/screens/ShopScrollListView.h"
#include "game/ui/screens/TransitionController.h"

namespace duskveil {

namespace {

// Null until the game data has been created, so callers have a single pointer to test.
GameData* Data() {
    return GameData::IsCreated() ? GameData::Current() : nullptr;
}

const HeroSkinsSettings* Skins() {
    const GameSettings* settings = GameSettings::Current();
    return settings != nullptr ? &settings->HeroSkins : nullptr;
}

// Points at the live list, not a copy: what UnlockWeaponForVideo writes through it changes the
// player's own weapons. Null when either the data or its openable items are missing.
std::vector<WeaponModel>* Weapons() {
    GameData* data = Data();
    OpenableItems* items = data != nullptr ? data->openableItems() : nullptr;
    return items != nullptr ? &items->weapons : nullptr;
}

}  // namespace

// Each tab has an offer of its own, so that a video is requested under the placement it was
// started from.
ShopController::ShopController()
    : _skinOffer(AdPlacement::ShopSkinUnlock), _weaponOffer(AdPlacement::ShopGetWeapon) {}

void ShopController::Inject(engine::ecs::Injector& injector) {
    ScreenController::Inject(injector);
    _gameSettings = injector.Resolve<GameSettings>();
}

// The lobby's shop button has a shop to open from now on.
void ShopController::AddedToEngine(engine::ecs::Engine& engine) {
    ScreenController::AddedToEngine(engine);
    if (LobbyController* lobby = FindMenuController<LobbyController>()) {
        // The callback holds this controller by bare pointer, so the lobby must not call it once
        // the controller is gone. The lobby is looked up only here; if it is not found now, it
        // gets no callback.
        lobby->SetShop(true, [this] { return CanBuySkinNow(); });
    }
}

// ---- opening and closing ---------------------------------------------------------------------------

void ShopController::ShowView() {
    ShopView* view = View();
    if (view == nullptr) {
        return;
    }
    // Handlers go on before the list is filled, so an event raised while filling is not missed. A
    // repeated call adds no second set, because Subscribe checks its flag.
    Subscribe();
    // Resets the tab too, so the shop opens on the skins whichever tab was open last.
    SkinsHandler();
    view->Show();
    view->OnBack([this] { BackHandler(); });
    view->SelectPage(0);
    DressPreview();
}

void ShopController::HideView() {
    // Taken off first, so nothing the view raises while hiding reaches the handlers.
    Unsubscribe();
    if (ShopView* view = View()) {
        view->Hide();
    }
}

// Repeats the base call to return the concrete type, so that calls can be chained on the shop.
ShopController& ShopController::Show() {
    ScreenController::Show();
    return *this;
}

ShopController& ShopController::Hide() {
    ScreenController::Hide();
    return *this;
}

bool ShopController::IsActive() const {
    ShopView* view = View();
    return view != nullptr && view->Active();
}

void ShopController::Subscribe() {
    ShopView* view = View();
    if (_isHasHandlers || view == nullptr) {
        return;
    }
    _isHasHandlers = true;
    // Serves the events without arguments, which share one type and fit in one list. The item and
    // page events carry a value, so their ids are kept in separate fields.
    const auto on = [this](engine::Event<>& event, auto handler) {
        // Keeps a raw pointer into the view, so Unsubscribe has to run while that view is still
        // alive.
        _viewEvents.emplace_back(&event, event.Subscribe(handler));
    };
    on(view->EventBuy, [this] { BuyHandler(); });
    on(view->EventUnlock, [this] { UnlockHandler(); });
    on(view->EventScrollLeft, [this] { ScrollBy(-1); });
    on(view->EventScrollRight, [this] { ScrollBy(1); });
    _itemEvent = view->EventSelectItem.Subscribe([this](ShopScrollListItem* item) { SelectItemHandler(item); });
    _pageEvent = view->EventSelectPage.Subscribe([this](int page) { SelectPageHandler(page); });
}

void ShopController::Unsubscribe() {
    ShopView* view = View();
    if (!_isHasHandlers || view == nullptr) {
        return;
    }
    _isHasHandlers = false;
    for (auto& [event, id] : _viewEvents) {
        event->Unsubscribe(id);
    }
    _viewEvents.clear();
    view->EventSelectItem.Unsubscribe(_itemEvent);
    view->EventSelectPage.Unsubscribe(_pageEvent);
}

// The order matters: the hero is hidden and the curtain asked for before listeners hear that the
// shop is closing, and the shop itself is hidden last, after they have reacted.
void ShopController::BackHandler() {
    ShopView* view = View();
    if (view != nullptr) {
        view->HideHero();
    }
    if (auto* curtain = FindMenuController<TransitionController>()) {
        curtain->Show();
    }
    EventShopClose.Raise();
    Hide();
}

// ---- the two tabs ------------------------------------------------------------------------------------

int ShopController::CurrentLevel() const {
    GameData* data = Data();
    // Without data the player counts as being on level 1, which keeps pages with a threshold of 1
    // or more locked.
    return data != nullptr ? data->UserGameProgressData.PrefsCurrentLevel() : 1;
}

void ShopController::SkinsHandler() {
    ShopView* view = View();
    GameData* data = Data();
    const HeroSkinsSettings* skins = Skins();
    if (view == nullptr || data == nullptr || skins == nullptr) {
        return;
    }
    _currentTab = ShopTab::Skins;
    // The buttons are cleared first; ShowBuyOrUnlockButton below brings back the right one after
    // curShopItems has been rebuilt.
    view->SetRVPricesActive(false);
    view->ShowBuyRandom(false);
    view->ShowUnlockRandom(false);
    const ShopAndItems& owned = data->UserGameProgressData.ShopAndItems;
    curShopItems.clear();
    for (int i = 0; i < skins->Count(); ++i) {
        const HeroSkin& skin = skins->Items[static_cast<std::size_t>(i)];
        // The slot number is the skin's index in the settings and also its index in curShopItems.
        // Buying and selecting rely on this when they use a slot to index either list.
        curShopItems.push_back({skin.HeroSpriteId, i, i == owned.CurrentSkinSlotId, !owned.HaveUnlockedSkinInSlotID(i)});
    }
    view->BindData(curShopItems);
    // Each tab installs the handler that leads to the other one.
    view->OnWeapons([this] { WeaponsHandler(); });
    view->SelectSkins();
    view->SelectItem(owned.CurrentSkinSlotId);
    ShowBuyOrUnlockButton(true);
    view->ShowScrollLeftButton(false);
    view->ShowScrollRightButton(true);
    DressPreview();
}

void ShopController::WeaponsHandler() {
    ShopView* view = View();
    GameData* data = Data();
    std::vector<WeaponModel>* weapons = Weapons();
    if (view == nullptr || data == nullptr || weapons == nullptr) {
        return;
    }
    _currentTab = ShopTab::Weapons;
    view->SetRVPricesActive(false);
    view->ShowBuyRandom(false);
    view->ShowUnlockRandom(false);
    view->UpdateShopHeroWeapon();
    const int current = data->UserGameProgressData.CurrentWeaponId();
    curShopItems.clear();
    for (int i = 0; i < static_cast<int>(weapons->size()); ++i) {
        const WeaponModel& weapon = (*weapons)[static_cast<std::size_t>(i)];
        // Weapon 0 is shown as open whether or not it is claimed, so the player has one to begin
        // with.
        curShopItems.push_back({weapon.spriteID, i, i == current, i != 0 && !weapon.IsClaimed()});
    }
    view->BindData(curShopItems);
    view->OnSkins([this] { SkinsHandler(); });
    view->SelectWeapons();
    view->SelectItem(current);
    ShowBuyOrUnlockButton(true);
    view->ShowScrollLeftButton(false);
    view->ShowScrollRightButton(true);
}

// ---- pages -------------------------------------------------------------------------------------------

int ShopController::PageLockLevel(int page) const {
    const GameSettings* settings = GameSettings::Current();
    // A result of 0 means open: any level from 1 up is above it. The first page gets it, and so
    // does every page while the settings are missing.
    if (page <= 0 || settings == nullptr) {
        return 0;
    }
    // The page after the legendary one holds more legendary items and opens with it.
    return page == 1 ? settings->UnlockRareLevel : settings->UnlockLegendaryLevel;
}

void ShopController::SelectPageHandler(int page) {
    ShopView* view = View();
    if (view == nullptr) {
        return;
    }
    // Stored before anything else, because ShowBuyOrUnlockButton below reads the page from this
    // field.
    _currentPage = page;
    view->SetRarity(static_cast<int>(RarityOfPage(page)));
    const int threshold = PageLockLevel(page);
    // The threshold itself is still locked. With a threshold of 10, a player on level 10 sees the
    // lock with 11 on it, and on level 11 the page is open. The tab is not looked at, so weapon
    // pages lock at the same levels as skin pages.
    if (page > 0 && threshold >= CurrentLevel()) {
        // The page opens once the current level is above the threshold.
        view->ShowLock(true, threshold + 1);
        view->ShowBuyRandom(false);
        view->ShowUnlockRandom(false);
    } else {
        view->ShowLock(false);
        ShowBuyOrUnlockButton(true);
    }
    // With no list there is one page and neither arrow is needed. With three pages the right arrow
    // shows on pages 0 and 1 and the left one on pages 1 and 2.
    const int pages = view->scrollList.Get() != nullptr ? view->scrollList->Count() : 1;
    view->ShowScrollLeftButton(page != 0);
    view->ShowScrollRightButton(page < pages - 1);
}

void ShopController::ScrollBy(int pages) {
    ShopView* view = View();
    ShopScrollListView* list = view != nullptr ? view->scrollList.Get() : nullptr;
    if (list == nullptr) {
        return;
    }
    // Steps past either end are dropped, not wrapped round. Only the list is moved here;
    // _currentPage changes in SelectPageHandler.
    const int target = list->SelectedIndex() + pages;
    if (target >= 0 && target < list->Count()) {
        list->SetSelectedIndex(target);
    }
}

int ShopController::ItemCount() const {
    return static_cast<int>(curShopItems.size());
}

bool ShopController::IsSlotLocked(int slot) const {
    // Places past the last item, as on a partly filled page, count as not locked and so are never
    // picked.
    if (slot < 0 || slot >= ItemCount()) {
        return false;
    }
    // Asks the saved progress, not the isLocked flag in curShopItems, so a pick rests on what the
    // player really owns.
    if (_currentTab == ShopTab::Skins) {
        const GameData* data = Data();
        return data != nullptr && !data->UserGameProgressData.ShopAndItems.HaveUnlockedSkinInSlotID(slot);
    }
    const std::vector<WeaponModel>* weapons = Weapons();
    const WeaponModel& weapon = (*weapons)[static_cast<std::size_t>(slot)];
    return !weapon.IsClaimed() && weapon.PointsToOpen() != 0;
}

bool ShopController::BuyedAllItemsAtCurrentPage() const {
    const int first = _currentPage * kPageSize;
    // Cuts a short last page: with 10 items, page 1 covers slots 6 to 9. A page with no items has
    // an empty range and counts as complete, which hides both buttons.
    const int last = std::min(first + kPageSize, ItemCount());
    for (int slot = first; slot < last; ++slot) {
        if (curShopItems[static_cast<std::size_t>(slot)].isLocked) {
            return false;
        }
    }
    return true;
}

// Leaves at most one of the two buttons visible. It reads the isLocked flags of curShopItems, so
// call it after MarkUnlocked, or a page just completed would still offer something.
void ShopController::ShowBuyOrUnlockButton(bool show) {
    ShopView* view = View();
    GameData* data = Data();
    if (view == nullptr || data == nullptr) {
        return;
    }
    if (!show || BuyedAllItemsAtCurrentPage()) {
        view->ShowBuyRandom(false);
        view->ShowUnlockRandom(false);
        return;
    }
    // Weapons have no coin price, so the video is the one offer on this tab.
    if (_currentTab == ShopTab::Weapons) {
        view->ShowBuyRandom(false);
        view->ShowUnlockRandom(true);
        return;
    }
    const int price = data->UserGameProgressData.ShopAndItems.GetSkinPriceByRarity(RarityOfPage(_currentPage));
    view->SetBuyPrice(price);
    // A negative price means the rarity is not sold for coins, and the video is offered instead.
    // At a price of 500, a player with 500 coins gets the buy button and one with 499 the video.
    const bool affordable = price >= 0 && data->UserGameProgressData.PrefsCoins() >= price;
    view->ShowUnlockRandom(!affordable);
    view->ShowBuyRandom(affordable);
}

// A slot drawn at random from the page (twice as many tries as there are items), then the first
// locked one in order.
std::optional<int> ShopController::PickLockedSlot() const {
    const int n = ItemCount();
    const int first = _currentPage * kPageSize;
    // Inclusive, unlike the bound in BuyedAllItemsAtCurrentPage, hence the + 1 in the draw. With
    // 10 items, page 1 draws from slots 6 to 9 and tries up to 20 times.
    const int last = std::min(first + kPageSize - 1, n - 1);
    engine::World& world = _game->gameObject().world();
    // The first <= last test keeps an empty page from asking for a random number out of an empty
    // range.
    for (int attempt = 0; attempt < 2 * n && first <= last; ++attempt) {
        const int slot = world.random().Range(first, last + 1);
        if (IsSlotLocked(slot)) {
            return slot;
        }
    }
    // The draws can miss by bad luck; this pass makes sure that an empty result means the page has
    // no locked slot left.
    for (int slot = first; slot < std::min(first + kPageSize, n); ++slot) {
        if (IsSlotLocked(slot)) {
            return slot;
        }
    }
    A::Log(_currentTab == ShopTab::Skins ? "no skin item to unlock" : "no weapon to unlock");
    return std::nullopt;
}

// Changes the working copy alone. The callers record the gain in the saved progress themselves.
void ShopController::MarkUnlocked(int index) {
    if (index >= 0 && index < ItemCount()) {
        curShopItems[static_cast<std::size_t>(index)].isLocked = false;
    }
}

// ---- buying and unlocking -------------------------------------------------------------------------

void ShopController::BuyHandler() {
    ShopView* view = View();
    GameData* data = Data();
    const HeroSkinsSettings* skins = Skins();
    if (view == nullptr || data == nullptr || skins == nullptr || _currentTab != ShopTab::Skins) {
        return;
    }
    // Hidden for the length of the purchase, so every way out below has to call
    // ShowBuyOrUnlockButton or the page is left without a button.
    view->ShowBuyRandom(false);
    view->ShowUnlockRandom(false);
    UserGameProgressData& progress = data->UserGameProgressData;
    const HeroSkinRarity rarity = RarityOfPage(_currentPage);
    const int price = progress.ShopAndItems.GetSkinPriceByRarity(rarity);
    // Checked again here, as the coins may have changed since the button was shown.
    if (price < 0 || progress.PrefsCoins() < price) {
        A::Log("Not enougth money");
        // The page offers what the coins allow instead.
        ShowBuyOrUnlockButton(true);
        return;
    }
    const std::optional<int> slot = PickLockedSlot();
    if (!slot) {
        ShowBuyOrUnlockButton(true);
        return;
    }
    const HeroSkinName name = skins->Items[static_cast<std::size_t>(*slot)].Name;
    // The purchase can still be refused. The view, the coin display and the working copy are
    // touched only after it has gone through.
    if (!progress.ShopAndItems.BuySkin(name, *slot, rarity)) {
        ShowBuyOrUnlockButton(true);
        return;
    }
    view->UnlockItem(*slot);
    if (InGameController* hud = FindMenuController<InGameController>()) {
        hud->SetCash(progress.PrefsCoins());
    }
    // Has to come before ShowBuyOrUnlockButton, which would otherwise count the bought skin as
    // locked.
    MarkUnlocked(*slot);
    StatsWrapper::Track(TrackId::CoinsShop, "item", ToName(ToShopRarity(rarity)));
    ShowBuyOrUnlockButton(true);
    OnHeroChangedSkin.Raise(name);
}

void ShopController::UnlockHandler() {
    ShopView* view = View();
    if (view == nullptr) {
        return;
    }
    // The weapons tab too tells the player the video is not ready, as every offer does.
    if (!RewardedOffer::IsReady()) {
        ShowNoAdToast();
        return;
    }
    // No button is offered while the video is pending. The two outcomes without a reward bring it
    // back at once; a rewarded one leaves that to the unlock methods.
    view->ShowBuyRandom(false);
    view->ShowUnlockRandom(false);
    RewardedOffer& offer = _currentTab == ShopTab::Skins ? _skinOffer : _weaponOffer;
    // Captured by value, so the reward is chosen by the tab that was open when the button was
    // tapped.
    const bool skins = _currentTab == ShopTab::Skins;
    offer.Show({.rewarded = [this, skins] { skins ? UnlockSkinForVideo() : UnlockWeaponForVideo(); },
                .unrewarded = [this] { ShowBuyOrUnlockButton(true); },
                .notPlayed =
                    [this] {
                        ShowBuyOrUnlockButton(true);
                        ShowNoAdToast();
                    }});
}

void ShopController::UnlockSkinForVideo() {
    GameData* data = Data();
    const HeroSkinsSettings* skins = Skins();
    ShopView* view = View();
    // Drawn when the video has been rewarded, not when the button was tapped. An empty result is
    // handled with the other failures below.
    const std::optional<int> slot = PickLockedSlot();
    if (data == nullptr || skins == nullptr || view == nullptr || !slot || _currentTab != ShopTab::Skins) {
        ShowBuyOrUnlockButton(true);
        return;
    }
    // Set before the view is told to unlock, so that the item event that follows finds it. Until
    // SelectItemHandler clears it, the buttons stay hidden; a coin purchase does not wait like
    // this.
    _waitForScrollUnlock = true;
    view->UnlockItem(*slot);
    MarkUnlocked(*slot);
    // Recorded as owned with no price involved, in contrast to BuySkin.
    data->UserGameProgressData.ShopAndItems.AddOpenedSkin(skins->Items[static_cast<std::size_t>(*slot)].Name,
                                                          *slot);
    view->ShowBuyRandom(false);
    view->ShowUnlockRandom(false);
}

void ShopController::UnlockWeaponForVideo() {
    std::vector<WeaponModel>* weapons = Weapons();
    ShopView* view = View();
    const std::optional<int> slot = PickLockedSlot();
    if (weapons == nullptr || view == nullptr || !slot || _currentTab != ShopTab::Weapons) {
        ShowBuyOrUnlockButton(true);
        return;
    }
    // As with skins, the buttons return with the next item event.
    _waitForScrollUnlock = true;
    view->UnlockItem(*slot);
    MarkUnlocked(*slot);
    // A reference into the live list, so the two calls below change the player's weapon itself.
    // The slot serves as index because WeaponsHandler lists the weapons in this order.
    WeaponModel& weapon = (*weapons)[static_cast<std::size_t>(*slot)];
    weapon.SetIsClaimed(true);
    // Fills up the points as well, so the progress agrees with the claim: a weapon at 30 of 100
    // points ends at 100.
    weapon.SetCurrentPoints(weapon.PointsToOpen());
}

void ShopController::ShowNoAdToast() const {
    if (FlyingPopupController* toast = FindMenuController<FlyingPopupController>()) {
        toast->Show();
    }
}

// ---- putting an item to use -------------------------------------------------------------------------

// Also raised when an unlock's animation ends, which puts the new item to use.
void ShopController::SelectItemHandler(ShopScrollListItem* item) {
    // Dealt with before the early return below, so the buttons come back even when the event
    // carries no item or one that cannot be selected. The flag is cleared so that this happens
    // once per unlock.
    if (_waitForScrollUnlock) {
        _waitForScrollUnlock = false;
        ShowBuyOrUnlockButton(true);
    }
    // Only an owned item not yet in use goes further; tapping the current one again changes
    // nothing.
    if (item == nullptr || item->IsSelected() || item->IsLocked()) {
        return;
    }
    if (_currentTab == ShopTab::Weapons) {
        SelectWeapon(item->ItemIndex());
    } else {
        SelectSkin(item->ItemIndex());
    }
}

void ShopController::SelectWeapon(int index) {
    ShopView* view = View();
    GameData* data = Data();
    if (view == nullptr || data == nullptr) {
        return;
    }
    view->SelectItem(index);
    // Keeps the working copy in step with the view, with only the chosen entry marked.
    for (ShopItemData& entry : curShopItems) {
        entry.isSelected = entry.itemIndex == index;
    }
    // The player's own choice replaces a weapon the roulette lent for the world.
    data->UserGameProgressData.RouletteBonusData.WeaponBonus.reset();
    data->UserGameProgressData.SetCurrentWeaponId(index);
    // Takes no argument, so the new weapon id has to be stored before this call.
    view->UpdateShopHeroWeapon();
}

void ShopController::SelectSkin(int slot) {
    ShopView* view = View();
    GameData* data = Data();
    const HeroSkinsSettings* skins = Skins();
    // The slot indexes the skin settings below, so it is checked against their count and not
    // against curShopItems.
    if (view == nullptr || data == nullptr || skins == nullptr || slot < 0 || slot >= skins->Count()) {
        return;
    }
    view->SelectItem(slot);
    for (ShopItemData& entry : curShopItems) {
        entry.isSelected = entry.itemIndex == slot;
    }
    const HeroSkinName name = skins->Items[static_cast<std::size_t>(slot)].Name;
    // Saved before the event and the preview: DressPreview reads the current skin back from the
    // progress, and listeners may do the same.
    data->UserGameProgressData.ShopAndItems.SetCurrentSkin(name, slot);
    OnHeroChangedSkin.Raise(name);
    DressPreview();
}

void ShopController::DressPreview() {
    ShopView* view = View();
    GameData* data = Data();
    const HeroSkinsSettings* skins = Skins();
    if (view == nullptr || data == nullptr || skins == nullptr) {
        return;
    }
    const HeroSkinName current = data->UserGameProgressData.ShopAndItems.CurrentSkin;
    // The current skin may be absent from the settings; its name is still passed on, just without
    // a title key.
    const HeroSkin* skin = skins->Find(current);
    view->UpdateShopHeroSkin(std::string(ToName(current)), skin != nullptr ? skin->TitleKey : "");
    view->UpdateShopHeroWeapon();
}

// ---- the lobby's badge --------------------------------------------------------------------------------

// The first page with a locked skin decides; the rare page counts only above its level, and the
// check ends at the legendary page while it is closed.
bool ShopController::CanBuySkinNow() const {
    const GameData* data = Data();
    const HeroSkinsSettings* skins = Skins();
    const GameSettings* settings = GameSettings::Current();
    if (data == nullptr || skins == nullptr || settings == nullptr) {
        return false;
    }
    const ShopAndItems& owned = data->UserGameProgressData.ShopAndItems;
    const int level = CurrentLevel();
    // Looks at slots 0 to 17, page by page. With thresholds of 10 and 20, a level 8 player who
    // owns the whole first page skips the rare one and ends at the legendary one with false.
    for (int page = 0; page < 3; ++page) {
        // Uses the same limit as SelectPageHandler: on the threshold level itself the page is
        // still closed.
        if (page == 1 && level <= settings->UnlockRareLevel) {
            continue;
        }
        if (page == 2 && level <= settings->UnlockLegendaryLevel) {
            return false;
        }
        const int last = std::min((page + 1) * kPageSize, skins->Count());
        for (int slot = page * kPageSize; slot < last; ++slot) {
            if (!owned.HaveUnlockedSkinInSlotID(slot)) {
                const int price = owned.GetSkinPriceByRarity(RarityOfPage(page));
                // The first locked skin answers for the whole shop. If it costs 500 and the player
                // has 300 coins, the result is false and later pages are not looked at. A price of
                // -1 marks a rarity that coins cannot buy.
                return price != -1 && data->UserGameProgressData.PrefsCoins() >= price;
            }
        }
    }
    // Reached when no locked skin was found on the pages looked at.
    return false;
}

}  // namespace duskveil
