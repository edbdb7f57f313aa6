#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/screens/ShopItemData.h"
#include "game/ui/toolkit/UIElement.h"

namespace duskveil {

class ShopScrollListItem;

// One page of the shop's pager: up to cols x rows items in a grid of `interval`-sized cells,
// filled row by row from the top left. It passes its items' touches on.
class ShopScrollListPage : public UIElement {
  public:
    // Set in the template: the item's template path and the grid.
    std::string itemPrefab;
    float interval = 192.0f;
    int cols = 3;
    int rows = 2;

    engine::Event<ShopScrollListItem*> EventDown;
    engine::Event<ShopScrollListItem*> EventUp;
    engine::Event<glm::vec2> EventDrag;

    int Capacity() const { return cols * rows; }
    int Count() const { return static_cast<int>(_items.size()); }
    ShopScrollListItem* AddItem(const ShopItemData& data);
    const std::vector<engine::Ref<ShopScrollListItem>>& Items() const { return _items; }
    // Unsubscribes from the items and destroys them.
    void Clear();

  protected:
    void OnDestroy() override;

  private:
    void Release(bool destroyItems);

    struct Subscriptions {
        engine::SubscriptionId down = 0;
        engine::SubscriptionId up = 0;
        engine::SubscriptionId drag = 0;
    };
    std::vector<engine::Ref<ShopScrollListItem>> _items;
    std::vector<Subscriptions> _subscriptions;
};

}  // namespace duskveil
