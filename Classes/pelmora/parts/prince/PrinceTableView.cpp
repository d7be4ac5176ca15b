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

namespace {
const std::vector<TUserCard> kNoCards;
}

PrinceTableView* PrinceTableView::create(const engine::Size& size) {
    auto* view = new PrinceTableView();
    if (!view->initWithSize(size)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

PrinceTableView::~PrinceTableView() {
    // The bar stands in the parent and reads this table: it goes with the view.
    if (_scrollBar) _scrollBar->removeFromParent();
    if (_table) {
        _table->setDataSource(nullptr);
        _table->setDelegate(nullptr);
    }
}

bool PrinceTableView::initWithSize(const engine::Size& size) {
    if (!Node::init()) return false;
    setContentSize(size);
    _container = engine::RefPtr<SortedCardContainer>(new SortedCardContainer());
    _container->release(); // the RefPtr holds the only reference
    // Deck members first, when the sort settings ask for it.
    _container->setHighPriorityMemberSortComparator([this](const TUserCard& a, const TUserCard& b) {
        return (isBattleMember(static_cast<long>(a.userCardId)) ? 1 : 0) -
               (isBattleMember(static_cast<long>(b.userCardId)) ? 1 : 0);
    });
    _table = engine::TableView::create(this, size);
    if (!_table) return false;
    _table->setDirection(engine::ScrollView::Direction::VERTICAL);
    _table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    _table->setDelegate(this);
    addChild(_table);
    return true;
}

bool PrinceTableView::setCardData(const std::list<TUserCard>& cards, const ConfigSortPrince& state) {
    _container->setCardList(cards);
    return _container->applySortAndFilterByConfig(state);
}

bool PrinceTableView::setCardData(const std::vector<TUserCard>& cards, const ConfigSortPrince& state) {
    _container->setCardList(cards);
    return _container->applySortAndFilterByConfig(state);
}

bool PrinceTableView::applySortAndFilterByEnabledConfig(const ConfigSortPrince& state,
                                                        const ConfigSortPrince& fallback) {
    return _container->applySortAndFilterByEnabledConfig(state, fallback);
}

const std::vector<TUserCard>& PrinceTableView::getShownCards() const {
    return _container ? _container->getAllUserCards() : kNoCards;
}

void PrinceTableView::reloadData() {
    if (_table) _table->reloadData();
}

void PrinceTableView::setVisible(bool visible) {
    Node::setVisible(visible);
    if (_scrollBar) _scrollBar->setVisible(visible);
}

void PrinceTableView::setupScrollBar(float distance) {
    if (!_table) return;
    const float contentHeight = _table->getContainer()->getContentSize().height;
    const float viewHeight = _table->getViewSize().height;
    if (_table->getContentOffset().y < 0) {
        if (!_scrollBar && getParent()) {
            _scrollBar = SpriteBuilderScrollBar::createFromFile();
            if (_scrollBar) {
                getParent()->addChild(_scrollBar);
                _scrollBar->init(_table, 0);
                // Beside the rows in the parent, 5 points in from their right edge.
                _scrollBar->setPosition(
                    engine::Vec2(getPositionX() + getContentSize().width - 5, getPositionY()));
                _scrollBar->setVisible(isVisible());
            }
        }
    } else if (_scrollBar) {
        _scrollBar->removeAllChildren();
        _scrollBar->removeFromParent();
        _scrollBar = nullptr;
    }
    // Rows shorter than the view stand at its top; longer ones `distance` below their top,
    // at most down to their end. A negative distance would scroll past the top: it counts as 0.
    const float y = contentHeight < viewHeight
                        ? viewHeight - contentHeight
                        : -std::max(contentHeight - viewHeight - std::max(0.f, distance), 0.f);
    _table->setContentOffset(engine::Vec2(0, y), false);
    _table->forceStopScrolling(false);
}

float PrinceTableView::getScrollPosition() const {
    if (!_table) return 0;
    return _table->getContainer()->getContentSize().height - _table->getViewSize().height +
           _table->getContentOffset().y;
}

bool PrinceTableView::isBattleMember(long userCardId) const {
    return CardLogic::isBattleMember(static_cast<std::int64_t>(userCardId));
}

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
    for (const TUserCard& c : getShownCards()) {
        if (static_cast<int>(selectedCardList.size()) >= capacity) break;
        if (isBattleMember(static_cast<long>(c.userCardId)) ||
            FavoritePrinceLogic::isFavoritePrince(c.userCardId) || c.userCardId == profile ||
            CardSupporterLogic::isCurrentSupporterCard(c.userCardId))
            continue;
        selectedCardList.push_back(c);
    }
}

void PrinceTableView::onTapCard(const TUserCard& card, PrinceBookItem* item) {
    if (_onCardEnable && !_onCardEnable(this, card)) return;
    auto it = std::find_if(selectedCardList.begin(), selectedCardList.end(),
                           [&](const TUserCard& c) { return c.userCardId == card.userCardId; });
    if (it != selectedCardList.end())
        selectedCardList.erase(it);
    else
        selectedCardList.push_back(card);
    if (_onDisplayItem) _onDisplayItem(this, item, card);
    if (_onClick) _onClick(item);
}

void PrinceTableView::onLongTapCard(PrinceBookItem* item) {
    if (_onLongClick) _onLongClick(item);
}

engine::Size PrinceTableView::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return engine::Size(kRowWidth, kRowHeight);
}

ssize_t PrinceTableView::numberOfCellsInTableView(engine::TableView*) {
    const int count = getCardCount();
    return (count + kItemsPerRow - 1) / kItemsPerRow;
}

engine::TableViewCell* PrinceTableView::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell) {
        cell->setPosition(engine::Vec2::ZERO);
    } else {
        cell = engine::TableViewCell::create();
        for (int c = 0; c < kItemsPerRow; ++c) {
            PrinceBookItem* item = PrinceBookItem::createFromFile();
            if (!item) continue;
            item->setTag(kFirstItemTag + c);
            item->setCallbackOnClick(
                [this](PrinceBookItem* tapped) { onTapCard(tapped->getTUserCard(), tapped); });
            item->setCallbackOnLongClick([this](PrinceBookItem* tapped) { onLongTapCard(tapped); });
            cell->addChild(item);
        }
    }
    const float contentWidth = table->getContainer()->getContentSize().width;
    for (int c = 0; c < kItemsPerRow; ++c) {
        auto* item = dynamic_cast<PrinceBookItem*>(cell->getChildByTag(kFirstItemTag + c));
        if (!item) continue;
        const long index = static_cast<long>(idx) * kItemsPerRow + c;
        if (idx < 0 || index >= getCardCount()) {
            item->setVisible(false);
            continue;
        }
        const TUserCard card = _container->getUserCard(index);
        item->setDispDataTuserCard(card, nullptr, table);
        // The value of the sort key under the icon, and the outfit the prince wears.
        item->updateCardInfo(static_cast<int>(_container->getCurrentSortType()));
        item->applyPrinceStyle();
        if (_onDisplayItem) _onDisplayItem(this, item, card);
        // Five icons 5 points apart, centred on the rows.
        const float step = item->getContentSize().width + 5;
        item->setPositionX(3 + c * step + contentWidth / 2 - 2.5f * step);
        item->setVisible(true);
    }
    return cell;
}

void PrinceTableView::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}
