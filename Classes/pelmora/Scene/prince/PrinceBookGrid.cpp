/*
 * Builds and drives a scrolling grid of prince cards out of free functions that keep no state of
 * their own. The screen passes in its table, container, scroll bar pointer and sort state.
 * createTable makes the table; for each cell the screen gets a row of items from row and lets
 * fillRow load it from the sorted container. The scroll helpers carry a position across a reload,
 * and applySortChoice refilters the container.
 */
#include "Classes/pelmora/Scene/prince/PrinceBookGrid.h"

#include <cstdint>

#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Node.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

namespace princebookgrid {

// The lambda refers to the caller's own pointer variable, so a container swapped in later is used,
// and that variable must outlive the listener. The event's user data is the card id itself, cast
// to a pointer, never an address to read.
void followProtection(engine::Node* screen, const char* event, SortedCardContainer* const& container) {
    screen->getEventDispatcher()->addCustomEventListener(event, [&container](engine::EventCustom* e) {
        const auto userCardId = reinterpret_cast<std::intptr_t>(e->getUserData());
        container->setCardProtectionExistsByUserCardId(static_cast<long>(userCardId));
    });
}

// Removal goes by event name, so it takes every listener registered under that name.
void stopFollowing(engine::Node* screen, const char* event) {
    screen->getEventDispatcher()->removeCustomEventListeners(event);
}

namespace {
constexpr float kItemGap = 5;
}

engine::TableView* createTable(engine::Node* host, engine::Node* base, engine::Node* design,
                               engine::TableViewDataSource* source, engine::TableViewDelegate* delegate) {
    if (!host) return nullptr;
    engine::Size size = host->getContentSize();
    // The host grows by the height the screen has beyond the design: base 1136 and design 960 add
    // 176. A second call on the same host would add it again.
    if (base && design) size.height += base->getContentSize().height - design->getContentSize().height;
    host->setContentSize(size);
    engine::TableView* table = engine::TableView::create(source, size);
    if (!table) return nullptr;
    table->setDelegate(delegate);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    host->addChild(table);
    return table;
}

engine::TableViewCell* row(engine::TableView* table, const std::function<void(PrinceBookItem*)>& onClick,
                           const std::function<void(PrinceBookItem*)>& onLongClick) {
    // A reused cell keeps the callbacks set when it was created; the ones passed now are ignored.
    if (engine::TableViewCell* cell = table->dequeueCell()) return cell;
    engine::TableViewCell* cell = engine::TableViewCell::create();
    for (int i = 0; i < kItemsPerRow; ++i) {
        PrinceBookItem* item = PrinceBookItem::createFromFile();
        if (!item) item = PrinceBookItem::create();
        const float w = item->getContentSize().width;
        // The 25 is a fixed allowance that does not follow kItemsPerRow.
        item->setPositionX((table->getViewSize().width - (kItemsPerRow * w + 25)) / 2 + i * (w + kItemGap) +
                           3);
        item->setTag(kFirstItemTag + i);
        item->setCallbackOnClick(onClick);
        item->setCallbackOnLongClick(onLongClick);
        cell->addChild(item);
    }
    return cell;
}

PrinceBookItem* itemAt(engine::TableViewCell* cell, int column) {
    return cell ? dynamic_cast<PrinceBookItem*>(cell->getChildByTag(kFirstItemTag + column)) : nullptr;
}

void fillRow(engine::TableViewCell* cell, engine::TableView* table, long row,
             const SortedCardContainer& cards, const std::function<void(PrinceBookItem*)>& mark) {
    for (int k = 0; k < kItemsPerRow; ++k) {
        PrinceBookItem* item = itemAt(cell, k);
        if (!item) continue;
        const long index = row * kItemsPerRow + k;
        if (row < 0 || index >= cards.getCardCount()) {
            // Cells are reused, so items past the last card must be hidden, and shown again below.
            item->setVisible(false);
            continue;
        }
        item->setVisible(true);
        item->setDispDataTuserCard(cards.getUserCard(index), nullptr, table);
        item->updateCardInfo(cards.getCurrentSortType());
        mark(item);
    }
}

void setupScrollBar(engine::TableView* table, SpriteBuilderScrollBar*& bar, engine::Node* host) {
    if (!table) return;
    // With 800 of content in a view of 500, the top is offset -300; zero or more means no bar.
    if (table->getContentOffset().y < 0) {
        if (!bar) {
            bar = SpriteBuilderScrollBar::createFromFile();
            if (bar && host) host->addChild(bar);
        }
        if (bar) {
            bar->init(table, 0);
            bar->setPosition(table->getPositionX() + table->getViewSize().width - 5, table->getPositionY());
        }
    } else if (bar) {
        bar->removeAllChildren();
        bar->removeFromParent();
        bar = nullptr;
    }
    table->forceStopScrolling(false);
}

float scrolledDistance(engine::TableView* table) {
    if (!table) return 0;
    // Content 800, view 500, offset -100: 200 scrolled from the top.
    return table->getContainer()->getContentSize().height - table->getViewSize().height +
           table->getContentOffset().y;
}

void scrollToDistance(engine::TableView* table, float distance) {
    if (!table || distance <= 0) return;
    const float range = table->getContainer()->getContentSize().height - table->getViewSize().height;
    // Reverses scrolledDistance. If the list shrank to a range of 150, distance 200 gives -50 and
    // the table goes to its end.
    const float d = range - distance;
    if (d >= 0)
        table->setContentOffset(engine::Vec2(0, -d), false);
    else if (range > 0)
        table->setContentOffset(engine::Vec2(0, 0), false);
}
bool applySortChoice(SortedCardContainer& container, const std::vector<TUserCard>& cards,
                     const PrinceSortPopup& popup, ConfigSortPrince& state) {
    container.setCardList(cards);
    const ConfigSortPrince chosen = ConfigSortPrince::createConfigSortPrinceByPrinceSortPopup(&popup);
    // On false nothing is saved, yet the container already holds the new card list.
    if (!container.applySortAndFilterByEnabledConfig(chosen, state)) return false;
    state.overwriteAndSave(chosen);
    return true;
}

} // namespace princebookgrid
