/*
 * Drives a tabbed ranking list from tab press to scene change. A press goes through openTab or
 * openNearTab, which either shows rows already held or sends one request; the reply arrives in
 * eventConnectionEnd, which has the derived screen build its view and then slides the list in.
 * Tables and scroll bars sit in arrays indexed by tab, and table callbacks find their tab by
 * looking the table up there. Leaving is in two steps: the target goes into _pendingSceneType, the
 * caption is hidden, and the scene changes when the caption reports that it is gone.
 */
#include "Classes/pelmora/Scene/event/EventRankingLayerBase.h"

#include "Classes/pelmora/Config/ConfigEventRanking.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Scene/event/EventPrinceLines.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/event/MEventCard.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/logic/EventRewardLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/event/EventRankingItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

const std::string& EventRankingLayerBase::kApiPath = reqpath::ConfigEventRanking::rankingList;

namespace {

using cnlang::lang;

} // namespace

// Tabs index the six-element arrays without a range check, so a tab given here or to openTab and
// openNearTab must lie between 0 and 5.
EventRankingLayerBase::EventRankingLayerBase(int firstTab) : _currentTab(firstTab) {}

// The request object is reference counted and can outlive the screen; without clearing the
// delegate, a late reply would be delivered to a destroyed object.
EventRankingLayerBase::~EventRankingLayerBase() {
    if (_ranking) _ranking->setDelegate(nullptr);
}

bool EventRankingLayerBase::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

// Selectors meant for another target are refused. btnEvent is virtual, so the member pointer taken
// from this base still reaches the derived screen's override.
engine::SEL_CCControlHandler EventRankingLayerBase::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* name) {
    static constexpr handlertable::Button<EventRankingLayerBase> kButtons[] = {
        {"btnEvent:", &EventRankingLayerBase::btnEvent},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Prepares the screen before there are rows: "node_top" stays hidden here and is revealed by the
// first good reply in eventConnectionEnd. The menu callback stores the chosen scene before it
// hides the caption, because the end of that animation reads it.
void EventRankingLayerBase::showHeading(const Heading& heading) {
    auto menu = [this](PelmoraSceneType type) {
        _pendingSceneType = type;
        hideCaption();
        hideList();
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, menu);
    showStatusBar(true, 0.5f, 0.2f, menu, true);
    setCaption(heading.sceneType, true, this);
    setNodeVisible("node_top", false);
    // Rank 0 stands for no rank and selects the plain text; another value is put into the ranked
    // text as its argument.
    setText("txt_ranking",
            heading.rank != 0
                ? PelmoraFormat::format(lang(heading.rankedText), longToStringWithComma(heading.rank, false))
                : lang(heading.unrankedText));
    if (heading.prince)
        if (auto* sprite = getObjectAs<engine::Sprite>("img_prince"))
            PelmoraResourceUtil::setCardFullImage(sprite, heading.prince->cardId, heading.princeImageKind);
    _princeLines = eventprince::lines(heading.prince);
    setNodeVisible("txt_not_rank", false);
}

// A release outside the button counts like one inside. The sound comes after the guards, so a
// press that is ignored, for example while the page is already moving, stays silent. Callers
// compare the name, and the empty string matches no button.
std::string EventRankingLayerBase::pressedButton(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!sender || getIsMovePage() || !button) return {};
    if (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside) return {};
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    return button->getName();
}

void EventRankingLayerBase::openTab(int tab, int rankingType) {
    // Another tab's rows on their way would be read as this tab's: the press waits for them.
    if (_waitingForRows) return;
    // Set before the request goes out: the reply is shown for the current tab, and nothing else
    // here records which tab asked.
    _currentTab = tab;
    // An empty list is what marks a tab as not loaded, so a tab whose reply brought no rows is
    // asked for again at its next press.
    if (listOf(tab).empty())
        sendRankingDataApi(1, rankingType, _offsets[static_cast<std::size_t>(tab)],
                           _limits[static_cast<std::size_t>(tab)]);
    else
        createTableView();
}

// Works like openTab, but derives the offset from the rank. Rank 35 asks from offset 25, rank 11
// from 1, and ranks up to 10, the unranked 0 among them, from 0.
void EventRankingLayerBase::openNearTab(int tab, int rankingType, int rank) {
    if (_waitingForRows) return;
    _currentTab = tab;
    if (!listOf(tab).empty()) {
        createTableView();
        return;
    }
    // Stored only when rows are asked for, so getOffset keeps describing the rows that are held
    // even if a later press passes a different rank.
    _offsets[static_cast<std::size_t>(tab)] = nearOffset(rank);
    sendRankingDataApi(1, rankingType, _offsets[static_cast<std::size_t>(tab)],
                       _limits[static_cast<std::size_t>(tab)]);
}

// The move flag makes pressedButton ignore further touches while the caption slides out, so a
// second press cannot replace the target scene.
void EventRankingLayerBase::leaveByButton(int sceneType) {
    setIsMovePage(true);
    _pendingSceneType = sceneType;
    hideCaption();
}

void EventRankingLayerBase::leaveToGuild() {
    leaveByButton(GuildBelongingDao::getInstance()->isJoinedGuild() ? SCENE_GUILD_TOP : SCENE_GUILD_ENTRANCE);
}

// The way out for the back button: it plays its own sound and slides the list out together with
// the caption.
void EventRankingLayerBase::leaveBack(int sceneType) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    _pendingSceneType = sceneType;
    hideCaption();
    hideList();
}

