#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/screens/ShopItemData.h"
#include "game/ui/toolkit/UIElement.h"

namespace engine {
class GameObject;
}

namespace duskveil {

class ShopScrollListItem;
class ShopScrollListPage;

// The shop's pager: the items in pages of six, side by side, one page in view. A finger on an
// item drags the pages; on release the pages snap to the nearest page (the current one wins
// ties within magnetRange, so a short drag snaps back) and a fling carries on for a moment. A
// release that moved less than kTapSlop pixels is a tap: the item under it is selected.
class ShopScrollListView : public UIElement {
  public:
    static constexpr float ACCEL_FACTOR = 1.0f;
    static constexpr float DECAY_FACTOR = 0.9f;
    static constexpr float kTapSlop = 30.0f;
    static constexpr int kItemsPerPage = 6;

    engine::Event<ShopScrollListItem*> EventSelectItem;
    engine::Event<int> EventSelectPage;

    // Set in the template.
    std::string pagePrefab;
    engine::Ref<engine::GameObject> pageRoot;
    // Per second.
    float selectSpeed = 10.0f;
    // Distance between pages, in UI units.
    float interval = 640.0f;
    float magnetRange = 200.0f;

    void BindData(const std::vector<ShopItemData>& items);
    void Clear();
    // Every item is selected exactly when its index is `index`.
    void SelectItem(int index);
    // Scrolls to the item's page; when it gets there the item plays its unlock and is selected.
    void UnlockItem(int index);

    int SelectedIndex() const { return _selectedIndex; }
    // Scrolls to that page.
    void SetSelectedIndex(int page);
    int Count() const { return static_cast<int>(_pages.size()); }
    ShopScrollListItem* FindItem(int itemIndex) const;
    // Resting on a page: no finger, no fling, no scroll under way.
    bool IsSettled() const;
    float ScrollX() const { return _scrollX; }

  protected:
    bool WantsUpdates() const override { return true; }
    void Update() override;

  private:
    ShopScrollListPage* OpenPage();
    void SubscribePage(ShopScrollListPage& page);
    float PixelsToUnits(float pixels) const;
    void OnItemDown(ShopScrollListItem* item);
    void OnItemUp();
    void OnDrag(glm::vec2 deltaPixels);
    void EndDrag();
    void FinishScroll();
    void PlacePages();

    struct PageEntry {
        engine::Ref<ShopScrollListPage> page;
        engine::SubscriptionId down = 0;
        engine::SubscriptionId up = 0;
        engine::SubscriptionId drag = 0;
    };
    std::vector<PageEntry> _pages;
    std::vector<float> _magnets;
    bool _isInitialized = false;

    // The finger.
    bool _isPressed = false;
    bool _isReleased = true;
    bool _releaseHandled = true;
    bool _isDrag = false;
    bool _isDown = false;
    float _pointerX = 0.0f;  // UI units the finger has moved since it went down
    float _movedPixels = 0.0f;
    engine::Ref<ShopScrollListItem> _touchedRow;

    // The pages' motion.
    float _scrollX = 0.0f;
    float _dragOffset = 0.0f;
    float _x1 = 0.0f, _t1 = 0.0f, _x2 = 0.0f, _t2 = 0.0f;
    float _velocity = 0.0f;
    float _now = 0.0f;
    float _scrollTo = 0.0f;
    bool _isScrollTo = false;
    int _unlockItemIndex = -1;
    int _selectedIndex = 0;
    int _prevSelectedIndex = 0;
};

}  // namespace duskveil
