/*
 * Runs a searchable table of story events for two screens that differ in their kind record.
 * Entering, or confirming a search, filters the event master by story type, show period and
 * search, then hands the rows to the icon loader; its completion sorts them, builds the table and
 * slides it in. The table reads its cells back from the same row vector, and the items it fills
 * are listed so the slide-in can move them one by one. Search and scroll offset are read and
 * written through one parameter object. A tapped row saves the scroll before the scene changes,
 * while a menu choice waits for the caption to finish.
 */
#include "Classes/pelmora/Scene/prince/story/PrinceEventStoryListBase.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryScreenSupport.h"

#include <algorithm>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/prince/story/PrinceEventStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceSituationStoryLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/story/MEventGroupDao.h"
#include "Classes/pelmora/data/story/MEventStoryRelationalCardDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/prince/story/PrinceEventStoryListItem.h"
#include "Classes/pelmora/parts/prince/story/PrinceSearchEventStoryPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceSelectPopup.h"
#include "Classes/pelmora/parts/quest/QuestIconLoader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/TableViewCell.h"

namespace {
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// A condition without a predicate accepts any card, so a search with just a label keeps every
// event that has at least one related card.
bool passes(const CardSelectCondtion& condition, const MCard& card) {
    return !condition.predicate || condition.predicate(card);
}
} // namespace

// The middle value is compared with eventStoryType of the event rows, 0 here and 1 for situation
// stories; the text id names the label that findEvents treats as no prince chosen.
const PrinceEventStoryListBase::Kind PrinceEventStoryLayer::kKind{SCENE_PRINCE_EVENT_STORY, 0, "01090"};
const PrinceEventStoryListBase::Kind PrinceSituationStoryLayer::kKind{SCENE_PRINCE_SITUATION_STORY, 1,
                                                                      "01104"};

PrinceEventStoryLayer* PrinceEventStoryLayer::create() {
    return engine::createAutoreleased<PrinceEventStoryLayer>();
}

PrinceSituationStoryLayer* PrinceSituationStoryLayer::create() {
    return engine::createAutoreleased<PrinceSituationStoryLayer>();
}

PrinceEventStoryLayerParameter PrinceEventStoryLayer::createDefaultSceneParam() {
    PrinceEventStoryLayerParameter parameter;
    parameter.selectParam = defaultSelectParam();
    return parameter;
}

PrinceSituationStoryLayerParameter PrinceSituationStoryLayer::createDefaultSceneParam() {
    PrinceSituationStoryLayerParameter parameter;
    parameter.selectParam = defaultSelectParam();
    return parameter;
}

// Takes a copy of the kind and holds the loader's creation reference until the destructor.
PrinceEventStoryListBase::PrinceEventStoryListBase(const Kind& kind)
    : _kind(kind), _iconLoader(new QuestIconLoader()) {}

// Gives back the reference taken in onAssignCCBMemberVariable and the one held on the loader since
// construction. The table, scroll bar and items are not released here, as this class holds plain
// pointers to them.
PrinceEventStoryListBase::~PrinceEventStoryListBase() {
    if (_noContentNode) _noContentNode->release();
    _iconLoader->release();
}

EventStoryPrinceSelectParam PrinceEventStoryListBase::defaultSelectParam() {
    return PrinceSearchEventStoryPopup::createDefaultSelectParam();
}

// Returns a reference, so that what the search popup and saveScrollPosition write stays for the
// next reader. Writes to the scene's parameter outlast the screen; writes to the private one go
// with it.
EventStoryListParameter& PrinceEventStoryListBase::parameter() {
    if (_sceneParameter) return *_sceneParameter;
    // Opened without a parameter, or with one of another class (the factory hands that on as
    // null): the default search, kept for this screen only, where the search and the saved
    // scroll would read through a null pointer.
    if (!_ownParameter) {
        _ownParameter = std::make_unique<EventStoryListParameter>();
        _ownParameter->selectParam = defaultSelectParam();
    }
    return *_ownParameter;
}