void EventRankingLayerBase::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

// The request object is made at the first call and reused afterwards; the RefPtr keeps the
// autoreleased object alive between frames.
void EventRankingLayerBase::sendRankingDataApi(int planEventType, int rankingType, int offset, int limit) {
    if (!_ranking) _ranking = engine::createAutoreleased<ConfigEventRanking>();
    _ranking->setDelegate(this);
    _ranking->setParam(planEventType, rankingType, offset, limit);
    // Raised before the send, so that an answer handled during the call would clear the flag
    // instead of being overwritten by it.
    _waitingForRows = true;
    _ranking->sendApi(ConfigEventRanking::kEventRankingList);
}

// The flag falls before the base class handles the error: if that handling sends the request
// again, requestSentAgain raises it and it must stay raised. Errors of other requests leave the
// wait alone.
void EventRankingLayerBase::eventConnectionError(std::string apiPath, engine::Ref* request) {
    if (request && request == _ranking.get()) _waitingForRows = false;
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// The error cleared the wait so that a tab can ask again; a retry of the same request waits
// once more, or a tab pressed meanwhile would have the retried rows read as its own.
void EventRankingLayerBase::requestSentAgain(engine::Ref* request) {
    if (request && request == _ranking.get()) _waitingForRows = true;
}

void EventRankingLayerBase::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    if (!_ranking) return;
    _waitingForRows = false;
    // A reply can arrive and still carry a failure code. It takes the base class's error path,
    // with the wait already cleared, so the tab can be pressed again.
    if (_ranking->getResultCode() != 0) {
        PelmoraCoreLayer::eventConnectionError(apiPath, _ranking.get());
        return;
    }
    createTableView();
    showList();
    setNodeVisible("node_top", true);
}

void EventRankingLayerBase::updateVoice() {
    if (_princeLines.empty()) {
        setText("txt_wards", "");
        setNodeVisible("node_message", false);
        return;
    }
    // A tab without a line of its own gives an empty text, which hides the message box: with three
    // lines, tabs 0 to 2 speak and tab 3 shows none.
    const std::string line = _currentTab >= 0 && _currentTab < static_cast<int>(_princeLines.size())
                                 ? _princeLines[_currentTab]
                                 : "";
    setText("txt_wards", line);
    setNodeVisible("node_message", !line.empty());
}

// False means the layout has no "node_position" or the table could not be created; the slot then
// stays null and a later call tries again.
bool EventRankingLayerBase::ensureTable(int tab) {
    const std::size_t i = static_cast<std::size_t>(tab);
    if (_tables[i]) return true;
    engine::Node* holder = getObject("node_position");
    if (!holder) return false;
    engine::Size size = getNodeContentSize("node_scroll");
    // The list grows by the height "node_base" has beyond "node_position": with 480 and 400, a 300
    // high scroll area becomes 380.
    size.height += getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_position");
    PelmoraTableView* table = PelmoraTableView::create(this, size);
    if (!table) return false;
    table->setPosition(0, getNodePositionY("node_scroll"));
    table->setDelegate(this);
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    // Must come before reloadData, whose callbacks look the table up in this array to find the
    // rows to count and draw.
    _tables[i] = table; // the rows it loads are the tab's (see tableCellAtIndex)
    holder->addChild(table);
    table->reloadData();
    // Left hidden so that showList can tell a fresh table from one already on screen.
    table->setVisible(false);
    // A negative offset means the rows are taller than the view. At 60 a row, 20 rows in a 400
    // high view start at 400 - 1200 = -800 and get a bar; 5 rows give +100 and need none.
    if (table->getContentOffset().y < 0)
        if (SpriteBuilderScrollBar* bar = SpriteBuilderScrollBar::createFromFile()) {
            holder->addChild(bar);
            bar->init(table, 0);
            bar->setPosition(table->getPositionX() + table->getContentSize().width - 5,
                             table->getPositionY());
            _scrollBars[i] = bar;
        }
    return true;
}

