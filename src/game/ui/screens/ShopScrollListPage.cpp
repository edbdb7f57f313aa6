/*
 * Lays shop items out in a grid and passes their touch events on as its own. AddItem creates,
 * places, fills and subscribes to one item; Release undoes the subscriptions, and destroys the
 * items as well when Clear asks for it.
 */
#include "game/ui/screens/ShopScrollListPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Widget.h"
#include "game/frame/ObjectFactory.h"
#include "game/ui/screens/ShopScrollListItem.h"

namespace duskveil {

// Returns null, with nothing recorded, when the item can't be created. Capacity isn't checked
// here: the caller has to stop at a full page, or further items land in rows below the grid.
ShopScrollListItem* ShopScrollListPage::AddItem(const ShopItemData& data) {
    ShopScrollListItem* item = ObjectFactory::Create<ShopScrollListItem>(world(), itemPrefab, &gameObject());
    if (item == nullptr) {
        return nullptr;
    }
    item->gameObject().SetName("ShopItem_" + std::to_string(data.itemIndex));
    // The count before this item is added is its place in the grid. With 3 columns of 192 on a
    // page 576 by 384, place 4 is row 1, column 1, centred at x = 0, y = -96.
    const int k = Count();
    const int row = k / cols;
    const int col = k - row * cols;
    const float w = Width();
    const float h = Height();
    item->SetPosition({-w / 2 + interval * col + interval / 2, h / 2 - interval * row - interval / 2, 0.0f});
    item->Bind(data);
    // The handlers hold a Ref, so an event that comes after the page is gone does nothing.
    engine::Ref<ShopScrollListPage> self(this);
    Subscriptions s;
    s.down = item->EventDown.Subscribe([self](ShopScrollListItem* i) {
        if (ShopScrollListPage* page = self.Get()) {
            page->EventDown.Raise(i);
        }
    });
    s.up = item->EventUp.Subscribe([self](ShopScrollListItem* i) {
        if (ShopScrollListPage* page = self.Get()) {
            page->EventUp.Raise(i);
        }
    });
    s.drag = item->EventDrag.Subscribe([self](glm::vec2 delta) {
        if (ShopScrollListPage* page = self.Get()) {
            page->EventDrag.Raise(delta);
        }
    });
    // The two lists grow together: Release finds an item's subscriptions by its index.
    _items.emplace_back(item);
    _subscriptions.push_back(s);
    return item;
}

void ShopScrollListPage::Clear() {
    Release(true);
}

void ShopScrollListPage::Release(bool destroyItems) {
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (ShopScrollListItem* item = _items[i].Get()) {
            item->EventDown.Unsubscribe(_subscriptions[i].down);
            item->EventUp.Unsubscribe(_subscriptions[i].up);
            item->EventDrag.Unsubscribe(_subscriptions[i].drag);
            if (destroyItems) {
                // Gone from the screen at once; the object itself goes at the frame's end.
                item->gameObject().SetActive(false);
                world().Destroy(item->gameObject());
            }
        }
    }
    _items.clear();
    _subscriptions.clear();
}

// The items go with the page.
void ShopScrollListPage::OnDestroy() {
    Release(false);
}

}  // namespace duskveil