// Scans the whole event table and, for each event that fits the kind and the time, the card
// relations until one card passes. When both conditions are set, a card that meets either of them
// is enough. Rows are copied in table order and sorted later by sortDataList.
std::vector<MEventGroup> PrinceEventStoryListBase::findEvents(const Kind& kind,
                                                              const EventStoryPrinceSelectParam& search,
                                                              std::int64_t now) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    // An empty label means the condition was not set, whatever its predicate holds.
    const bool byName = !search.cardNameCondition.label.empty();
    // The prince condition is also off when its label equals the kind's no-prince text, so that
    // label must come from the same text table for the comparison to hold.
    const bool byPrince = !search.princeCondition.label.empty() &&
                          search.princeCondition.label != texts->getCNLang(kind.noPrinceTextId);
    std::vector<MEventGroup> rows;
    auto [it, end] = MEventGroupDao::selectAll();
    for (; it != end; ++it) {
        const MEventGroup& event = it->second;
        // The cheap tests on type and show period come first, so events that cannot be listed do
        // not cost a walk through the relation table.
        if (event.eventStoryType != kind.eventStoryType ||
            !DateUtil::isStillValidNow(now, event.showStartDate, event.showEndDate))
            continue;
        // Without an active condition this starts true and the card loop is skipped, so events
        // with no related card are listed too. With one, an event needs a related card that
        // passes.
        bool keep = !byName && !byPrince;
        auto [card, cardsEnd] = MEventStoryRelationalCardDao::selectAll();
        for (; !keep && card != cardsEnd; ++card) {
            if (card->second.eventId != event.eventId) continue;
            const MCard& master = MCardDao::selectById(card->second.cardId);
            keep = (byName && passes(search.cardNameCondition, master)) ||
                   (byPrince && passes(search.princeCondition, master));
        }
        if (keep) rows.push_back(event);
    }
    return rows;
}

// The comparison must stay strict, as std::sort requires; events that share a start date come out
// in no guaranteed order.
void PrinceEventStoryListBase::sortDataList() {
    std::sort(_eventGroups.begin(), _eventGroups.end(),
              [](const MEventGroup& a, const MEventGroup& b) { return a.showStartDate > b.showStartDate; });
}

// Takes the empty-list label from the layout. A node of that name that is not a label is refused
// and the field stays as it was.
bool PrinceEventStoryListBase::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (!name) return false;
    if (std::string(name) == "_noContentNode") {
        auto* label = dynamic_cast<engine::Label*>(node);
        if (!label) return false;
        // The new label is retained before the old one is released, so being given the same label
        // twice cannot free it in between.
        label->retain();
        if (_noContentNode) _noContentNode->release();
        _noContentNode = label;
        return true;
    }
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

// Handlers are found by the name used in the layout, so a further button needs its own row in this
// table.
engine::SEL_CCControlHandler PrinceEventStoryListBase::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                     const char* name) {
    static constexpr handlertable::Button<PrinceEventStoryListBase> kButtons[] = {
        {"onClickedSearchButton", &PrinceEventStoryListBase::onClickedSearchButton},
    };
    return handlertable::find(kButtons, name);
}

void PrinceEventStoryListBase::onEnter() {
    PelmoraCoreLayer::onEnter();
    // With a root node already present the screen has been set up, and menus, caption and rows are
    // not built a second time.
    if (m_rootNode) return;
    // A menu choice is just remembered here; notifyCaptionEndComplete makes the scene change.
    princestory::showMenusHidingList(
        this, [this](int type) { _nextSceneType = type; }, [this] { hideList(); });
    setCaption(_kind.sceneType, true, this);
    updateStoryList();
}

void PrinceEventStoryListBase::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

// Starts the list over, on first entry and after a new search. Until the loader completes, an old
// table may still be standing while _eventGroups already holds the new rows, perhaps fewer, which
// is one reason tableCellAtIndex checks its index.
void PrinceEventStoryListBase::updateStoryList() {
    _eventGroups.clear();
    _shownItems.clear();
    _eventGroups =
        findEvents(_kind, parameter().selectParam, TimeSyncLogic::getInstance()->getSyncedUnixTime());
    // Captures the screen without keeping it: the loader is released with the screen, and its
    // cancel drops the completion, so a screen left during the download is not kept alive.
    _iconLoader->load(_eventGroups, [this] {
        // The order matters: createTableView reloads the table from the sorted rows, and showList
        // needs the table it made.
        sortDataList();
        createTableView();
        showList();
        hideLoadingLayer(0, 0);
    });
    // Asked after load has been called, because the completion is what takes the loading layer
    // down; it goes up only while the loader still has work.
    if (_iconLoader->isBusy()) showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
}