// Slots of tabs not opened yet are null and skipped. A tab outside the array hides what exists.
void EventRankingLayerBase::showOnlyTable(int tab) {
    for (std::size_t i = 0; i < _tables.size(); ++i) {
        if (_tables[i]) _tables[i]->setVisible(static_cast<int>(i) == tab);
        if (_scrollBars[i]) _scrollBars[i]->setVisible(static_cast<int>(i) == tab);
    }
}

void EventRankingLayerBase::showList() {
    // Only a hidden list slides in: a reply's list is already shown.
    PelmoraTableView* table = _tables[static_cast<std::size_t>(_currentTab)];
    if (!table || table->isVisible()) return;
    table->showListItem();
    table->setVisible(true);
}

// Does nothing when the screen is left before the tab's table was made.
void EventRankingLayerBase::hideList() {
    if (PelmoraTableView* table = _tables[static_cast<std::size_t>(_currentTab)]) table->hideListItem();
}

ssize_t EventRankingLayerBase::numberOfCellsInTableView(engine::TableView* table) {
    // The asking table's own tab, not the current one: a hidden table still decelerating after a
    // tab switch would count another tab's rows and ask past the end of a shorter list.
    for (std::size_t i = 0; i < _tables.size(); ++i)
        if (_tables[i] == table) return static_cast<ssize_t>(listOf(static_cast<int>(i)).size());
    // Reached by a table that is not in the array, such as one asking before ensureTable has
    // stored it.
    return static_cast<ssize_t>(listOf(_currentTab).size());
}

engine::TableViewCell* EventRankingLayerBase::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // The asking table's own tab: a hidden table still decelerating after a tab switch would
    // otherwise fill its cells with another tab's rows.
    int tab = _currentTab;
    for (std::size_t i = 0; i < _tables.size(); ++i)
        if (_tables[i] == table) tab = static_cast<int>(i);
    engine::TableViewCell* cell = table->dequeueCell();
    EventRankingItem* row = nullptr;
    if (cell) {
        // A reused cell already holds its row part, found by the tag given when it was made, so
        // the layout is loaded just for new cells.
        row = dynamic_cast<EventRankingItem*>(cell->getChildByTag(kRowTag));
        if (!row) return cell;
    } else {
        cell = engine::TableViewCell::create();
        row = dynamic_cast<EventRankingItem*>(PartsBase::loadUI("ccbi/parts/event/EventRankingItem"));
        if (!row) return cell;
        row->setTag(kRowTag);
        cell->addChild(row);
    }
    // Centres the row: a 280 wide row in a 320 wide table starts at 20.
    row->setPositionX((table->getContentSize().width - row->getContentSize().width) * 0.5f);
    const engine::ValueVector& list = listOf(tab);
    if (idx >= 0 && static_cast<std::size_t>(idx) < list.size() &&
        list[static_cast<std::size_t>(idx)].getType() == engine::Value::Type::MAP)
        fillRow(row, list[static_cast<std::size_t>(idx)].asValueMap());
    return cell;
}

void EventRankingLayerBase::scrollViewDidScroll(engine::ScrollView* view) {
    for (std::size_t i = 0; i < _tables.size(); ++i)
        if (_tables[i] == view && _scrollBars[i]) _scrollBars[i]->scrollViewDidScroll(view);
}

// An open popup takes the back key first; the next press leaves the screen. pressedBack gets null
// here, so overrides must not rely on a caption.
void EventRankingLayerBase::keyBackClicked(engine::Event*) {
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    pressedBack(nullptr);
}

void EventRankingLayerBase::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

// Reads the target stored by whichever way out was taken, which is why each of them sets it before
// hiding the caption.
void EventRankingLayerBase::notifyCaptionEndComplete(Caption*) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(_pendingSceneType, nullptr));
}
