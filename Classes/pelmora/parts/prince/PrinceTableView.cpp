/*
 * Shows cards in rows of five and keeps the player's selection. Cards and sort state go into the
 * container, and the table then asks for a row count and for rows, which are filled by reading the
 * container by index. A tap travels from the icon to onClickPrince, which changes selectedCardList
 * and then tells the screen through its callbacks. The methods that change cards or selection do
 * not reload the table themselves. The scroll bar is a sibling in the parent, so the view has to
 * show, hide and remove it by hand.
 */
#include "Classes/pelmora/parts/prince/PrinceTableView.h"

#include <algorithm>

#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/logic/CardLogic.h"
#include "Classes/pelmora/logic/CardSupporterLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceLogic.h"
#include "Classes/pelmora/logic/PrinceWarehouseLogic.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"

PrinceTableView* PrinceTableView::create(const engine::Size& size) {
    auto* view = new PrinceTableView();
    if (!view->initWithViewSize(size)) {
        // The view is not autoreleased yet and has no other owner, so a plain delete is right
        // here.
        delete view;
        return nullptr;
    }
    view->autorelease();
    // A new object starts with one reference and the RefPtr adds a second. Without the release
    // below, the container would outlive the view.
    view->_container = engine::RefPtr<SortedCardContainer>(new SortedCardContainer());
    view->_container->release(); // the RefPtr holds the only reference
    // Deck members first, when the sort settings ask for it.
    view->_container->setHighPriorityMemberSortComparator([view](const TUserCard& a, const TUserCard& b) {
        // Gives 1 when only a is in a deck, -1 when only b is, and 0 when both or neither are. The
        // lambda holds the view as a raw pointer because the view owns the container: a counted
        // reference would make a cycle that frees neither.
        return (view->isBattleMember(static_cast<long>(a.userCardId)) ? 1 : 0) -
               (view->isBattleMember(static_cast<long>(b.userCardId)) ? 1 : 0);
    });
    view->_tableDelegate = std::make_unique<PelmoraTableViewDelegate>();
    view->setDelegate(view->_tableDelegate.get());
    view->setDataSource(view);
    view->finishLayout(view);
    view->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    return view;
}

PrinceTableView::~PrinceTableView() {
    // The bar stands in the parent and reads this table: it goes with the view.
    if (_scrollBar) _scrollBar->removeFromParent();
    // The members, _tableDelegate among them, are destroyed before the base class destructor runs.
    // Clearing both pointers here keeps the base from reaching a delegate that is gone.
    setDataSource(nullptr);
    setDelegate(nullptr);
}

bool PrinceTableView::setCardData(const std::list<TUserCard>& cards, const ConfigSortPrince& state) {
    // The cards go in first, because the sort and filter work on what the container holds.
    _container->setCardList(cards);
    return _container->applySortAndFilterByConfig(state);
}

bool PrinceTableView::applySortAndFilterByEnabledConfig(const ConfigSortPrince& state,
                                                        const ConfigSortPrince& fallback) {
    return _container->applySortAndFilterByEnabledConfig(state, fallback);
}

void PrinceTableView::setVisible(bool visible) {
    PelmoraTableView::setVisible(visible);
    if (_scrollBar) _scrollBar->setVisible(visible);
}

void PrinceTableView::setupScrollBar(float distance) {
    const float contentHeight = getContentSize().height;
    const float viewHeight = getViewSize().height;
    // Offsets count from the bottom, so rows taller than the view have a negative offset at their
    // top: 550 points of rows in a view of 300 give 300 - 550 = -250. The test reads the offset
    // the table has at the moment of the call.
    if (getContentOffset().y < 0) {
        // The bar needs a parent to stand in. Without one none is made, and a later call can still
        // make it.
        if (!_scrollBar && getParent()) {
            _scrollBar = SpriteBuilderScrollBar::createFromFile();
            if (_scrollBar) getParent()->addChild(_scrollBar);
        }
        // Set up on every call: new rows resize the knob, a moved or hidden view moves or hides it.
        if (_scrollBar) {
            _scrollBar->init(this, 0);
            // Beside the rows in the parent, 5 points in from their right edge.
            _scrollBar->setPosition(
                engine::Vec2(getPositionX() + getContentSize().width - 5, getPositionY()));
            _tableDelegate->setCallbackOnDidScroll([this](engine::ScrollView* view) {
                if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
            });
            _scrollBar->setVisible(isVisible());
        }
    } else if (_scrollBar) {
        // The scroll callback goes first and the pointer is cleared last, so scrolling cannot
        // reach a removed bar.
        _tableDelegate->setCallbackOnDidScroll(nullptr);
        _scrollBar->removeAllChildren();
        _scrollBar->removeFromParent();
        _scrollBar = nullptr;
    }
    // Rows shorter than the view stand at its top; longer ones `distance` below their top,
    // at most down to their end. A negative distance would scroll past the top: it counts as 0.
    const float y = contentHeight < viewHeight
                        ? viewHeight - contentHeight
                        : -std::max(contentHeight - viewHeight - std::max(0.f, distance), 0.f);
    setContentOffset(engine::Vec2(0, y), false);
    forceStopScrolling(false);
}