// Builds the table anew for the current rows and leaves it hidden for showList. If the layout
// lacks either node there is no table, and the methods that use it check for null.
void PrinceEventStoryListBase::createTableView() {
    // Cells the old table laid out while the icons came in go with it: none may stay listed.
    _shownItems.clear();
    if (_tableView) _tableView->removeFromParent();
    if (_scrollBar) _scrollBar->removeFromParent();
    // Removal may destroy both nodes, so the pointers are cleared before the early return below;
    // otherwise hideList or saveScrollPosition could reach a node that is gone.
    _tableView = nullptr;
    _scrollBar = nullptr;
    engine::Node* scroll = getObject("node_scroll");
    engine::Node* position = getObject("node_position");
    if (!scroll || !position) return;
    engine::Size size = scroll->getContentSize();
    // The view grows by the height that node_base has over node_position. With a scroll node of
    // 400, a base of 568 and a position node of 480 it becomes 488, and 475 in full screen.
    size.height += getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_position");
    if (DefineFunc::getInstance()->isFullScreen()) size.height -= 13;
    _tableView = PelmoraTableView::create(this, size);
    _tableView->setPosition(engine::Vec2(0, scroll->getPositionY()));
    _tableView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _tableView->setDelegate(this);
    _tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    engine::Node* bottom = getObject("_bottomSprite");
    // One step below _bottomSprite in z-order, or 0 when the layout has no such node.
    position->addChild(_tableView, bottom ? bottom->getLocalZOrder() - 1 : 0);
    _tableView->reloadData();
    _tableView->setVisible(false);
    // At the top of a top-down table the offset is view height minus content height, so it is
    // negative just when the rows overflow. Five rows of 90 in a view of 400 give -50 and a scroll
    // bar; four rows give 40 and none. It can be read only after reloadData.
    if (_tableView->getContentOffset().y < 0) {
        _scrollBar = SpriteBuilderScrollBar::createFromFile();
        if (_scrollBar) {
            position->addChild(_scrollBar);
            _scrollBar->init(_tableView, 0);
            _scrollBar->setPosition(
                engine::Vec2(_tableView->getPositionX() + size.width - 5, _tableView->getPositionY()));
        }
    }
    if (_noContentNode) _noContentNode->setVisible(_eventGroups.empty());
}

// Fills a reused or new cell and keeps _shownItems in step, so that showList finds the items laid
// out now. The item is found again by its tag.
engine::TableViewCell* PrinceEventStoryListBase::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    PrinceEventStoryListItem* item = nullptr;
    if (cell) {
        item = dynamic_cast<PrinceEventStoryListItem*>(cell->getChildByTag(kItemTag));
        // A cell whose item could not be created from its layout has no child with the tag, and
        // goes back empty.
        if (!item) return cell;
        // A reused item is still listed for its former row. That entry goes first, or showList
        // would animate the item twice. It is matched by event id, so this has to happen before
        // the item is given its new event.
        for (auto it = _shownItems.begin(); it != _shownItems.end(); ++it)
            if (it->second->getShownEventId() == item->getShownEventId()) {
                _shownItems.erase(it);
                break;
            }
    } else {
        cell = engine::TableViewCell::create();
        item = PrinceEventStoryListItem::createFromFile();
        if (!item) return cell;
        item->setTag(kItemTag);
        cell->addChild(item);
    }
    _shownItems.emplace_back(static_cast<long>(idx), item);
    // Centres the item: a table 320 wide and an item 305 wide give x = 7.5.
    item->setPositionX(table->getContentSize().width / 2 - item->getContentSize().width / 2);
    if (idx >= 0 && idx < static_cast<ssize_t>(_eventGroups.size()))
        item->setDispDataMainList(_eventGroups[static_cast<std::size_t>(idx)]);
    return cell;
}

// Brings the rows in. With a saved scroll place the table is moved there first and the items are
// animated here; otherwise the table's own showListItem does it.
void PrinceEventStoryListBase::showList() {
    if (_sceneParameter && _sceneParameter->hasScrollOffset) {
        if (!_tableView) return;
        // Comes before the loop because moving the table can lay out other cells, which changes
        // _shownItems.
        loadScrollPosition();
        const float width = getContentSize().width;
        for (std::size_t i = 0; i < _shownItems.size(); ++i) {
            PrinceEventStoryListItem* item = _shownItems[i].second;
            if (!item) continue;
            item->setVisible(true);
            // Items start beyond the right edge and follow one another. On a screen 320 wide they
            // start at x = 480, and the third one waits 0.04 seconds, then takes 0.2 seconds to
            // reach its centred place.
            item->setPositionX(1.5f * width);
            const float x = _tableView->getViewSize().width / 2 - item->getContentSize().width / 2;
            item->runAction(
                engine::Sequence::create(engine::DelayTime::create(static_cast<float>(i) * 0.02f),
                                         engine::EaseQuadraticActionOut::create(engine::MoveTo::create(
                                             0.2f, engine::Vec2(x, item->getPositionY())))));
        }
        _tableView->setVisible(true);
        return;
    }
    if (!_tableView) return;
    _tableView->showListItem();
    _tableView->setVisible(true);
}

