/*
 * Scrolls a row of pages sideways under finger, fling and programmed moves. BindData builds the
 * pages and, for each, a magnet: the scroll position that centres it. Touch events only record
 * what the finger did; Update acts on it, in a fixed order: start or end the drag, move the
 * scroll, handle a tap, place the pages. A scroll started by SetSelectedIndex or UnlockItem runs
 * until it reaches its magnet, and a new drag can't begin before that.
 */
#include "game/ui/screens/ShopScrollListView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISpace.h"
#include "game/frame/ObjectFactory.h"
#include "game/ui/screens/ShopScrollListItem.h"
#include "game/ui/screens/ShopScrollListPage.h"

namespace duskveil {

namespace {

// Within this many UI units of its target a scroll counts as arrived.
constexpr float kArrived = 1.0f;
// A fling slower than this, in UI units per second, is stopped.
constexpr float kStill = 0.1f;
// Seconds the older drag sample must lie back before the samples move on.
constexpr float kSampleGap = 0.01f;

}  // namespace

// ---- binding ---------------------------------------------------------------------------------------

void ShopScrollListView::Clear() {
    for (PageEntry& entry : _pages) {
        if (ShopScrollListPage* page = entry.page.Get()) {
            page->EventDown.Unsubscribe(entry.down);
            page->EventUp.Unsubscribe(entry.up);
            page->EventDrag.Unsubscribe(entry.drag);
            page->gameObject().SetActive(false);
            world().Destroy(page->gameObject());
        }
    }
    _pages.clear();
    _magnets.clear();
    _touchedRow.Reset();
    // An unlock still waiting for its scroll is dropped along with the old pages.
    _unlockItemIndex = -1;
}

void ShopScrollListView::SubscribePage(ShopScrollListPage& page) {
    engine::Ref<ShopScrollListView> self(this);
    PageEntry entry;
    entry.page = &page;
    entry.down = page.EventDown.Subscribe([self](ShopScrollListItem* item) {
        if (ShopScrollListView* view = self.Get()) {
            view->OnItemDown(item);
        }
    });
    entry.up = page.EventUp.Subscribe([self](ShopScrollListItem*) {
        if (ShopScrollListView* view = self.Get()) {
            view->OnItemUp();
        }
    });
    entry.drag = page.EventDrag.Subscribe([self](glm::vec2 delta) {
        if (ShopScrollListView* view = self.Get()) {
            view->OnDrag(delta);
        }
    });
    // A page's place in this list is its page number, which its position and magnet are worked out
    // from.
    _pages.push_back(entry);
}

ShopScrollListPage* ShopScrollListView::OpenPage() {
    engine::GameObject* root = pageRoot.Get() != nullptr ? pageRoot.Get() : &gameObject();
    ShopScrollListPage* page = ObjectFactory::Create<ShopScrollListPage>(world(), pagePrefab, root);
    if (page == nullptr) {
        return nullptr;
    }
    page->gameObject().SetName("ShopPage_" + std::to_string(_pages.size()));
    // The list doesn't hold this page yet, so its size is the new page's number: the third page
    // goes to 2 * 640 = 1280. SubscribePage adds the page and therefore comes after.
    page->SetX(interval * static_cast<float>(_pages.size()));
    SubscribePage(*page);
    return page;
}

void ShopScrollListView::BindData(const std::vector<ShopItemData>& items) {
    _isInitialized = true;
    Clear();
    _scrollX = 0.0f;
    _velocity = 0.0f;
    ShopScrollListPage* open = nullptr;
    for (const ShopItemData& item : items) {
        if (open == nullptr) {
            open = OpenPage();
            if (open == nullptr) {
                return;
            }
        }
        open->AddItem(item);
        if (open->Count() >= open->Capacity()) {
            // A page gets its magnet when it is full, or after the loop if it is only partly
            // filled. Thirteen items on pages of six give the magnets 0, -640 and -1280; at a
            // scroll of -1280 page 2 stands at -1280 + 2 * 640 = 0.
            _magnets.push_back(-interval * static_cast<float>(_pages.size() - 1));
            open = nullptr;
        }
    }
    if (open != nullptr) {
        _magnets.push_back(-interval * static_cast<float>(_pages.size() - 1));
    }
    if (_magnets.empty()) {
        return;
    }
    _scrollTo = _scrollX = _magnets.front();
    _isScrollTo = true;
    PlacePages();
    SetSelectedIndex(0);
    EventSelectPage.Raise(0);
}

void ShopScrollListView::SelectItem(int index) {
    for (const PageEntry& entry : _pages) {
        if (ShopScrollListPage* page = entry.page.Get()) {
            for (const engine::Ref<ShopScrollListItem>& ref : page->Items()) {
                if (ShopScrollListItem* item = ref.Get()) {
                    item->SetSelected(item->ItemIndex() == index);
                }
            }
        }
    }
}

// Gives the first match in page order, or null; the items' indices are expected to differ.
ShopScrollListItem* ShopScrollListView::FindItem(int itemIndex) const {
    for (const PageEntry& entry : _pages) {
        if (ShopScrollListPage* page = entry.page.Get()) {
            for (const engine::Ref<ShopScrollListItem>& ref : page->Items()) {
                if (ShopScrollListItem* item = ref.Get(); item != nullptr && item->ItemIndex() == itemIndex) {
                    return item;
                }
            }
        }
    }
    return nullptr;
}

void ShopScrollListView::SetSelectedIndex(int page) {
    // Without pages the clamp below would have an upper bound of -1, under its lower one, which
    // std::clamp doesn't allow.
    if (_magnets.empty()) {
        return;
    }
    page = std::clamp(page, 0, Count() - 1);
    _selectedIndex = _prevSelectedIndex = page;
    _scrollTo = _magnets[static_cast<std::size_t>(page)];
    _isScrollTo = true;
    EventSelectPage.Raise(page);
}

// The page's index is not taken as the current one here: the unlock only visits it.
void ShopScrollListView::UnlockItem(int index) {
    if (_magnets.empty()) {
        return;
    }
    // Relies on item indices following the bound order from 0 and on pages holding kItemsPerPage
    // items. Index 7 gives page 1.
    const int page = std::clamp(index / kItemsPerPage, 0, Count() - 1);
    // Kept until the scroll arrives and FinishScroll plays it; another call before then replaces
    // it.
    _unlockItemIndex = index;
    _scrollTo = _magnets[static_cast<std::size_t>(page)];
    _isScrollTo = true;
    EventSelectPage.Raise(page);
}

bool ShopScrollListView::IsSettled() const {
    // Update sets a fling that fades below kStill to exactly 0, which the comparison with 0 relies
    // on.
    return !_isDrag && !_isPressed && !_isScrollTo && _velocity == 0.0f && std::abs(_scrollX - _scrollTo) <= kArrived;
}

// ---- the finger --------------------------------------------------------------------------------------

float ShopScrollListView::PixelsToUnits(float pixels) const {
    // Without a UI root, or with a scale that isn't positive, a pixel counts as one unit. At 1.5
    // pixels per unit, 30 pixels are 20 units.
    const engine::ui::UIRoot* root = engine::ui::space::FindRoot(gameObject());
    const float perUnit = root != nullptr ? root->pixelsPerUnit() : 1.0f;
    return perUnit > 0.0f ? pixels / perUnit : pixels;
}

void ShopScrollListView::OnItemDown(ShopScrollListItem* item) {
    _isPressed = true;
    _isReleased = false;
    _touchedRow = item;
    _pointerX = 0.0f;
    _movedPixels = 0.0f;
}

void ShopScrollListView::OnItemUp() {
    _isPressed = false;
    _isReleased = true;
    // Lets Update handle this release once.
    _releaseHandled = false;
}

void ShopScrollListView::OnDrag(glm::vec2 deltaPixels) {
    _pointerX += PixelsToUnits(deltaPixels.x);
    // Adds up the path in both directions, not the distance from the start: 20 pixels right and 20
    // back make 40, which is no tap.
    _movedPixels += glm::length(deltaPixels);
}

// The nearest page wins, the current one by magnetRange.
void ShopScrollListView::EndDrag() {
    int best = _selectedIndex;
    float bestScore = 0.0f;
    for (int j = 0; j < static_cast<int>(_magnets.size()); ++j) {
        const float d = std::abs(_scrollX - _magnets[static_cast<std::size_t>(j)]);
        // Pages other than the current one have magnetRange taken off their distance. From page 0,
        // at a scroll of -250, page 0 scores 250 and page 1 scores 390 - 200 = 190, so the pager
        // moves on to page 1.
        const float score = j == _selectedIndex ? d : d - magnetRange;
        if (j == 0 || score < bestScore) {
            best = j;
            bestScore = score;
        }
    }
    _prevSelectedIndex = _selectedIndex;
    _selectedIndex = best;
    _scrollTo = _magnets[static_cast<std::size_t>(best)];
    if (best != _prevSelectedIndex) {
        EventSelectPage.Raise(best);
    }
    _isDrag = false;
    _isDown = false;
    // The span is at least 1/120 second, so a release in the frame of the press doesn't divide by
    // zero. Moving 20 units in 0.05 seconds gives 400 units per second.
    const float span = std::max(_now - _t1, 1.0f / 120.0f);
    _velocity = (_scrollX - _x1) / (span * ACCEL_FACTOR);
}

void ShopScrollListView::FinishScroll() {
    if (_unlockItemIndex < 0) {
        return;
    }
    const int index = _unlockItemIndex;
    // Cleared before the events go out, so that an unlock started by a listener isn't wiped.
    _unlockItemIndex = -1;
    if (ShopScrollListItem* item = FindItem(index)) {
        item->PlayUnlock();
        EventSelectItem.Raise(item);
    }
}

void ShopScrollListView::PlacePages() {
    for (std::size_t j = 0; j < _pages.size(); ++j) {
        if (ShopScrollListPage* page = _pages[j].page.Get()) {
            page->SetX(_scrollX + static_cast<float>(j) * interval);
        }
    }
}

void ShopScrollListView::Update() {
    if (!_isInitialized || _magnets.empty()) {
        return;
    }
    const float dt = world().time().deltaTime;
    _now += dt;
    // A press during a programmed scroll waits; if the finger is still down on arrival, the drag
    // starts then.
    if (_isPressed && !_isDrag && !_isScrollTo) {
        _x1 = _x2 = _scrollX;
        _t1 = _t2 = _now;
        _isDrag = _isDown = true;
        // Keeps the page from jumping when the drag starts. With the scroll at -640 and the
        // pointer at 5 the offset is 645; moving the pointer on to 25 gives -620.
        _dragOffset = _pointerX - _scrollX;
    }
    // Comes before the movement, so the fling already moves the pages in the frame of the release.
    if (_isReleased && _isDrag) {
        EndDrag();
    }
    if (_isDrag) {
        _scrollX = _pointerX - _dragOffset;
        // Two samples are kept so that the release speed comes from the last moments of the drag,
        // not from the whole of it.
        if (_now - _t1 > kSampleGap) {
            _x1 = _x2;
            _t1 = _t2;
            _x2 = _scrollX;
            _t2 = _now;
        }
    } else if (std::abs(_velocity) > 0.00001f) {
        _scrollX += _velocity * dt;
        _velocity *= DECAY_FACTOR;
        if (std::abs(_velocity) < kStill) {
            _velocity = 0.0f;
        }
    }
    // Capped at 1 so a long frame lands on the target instead of passing it: 0.016 seconds gives
    // 0.16, while 0.2 seconds would give 2.
    const float pull = std::min(1.0f, selectSpeed * dt);
    if (_isScrollTo) {
        _scrollX = glm::mix(_scrollX, _scrollTo, pull);
        if (std::abs(_scrollX - _scrollTo) <= kArrived) {
            _scrollX = _scrollTo;
            _isScrollTo = false;
            FinishScroll();
        }
    } else if (!_isDrag && _isReleased) {
        _scrollX = glm::mix(_scrollX, _scrollTo, pull);
    }
    if (_isReleased && !_releaseHandled) {
        _releaseHandled = true;
        ShopScrollListItem* item = _touchedRow.Get();
        // Forgotten before the event is raised, since a listener may bind new items.
        _touchedRow.Reset();
        if (item != nullptr && _movedPixels < kTapSlop) {
            item->PlayTouch();
            EventSelectItem.Raise(item);
        }
    }
    // Last, so the pages show this frame's final scroll position.
    PlacePages();
}

}  // namespace duskveil