bool PrinceTableView::isBattleMember(long userCardId) const {
    return CardLogic::isBattleMember(static_cast<std::int64_t>(userCardId));
}

// The number follows from the list order and is not stored. With A, B and C selected, dropping A
// turns B from 2 into 1 and C from 3 into 2, so other icons on show need their badges redrawn too.
int PrinceTableView::getSelectionBadgeNo(long userCardId) const {
    int position = 1;
    for (const TUserCard& c : selectedCardList) {
        if (c.userCardId == userCardId) return position;
        ++position;
    }
    return 0;
}

void PrinceTableView::setAllSelectedCardList() {
    selectedCardList.clear();
    const int capacity = PrinceWarehouseLogic::getWarehouseCapacity();
    const std::int64_t profile =
        TAccountDao::selectById(PlatformUtils::getAccountId<long>()).profileUserCardId;
    for (const TUserCard& c : _container->getAllUserCards()) {
        // Skipped cards use up no room, since only added ones count. With a capacity of 3 and
        // cards A to E, where A is a deck member, the selection is B, C, D.
        if (static_cast<int>(selectedCardList.size()) >= capacity) break;
        if (isBattleMember(static_cast<long>(c.userCardId)) ||
            FavoritePrinceLogic::isFavoritePrince(c.userCardId) || c.userCardId == profile ||
            CardSupporterLogic::isCurrentSupporterCard(c.userCardId))
            continue;
        selectedCardList.push_back(c);
    }
}

void PrinceTableView::onClickPrince(PrinceBookItem* item) {
    if (!item) return;
    const TUserCard card = item->getTUserCard();
    // A refusal ends the tap before the toggle and both callbacks, and it also blocks deselecting.
    // With no rule set, every card may be tapped.
    if (_onCardEnable && !_onCardEnable(this, card)) return;
    // Cards are matched by id, because the list holds copies whose other values may differ from
    // the icon's.
    auto it = std::find_if(selectedCardList.begin(), selectedCardList.end(),
                           [&](const TUserCard& c) { return c.userCardId == card.userCardId; });
    if (it != selectedCardList.end())
        selectedCardList.erase(it);
    else
        selectedCardList.push_back(card);
    // Runs after the toggle, so a badge drawn here already reflects the new selection.
    if (_onDisplayItem) _onDisplayItem(this, item, card);
    if (_onClick) _onClick(item);
}

void PrinceTableView::onLongClickPrince(PrinceBookItem* item) {
    // A long press skips the enable rule and leaves the selection alone.
    if (_onLongClick) _onLongClick(item);
}

engine::Size PrinceTableView::cellSizeForTable(engine::TableView*) {
    return engine::Size(kRowWidth, kRowHeight);
}

ssize_t PrinceTableView::numberOfCellsInTableView(engine::TableView*) {
    const int count = getCardCount();
    // Rounds up so that a part-filled row still counts: 11 cards give 15 / 5 = 3 rows, 10 give 14
    // / 5 = 2, and none give 0.
    return (count + kItemsPerRow - 1) / kItemsPerRow;
}

engine::TableViewCell* PrinceTableView::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell) {
        // A recycled cell still carries its icons and their callbacks, so it must not be given new
        // ones.
        cell->setPosition(engine::Vec2::ZERO);
    } else {
        cell = engine::TableViewCell::create();
        for (int c = 0; c < kItemsPerRow; ++c) {
            PrinceBookItem* item = PrinceBookItem::createFromFile();
            if (!item) continue;
            item->setTag(kFirstItemTag + c);
            item->setCallbackOnClick([this](PrinceBookItem* tapped) { onClickPrince(tapped); });
            item->setCallbackOnLongClick([this](PrinceBookItem* tapped) { onLongClickPrince(tapped); });
            cell->addChild(item);
        }
    }
    const float contentWidth = table->getContainer()->getContentSize().width;
    for (int c = 0; c < kItemsPerRow; ++c) {
        auto* item = dynamic_cast<PrinceBookItem*>(cell->getChildByTag(kFirstItemTag + c));
        if (!item) continue;
        // Row 2, column 3 is card 13. With 13 cards the indices end at 12, so that icon is hidden;
        // it is not removed, because the cell may later serve a full row.
        const long index = static_cast<long>(idx) * kItemsPerRow + c;
        if (idx < 0 || index >= getCardCount()) {
            item->setVisible(false);
            continue;
        }
        const TUserCard card = _container->getUserCard(index);
        item->setDispDataTuserCard(card, nullptr, table);
        // The value of the sort key under the icon, and the outfit the prince wears.
        item->updateCardInfo(_container->getCurrentSortType());
        item->applyPrinceStyle();
        // The screen's callback comes after the standard data, so it can override the look.
        // Position and visibility are set afterwards, so hiding the icon from the callback has no
        // effect.
        if (_onDisplayItem) _onDisplayItem(this, item, card);
        // Five icons 5 points apart, centred on the rows.
        const float step = item->getContentSize().width + 5;
        // With icons 50 wide the step is 55, and in rows 275 wide the two centring terms cancel
        // (137.5 - 137.5), which leaves x at 3, 58, 113, 168 and 223.
        item->setPositionX(3 + c * step + contentWidth / 2 - 2.5f * step);
        item->setVisible(true);
    }
    return cell;
}