void PrinceEventStoryListBase::hideList() {
    princestory::hideTableRows(_tableView);
}

// Stores the distance scrolled down from the top, not the raw offset. With content of 900 and a
// view of 400 the raw offset is -500 at the top, giving 0; at -300 it gives 200.
void PrinceEventStoryListBase::saveScrollPosition() {
    if (!_tableView) return;
    EventStoryListParameter& p = parameter();
    p.scrollOffset = _tableView->getContentSize().height - _tableView->getViewSize().height +
                     _tableView->getContentOffset().y;
    p.hasScrollOffset = true;
}

// Reverses saveScrollPosition against the present content height: content 900, view 400 and a
// saved 200 give x = 300, so the offset is set to -300. If rows were added at the end meanwhile,
// the same rows still come into view.
void PrinceEventStoryListBase::loadScrollPosition() {
    if (!_tableView || !_sceneParameter) return;
    const float x = _tableView->getContentSize().height - _tableView->getViewSize().height -
                    _sceneParameter->scrollOffset;
    // Content shorter than the saved place: kept for a later visit.
    if (x < 0) return;
    _tableView->setContentOffset(engine::Vec2(0, -x), false);
    // The place is used once. With the flag cleared, a later showList takes the ordinary path.
    _sceneParameter->hasScrollOffset = false;
    _sceneParameter->scrollOffset = 0;
}

void PrinceEventStoryListBase::onClickedSearchButton(engine::Ref*, unsigned int event) {
    if (event != PartsBase::kTouchUpInside) return;
    playSE("11001");
    PrinceSearchEventStoryPopup* popup = PrinceSearchEventStoryPopup::createFromFile();
    if (!popup) return;
    popup->setName(PrinceSearchEventStoryPopup::kPopupName);
    // The popup opens on the search now in force, so the player changes it instead of starting
    // over.
    popup->setSelectParam(parameter().selectParam);
    popup->setCallbackOnClose([popup] {
        playSE("11002");
        popup->close();
    });
    popup->setCallbackOnOk([this, popup] {
        playSE("11001");
        hideList();
        EventStoryListParameter& p = parameter();
        // The choice is copied out of the popup before the popup is closed, and before
        // updateStoryList filters by it.
        p.selectParam = popup->getSelectParam();
        // The saved place belonged to the former rows and would mean nothing in the new result.
        p.hasScrollOffset = false;
        updateStoryList();
        popup->close();
    });
    popup->open();
    // The largest 32-bit z-order keeps the popup above the screen's other children.
    addChild(popup, 2147483647);
}

// Opens the touched event's story groups. Touches are ignored once a move has begun, and an
// unreadable row gives neither sound nor move.
void PrinceEventStoryListBase::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (getIsMovePage() || !cell) return;
    auto* item = dynamic_cast<PrinceEventStoryListItem*>(cell->getChildByTag(kItemTag));
    if (!item || !item->isReadable()) return;
    playSE("11001");
    setIsMovePage(true);
    hideList();
    // Saved while the table still exists, so that coming back through the scene history can
    // restore the place.
    saveScrollPosition();
    auto* detail = new PrinceEventStoryDetailLayerParameter();
    detail->eventId = item->getShownEventId();
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(SCENE_PRINCE_EVENT_STORY_DETAIL, detail));
}

// One press closes one thing, in this order: the current popup, the prince picker, the search
// popup. The screen is left when none of them is there to close.
void PrinceEventStoryListBase::keyBackClicked(engine::Event*) {
    PelmoraPopupBase* popup = getCurrentPopup();
    if (popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    if (auto* picker = dynamic_cast<PartsBase*>(getChildByName(PrinceSelectPopup::kPopupName))) {
        playSE("11002");
        picker->hide(0);
        return;
    }
    if (closeChildPopup(PrinceSearchEventStoryPopup::kPopupName)) return;
    pressedBack(nullptr);
}

void PrinceEventStoryListBase::pressedBack(Caption*) {
    playSE("11002");
    // The scene change is requested at once, not after the caption has gone. _nextSceneType is
    // left alone, so if no menu entry was chosen the caption's end starts no second change.
    ApplicationManager::getInstance()->changePreviousScene();
    hideCaption();
    hideList();
}

void PrinceEventStoryListBase::notifyCaptionEndComplete(Caption*) {
    // Zero means no menu entry was chosen.
    if (_nextSceneType != 0)
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
}
