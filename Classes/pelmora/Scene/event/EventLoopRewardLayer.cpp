/*
 * Shows the rewards of a looping event as up to three scrolling lists: index 0 holds the
 * first-time rewards, 1 the loop rewards, 2 the guild rewards. onEnter asks for the player's own
 * lists, their reply asks for the guild list, and the second reply fills the rows, picks the
 * opening list and builds its table; another list is built when it is first shown. _listType
 * indexes the tables and the offsets alike, so an offset has to be saved before _listType changes.
 * Two statics carry one list's offset across a visit to the prince detail scene.
 */
#include "Classes/pelmora/Scene/event/EventLoopRewardLayer.h"

#include "Classes/pelmora/Scene/event/EventRewardRows.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"

#include <algorithm>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigEventGuildReward.h"
#include "Classes/pelmora/Config/ConfigEventReward.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/CommonButton.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemopiFace.h"
#include "Classes/pelmora/parts/common/MemopiRarityStars.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PrinceFace.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/event/EventTopPrinceNode.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

// One slot per list, holding two kinds of value. markNextRewards puts in distances of zero or more
// for a fresh opening; after that the slots take content offsets read back from the tables, and a
// negative one is how setDispItems recognises the list to restore.
std::array<float, 3> EventLoopRewardLayer::_scrollOffsetY{0, 0, 0};
// Set by openPrinceDetail and read by the next instance's constructor and setDispItems, then
// cleared in createTableView. Clearing it earlier than that would lose the place the player left.
bool EventLoopRewardLayer::_keepScrollOffsetY = false;

namespace {

// The same two paths serve sendTo and the table in eventConnectionEnd, so a reply finds its
// handler by the path it was sent to.
const std::string& kRewardListPath = reqpath::RankingEventReward::rewardList;
const std::string& kGuildRewardListPath = reqpath::RankingEventReward::guildRewardList;

using R = PartsBaseReader;

constexpr const char* kCellLayout = "ccbi/parts/event/eventReward/EventPointRewardCell";
constexpr const char* kRoundLayout = "ccbi/parts/event/eventReward/EventRepeatRoundCount";
constexpr const char* kExplanationLayout = "ccbi/parts/event/eventReward/EventRepeatExplanation";
constexpr const char* kToRepeatLayout = "ccbi/parts/event/eventReward/EventToRepeatReward";
constexpr const char* kToFirstLayout = "ccbi/parts/event/eventReward/EventToFirstTimeReward";
constexpr const char* kCommunityLayout = "ccbi/parts/event/EventCommunityBtn";
constexpr const char* kFont = "fonts/ModeMinAStd-B.ttf";

using cnlang::lang;

std::string comma(std::int64_t v) {
    return PartsBaseReader::longToStringWithComma(v, false);
}

// Looks the row up again at each call from the event id ConfigEvent holds at that moment, so
// callers take it once into a local.
MPlanEvent currentEvent() {
    return MPlanEventDao::selectById(ConfigEvent::getInstance()->getEventId());
}

// One next mark over the rows, counting the received ones while the search runs.
void searchNext(std::vector<EventLoopRewardLayer::EventReward>& rows, bool& searching, int& count) {
    for (auto& row : rows) {
        // Cleared on every row, even after the search has ended, so a list never keeps an older
        // mark beside the new one.
        row.nextRewardFlg = false;
        if (!searching) continue;
        if (row.rewardGetFlg) {
            // Counts the received rows in front of the first open one. For received, received,
            // open, received the count is 2 and the third row gets the mark; the fourth is not
            // counted.
            ++count;
        } else {
            row.nextRewardFlg = true;
            searching = false;
        }
    }
}

} // namespace

EventLoopRewardLayer::EventLoopRewardLayer() {
    // The offsets outlive the instance because they are static, so a fresh visit has to zero them
    // here, while a return from the detail scene keeps them.
    if (!_keepScrollOffsetY) _scrollOffsetY = {0, 0, 0};
}

EventLoopRewardLayer::~EventLoopRewardLayer() {
    // Both requests name this layer as their delegate, so they are unhooked before it goes away.
    // Either may still be null, as when the layer is destroyed before its replies came.
    replytable::unhook(this, {_eventReward.get(), _guildEventReward.get()});
}

// Statics survive from one instance to the next, so a test that left them set would change how the
// following one opens.
void EventLoopRewardLayer::resetForTests() {
    _scrollOffsetY = {0, 0, 0};
    _keepScrollOffsetY = false;
}

std::vector<EventLoopRewardLayer::EventReward>
EventLoopRewardLayer::readRewards(const engine::ValueVector& entries) {
    return readEventRewardRows(entries, true);
}

// Marks the next reward and works out where each list opens. Take five first-time rows and two
// loop rows all received, with a third loop row open: the count is 7, list 1 opens, scroll[0]
// stays 0, and scroll[1] is two row heights plus 60, less 33 at the end.
EventLoopRewardLayer::Opening EventLoopRewardLayer::markNextRewards(std::vector<EventReward>& first,
                                                                    std::vector<EventReward>& loop,
                                                                    std::vector<EventReward>& guild,
                                                                    bool loopListGiven) {
    Opening opening;
    int count = 0;
    // One flag and one count run through the first-time and loop rows in turn, so the two lists
    // share a single next mark. The guild rows get a flag and count of their own.
    bool searching = true;
    searchNext(first, searching, count);
    // Still searching here means that no first-time row is open. The loop list is then the opening
    // one, provided the reply brought one at all.
    if (searching && loopListGiven) opening.listType = 1;
    searchNext(loop, searching, count);
    int guildCount = 0;
    bool guildSearching = true;
    searchNext(guild, guildSearching, guildCount);

    const int size = static_cast<int>(first.size());
    // Stored before the first-time rows are taken off below: setDispItems needs the whole count on
    // a return.
    opening.receivedCount = count;
    if (opening.listType != 1) opening.scroll[0] = kRowHeight * static_cast<float>(count);
    // Reached only when all first-time rows are received, since the count stops at the first open
    // one. With the count equal to the size, no loop row is received yet and that list opens at 0.
    if (count >= size) {
        opening.scroll[1] = count == size ? 0 : kRowHeight * static_cast<float>(count - size) + 60;
        count -= size;
    }
    // A guild list without an open row has nothing to scroll to, so its distance stays 0.
    if (!guild.empty() && guildSearching == false)
        opening.scroll[2] = kRowHeight * static_cast<float>(guildCount);
    // At most one of the two own lists is pulled back by 33, and a distance of 33 or less is left
    // alone, so the result never drops below zero. That matters because a negative slot has a
    // meaning of its own in setDispItems.
    if (opening.scroll[0] > 33)
        opening.scroll[0] -= 33;
    else if (opening.scroll[1] > 33)
        opening.scroll[1] -= 33;
    if (opening.scroll[2] > 33) opening.scroll[2] -= 33;
    // After the subtraction above, count holds the received loop rows if the first-time list is
    // complete; the test on listType keeps that case from making row 0 of the first-time list
    // taller.
    opening.firstRowExtraHeight = count == 0 && opening.listType == 0 ? 13 : 0;
    opening.guildFirstRowExtraHeight = guildCount == 0 ? 13 : 0;
    return opening;
}

// Connects the two tab buttons of the layout by the handler names written there. A target other
// than this layer gets null.
engine::SEL_CCControlHandler EventLoopRewardLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<EventLoopRewardLayer> kButtons[] = {
        {"onClickedSelfRewardTabButton", &EventLoopRewardLayer::onClickedSelfRewardTabButton},
        {"onClickedGuildRewardTabButton", &EventLoopRewardLayer::onClickedGuildRewardTabButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void EventLoopRewardLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // With a root node already in place the screen has been set up, so entering again sends no
    // second request and puts up no second cover.
    if (m_rootNode) return;
    showMenusAndCaption(SCENE_EVENT_REWARD_LOOP);
    // The cover stays until guildRewardListReply or eventConnectionError takes it down, which
    // hides the unfilled layout while the two requests run one after the other.
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    const MPlanEvent row = currentEvent();
    loadEventBackground(row.backgroundImgFile);
    if (!_eventReward) _eventReward = engine::createAutoreleased<ConfigEventReward>();
    // The delegate has to be set before sendTo, since the reply comes back through
    // eventConnectionEnd on it.
    _eventReward->setDelegate(this);
    _eventReward->setPlanEventType(1);
    _eventReward->setRewardType(1);
    _eventReward->sendTo(kRewardListPath);
    _nextSceneType = SCENE_EVENT_TOP;
}

void EventLoopRewardLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    // The title goes on after the caption exists.
    const MPlanEvent row = currentEvent();
    // An event with a base event is one half of a pair, so its half name goes into the title; a
    // single event gets the fixed text.
    if (caption)
        caption->setCaptionName(row.basePlanEventId != 0 ? PelmoraFormat::format(lang("00504"), row.halfName)
                                                         : lang("00503"));
}

void EventLoopRewardLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    using L = EventLoopRewardLayer;
    // Both handlers test for a refusal first and only then go on to the reply steps, so a refused
    // first request never sends the second.
    static const replytable::Row<L, const std::string&, engine::Ref*> kRows[] = {
        {kRewardListPath, &L::rewardListAnswer},
        {kGuildRewardListPath, &L::guildRewardListAnswer},
    };
    replytable::dispatch(*this, kRows, apiPath, apiPath, request);
}

// A refusal is not an empty list: the error road, as for a lost reply.
bool EventLoopRewardLayer::refused(const std::string& apiPath, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    // Result code 0 is the accepted case. A request that is not a ConfigBase has no code to read
    // and passes as accepted.
    if (!config || config->getResultCode() == 0) return false;
    eventConnectionError(apiPath, request);
    return true;
}

void EventLoopRewardLayer::rewardListAnswer(const std::string& apiPath, engine::Ref* request) {
    if (!refused(apiPath, request)) rewardListReply();
}

void EventLoopRewardLayer::guildRewardListAnswer(const std::string& apiPath, engine::Ref* request) {
    if (!refused(apiPath, request)) guildRewardListReply();
}

// Nothing is drawn yet: setDispItems needs the guild entries to decide on the tabs, so the screen
// waits for this second request.
void EventLoopRewardLayer::rewardListReply() {
    if (!_guildEventReward) _guildEventReward = engine::createAutoreleased<ConfigEventGuildReward>();
    _guildEventReward->setDelegate(this);
    _guildEventReward->setPlanEventType(1);
    _guildEventReward->setRewardType(1);
    _guildEventReward->sendTo(kGuildRewardListPath);
}

void EventLoopRewardLayer::guildRewardListReply() {
    // The order matters. setDispItems fills the rows and chooses _listType, createTableView builds
    // the table for that list, and showList can only show a table that exists. The cover comes off
    // last, over a finished screen.
    setDispItems();
    createTableView();
    showList();
    hideLoadingConnect();
}

void EventLoopRewardLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // The entering's cover is opaque and only a reply takes it down: an error popup closed
    // without a retry would leave the screen black and dead under it.
    hideLoadingConnect();
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// Fills the header, reads the three reward lists and decides which list opens, on a fresh visit by
// the next reward and on a return by the kept offset. It is meant to run once per screen, since
// some of its layout changes are relative to the current values.
void EventLoopRewardLayer::setDispItems() {
    ConfigEvent* event = ConfigEvent::getInstance();
    const MPlanEvent row = currentEvent();
    const engine::ValueMap& next = event->getNextPointRewardDto();
    const engine::ValueMap& guildNext = event->getNextGuildPointRewardDto();
    setNodeVisible("_nodeSelfRewardTab", _tabType == kSelfTab);
    setNodeVisible("_nodeGuildRewardTab", _tabType == kGuildTab);
    // The empty fallback is a temporary; binding the result to a const reference keeps it alive to
    // the end of the function, where readRewards still uses it.
    const engine::ValueVector& guildEntries =
        _guildEventReward ? _guildEventReward->getRewardListEvent() : engine::ValueVector();
    // Puts a new label at the placeholder's position with its anchor, as a child of _pointHeader.
    // If the placeholder, the header or the font is missing, no label is added and the rest of the
    // screen goes on.
    auto newLabel = [this](const char* place, const std::string& text) {
        engine::Node* at = getObject(place);
        engine::Node* header = getObject("_pointHeader");
        engine::Label* label = engine::Label::createWithTTF(text, kFont, 11);
        if (!at || !header || !label) return;
        label->setAnchorPoint(at->getAnchorPoint());
        label->setPosition(at->getPosition());
        header->addChild(label);
    };
    // A pair of halves shows both point totals and hides the tab bar, so the guild list cannot be
    // reached by a button there.
    if (row.basePlanEventId != 0) {
        setNodeVisible("node_tab", false);
        setNodeVisible("node_single_event_point", false);
        setNodeVisible("node_double_event_point", true);
        const std::string firstPoint = comma(R::getDataLL(next, "firstHalfPoint"));
        const std::string secondPoint = comma(R::getDataLL(next, "secondHalfPoint"));
        const std::string another = R::getDataStr(next, "anotherHalfName");
        // The row that is its own base is the first half. With base 12, event 12 takes this branch
        // and names itself first; event 13 takes the other and names itself second. The running
        // half's points go into a new label in place of the hidden one.
        if (row.planEventId == row.basePlanEventId) {
            setNodeVisible("_pointFirstPart", false);
            newLabel("_pointFirstPart", firstPoint + " pt");
            setText("_pointSecondPart", secondPoint + " pt");
            setNodeVisible("node_firstPart", true);
            setNodeVisible("node_secondPart", false);
            setText("firstHalfName", row.halfName);
            setText("secondHalfName", another);
        } else {
            setText("_pointFirstPart", firstPoint + "pt");
            setNodeVisible("_pointSecondPart", false);
            setNodeVisible("node_firstPart", false);
            setNodeVisible("node_secondPart", true);
            setText("firstHalfName2", another);
            setText("secondHalfName2", row.halfName);
            newLabel("_pointSecondPart", secondPoint + "pt");
        }
    } else {
        setNodeVisible("node_single_event_point", true);
        setNodeVisible("node_double_event_point", false);
        // Without guild entries there is nothing to switch to, so the tabs go and the point total
        // moves to the header variant without a guild line.
        if (guildEntries.empty()) {
            setNodeVisible("node_tab", false);
            setNodeVisible("_withGuildRewardNode", false);
            setNodeVisible("_withoutGuildRewardNode", true);
            setText("_eventPoint", comma(R::getDataLL(next, "currentPoint")) + "pt");
        } else {
            setNodeVisible("node_tab", true);
            setNodeVisible("_withGuildRewardNode", true);
            setNodeVisible("_withoutGuildRewardNode", false);
            const engine::Size size = getNodeContentSize("node_scroll");
            // Takes 37 off the height while the tab bar is shown. The change is relative, so
            // running it twice would shrink the area twice.
            setNodeContentSize("node_scroll", engine::Size(size.width, size.height - 37));
            setText("_singleEventPoint", comma(R::getDataLL(next, "currentPoint")) + "pt");
            // Outside a guild there is no total to read, so a plain zero is shown.
            setText("_singleEventGuildPoint",
                    event->getJoinGuildFlg() ? comma(R::getDataLL(guildNext, "currentPoint")) + "pt" : "0pt");
        }
    }
    if (event->getEventStatus() == 2) {
        // The end header pushes the point header down by its own height plus 10. createTableView
        // takes the same amount off the list height and places the tabs from the moved header, so
        // this has to happen first.
        setNodeVisible("_endHeader", true);
        setNodePositionY("_pointHeader",
                         getNodePositionY("_pointHeader") - (getNodeContentSizeHeight("_endHeader") + 10));
    }

    _firstTimeRewards =
        readRewards(_eventReward ? _eventReward->getRewardListEvent() : engine::ValueVector());
    const engine::ValueVector loopList =
        _eventReward ? _eventReward->getLoopRewardList() : engine::ValueVector();
    _loopRewards = readRewards(loopList);
    _guildRewards = readRewards(guildEntries);
    // The rows have to be read before this call, because the marks are written into them. Whether
    // there is a loop list is judged by the raw entries of the reply.
    const Opening opening =
        markNextRewards(_firstTimeRewards, _loopRewards, _guildRewards, !loopList.empty());
    _listType = _selfListType = opening.listType;
    _firstRowExtraHeight = opening.firstRowExtraHeight;
    _guildFirstRowExtraHeight = opening.guildFirstRowExtraHeight;
    // On a fresh visit the computed distances replace all three slots, and setTab keeps the chosen
    // list because _selfListType was set to it just above.
    if (!_keepScrollOffsetY) {
        _scrollOffsetY = opening.scroll;
        setTab(kSelfTab);
        return;
    }
    // On a return the received count stays whole and the restored list decides.
    const auto restoredExtra = [this, &opening] {
        _firstRowExtraHeight = opening.receivedCount == 0 && _listType == 0 ? 13 : 0;
    };
    for (int list = 0; list < 3; ++list) {
        // openPrinceDetail zeroes the other slots, so the negative one names the list the player
        // left. If no slot is negative, the list chosen by markNextRewards stays.
        if (_scrollOffsetY[list] >= 0) continue;
        if (list < 2) {
            _listType = _selfListType = list;
            _tabType = kSelfTab;
        } else {
            // _selfListType is left at the list chosen by markNextRewards, so a later press on the
            // self tab opens that one.
            _listType = 2;
            _tabType = kGuildTab;
            // The guild list comes back under its own tab, not the self tab lit above.
            setNodeVisible("_nodeSelfRewardTab", false);
            setNodeVisible("_nodeGuildRewardTab", true);
        }
        restoredExtra();
        return;
    }
    restoredExtra();
}

// Heights have to follow the same index layout as numberOfCellsInTableView and tableCellAtIndex; a
// change to one needs the other two. With three loop rewards, index 0 is the round count, 1 the
// explanation, 2 to 4 the rewards and 5 the button back to the first-time list.
engine::Size EventLoopRewardLayer::tableCellSizeForIndex(engine::TableView* table, ssize_t idx) {
    const int list = tableListType(table);
    const ssize_t i = idx;
    switch (list) {
    case 0: {
        const ssize_t size = static_cast<ssize_t>(_firstTimeRewards.size());
        if (i == 0) return engine::Size(320, kRowHeight + _firstRowExtraHeight);
        return engine::Size(320, i < size ? kRowHeight : 75);
    }
    case 1: {
        const ssize_t size = static_cast<ssize_t>(_loopRewards.size());
        if (i == 0) return engine::Size(320, 25);
        if (i == 1) return engine::Size(320, 70);
        return engine::Size(320, i <= size + 1 ? kRowHeight : 60);
    }
    default:
        // A player outside a guild gets a single tall cell, the community button, in place of the
        // rewards.
        if (!ConfigEvent::getInstance()->getJoinGuildFlg()) return engine::Size(320, 160);
        return engine::Size(320, kRowHeight + (i == 0 ? _guildFirstRowExtraHeight : 0));
    }
}

// Adds the cells that are not rewards. Four first-time rewards make 5 cells when there are loop
// rewards to switch to, otherwise 4; four loop rewards make 7, for the two cells above them and
// the button below.
ssize_t EventLoopRewardLayer::numberOfCellsInTableView(engine::TableView* table) {
    switch (tableListType(table)) {
    case 0:
        return static_cast<ssize_t>(_firstTimeRewards.size() + (_loopRewards.empty() ? 0 : 1));
    case 1:
        return static_cast<ssize_t>(_loopRewards.size() + 3);
    default:
        return ConfigEvent::getInstance()->getJoinGuildFlg() ? static_cast<ssize_t>(_guildRewards.size()) : 1;
    }
}

// Finds the list by the table's address, so a table that is asked while hidden still answers for
// its own rows. One that is in no slot yet is taken for the current list, the one createTableView
// makes.
int EventLoopRewardLayer::tableListType(engine::TableView* table) const {
    for (int list = 0; list < 3; ++list)
        if (_tableViews[list] == table) return list;
    return _listType;
}

engine::TableViewCell* EventLoopRewardLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    const int list = tableListType(table);
    engine::TableViewCell* cell = table->dequeueCell();
    const bool reused = cell != nullptr;
    // A recycled cell may come from any kind of row, so its content is thrown away and built anew.
    if (cell)
        cell->removeAllChildren();
    else
        cell = engine::TableViewCell::create();
    const EventReward* reward = nullptr;
    // The branches further down compare this pointer with the layout constants by address, so it
    // has to be set from those constants and not from a literal with the same text.
    const char* layout = kCellLayout;
    engine::Vec2 anchor(0.5f, 0);
    const ssize_t i = idx;
    if (list == 0) {
        if (i < static_cast<ssize_t>(_firstTimeRewards.size()))
            reward = &_firstTimeRewards[static_cast<std::size_t>(i)];
        else
            layout = kToRepeatLayout;
    } else if (list == 1) {
        const ssize_t size = static_cast<ssize_t>(_loopRewards.size());
        if (i == 0) {
            layout = kRoundLayout;
            anchor = engine::Vec2(0.5f, 0.5f);
        } else if (i == 1) {
            layout = kExplanationLayout;
        } else if (i <= size + 1) {
            // The two cells above the rewards shift the index by 2: cell 2 shows reward 0.
            reward = &_loopRewards[static_cast<std::size_t>(i - 2)];
        } else {
            layout = kToFirstLayout;
        }
    } else if (ConfigEvent::getInstance()->getJoinGuildFlg()) {
        if (i < static_cast<ssize_t>(_guildRewards.size()))
            reward = &_guildRewards[static_cast<std::size_t>(i)];
    } else {
        layout = kCommunityLayout;
        anchor = engine::Vec2(0.5f, 0.5f);
    }
    // Lifts the row with the next mark above its neighbours. The 0 matters as much as the 100,
    // since a recycled cell may have been the marked one before. A new cell has no parent yet and
    // is skipped.
    if (reused && cell->getParent())
        cell->getParent()->reorderChild(cell, reward && reward->nextRewardFlg ? 100 : 0);
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(layout));
    // An unloadable layout gives an empty cell, since the table still needs one for the index.
    if (!part) return cell;
    part->setAnchorPoint(anchor);
    // With the horizontal anchor at the middle, half the width puts the left edge at 0: a part 320
    // wide stands at 160.
    part->setPositionX(part->getContentSize().width * 0.5f);
    cell->addChild(part);
    if (reward) {
        fillRewardRow(part, *reward);
    } else if (layout == kRoundLayout) {
        part->setText("_loopCount",
                      PelmoraFormat::format(
                          lang("00510"),
                          R::getDataInt(ConfigEvent::getInstance()->getNextPointRewardDto(), "loopCount")));
    } else if (layout == kToRepeatLayout || layout == kToFirstLayout) {
        // The button at the end of the first-time list leads to list 1, the one at the end of the
        // loop list back to list 0.
        const int to = layout == kToRepeatLayout ? 1 : 0;
        if (auto* button = dynamic_cast<CommonButton*>(part)) {
            button->setCallback([this, to](CommonButton*) { switchList(to); });
        }
    } else if (layout == kCommunityLayout) {
        if (auto* join = dynamic_cast<EventCommunityBtn*>(part)) {
            const bool open = ConfigMypage::getInstance()->isOpenFunction(static_cast<FunctionType>(1));
            join->setJoinValidFlg(open);
            // The callback is set only while the function is open, so a closed community leaves
            // the button without a way to the guild scene.
            if (open) {
                join->communityCallback = [this] {
                    _nextSceneType = SCENE_GUILD_ENTRANCE;
                    ApplicationManager::getInstance()->changeSceneExec(
                        SceneBuildInfo(SCENE_GUILD_ENTRANCE, nullptr));
                };
            }
        }
    }
    return cell;
}

// Only the row with the next mark gets a text about the points still needed; for other rows it
// stays empty. The wording and the source of the points follow _tabType, so the tab has to be set
// before its rows are built.
void EventLoopRewardLayer::fillRewardRow(PartsBase* row, const EventReward& reward) {
    std::string next;
    if (reward.nextRewardFlg) {
        if (_tabType == kGuildTab) {
            const engine::ValueMap& guild = ConfigEvent::getInstance()->getNextGuildPointRewardDto();
            // The plain wording is used if the guild lacks points or if the second value is 0. The
            // other wording therefore needs the first value to be 0 and the second not.
            const bool plain = R::getDataInt(guild, "isNotEnoughGuildPoint") != 0 ||
                               R::getDataInt(guild, "isNonNeedPointReward") == 0;
            next = PelmoraFormat::format(lang(plain ? "00507" : "00508"),
                                         comma(R::getDataLL(guild, "needItemCountForNextReward")));
        } else {
            next = PelmoraFormat::format(
                lang("00507"), comma(R::getDataLL(ConfigEvent::getInstance()->getNextPointRewardDto(),
                                                  "needItemCountForNextReward")));
        }
    }
    EventRewardRowStyle style;
    style.timedEventPoints = true;
    fillEventRewardRow(row, reward, style, next, [this](std::int64_t id) { openPrinceDetail(id); });
}

// Saves the place of the current list in the statics and goes to the detail scene. They have to be
// set before the scene change, since the next instance reads them in its constructor.
void EventLoopRewardLayer::openPrinceDetail(std::int64_t cardId) {
    PelmoraTableView* view = _tableViews[_listType];
    float offset = view ? view->getContentOffset().y : 0;
    if (offset == 0) offset = -0.1f; // read as negative, so the list is found again
    // The other slots are zeroed so that exactly one can be negative when setDispItems looks for
    // the list to restore.
    _scrollOffsetY = {0, 0, 0};
    _scrollOffsetY[_listType] = offset;
    _keepScrollOffsetY = true;
    auto* parameter = new PrinceDetailLayerParameter();
    parameter->openReason = 0;
    parameter->dispType = PrinceDetailLayerParameter::kDispRewardPreview;
    parameter->targetId = cardId;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_DETAIL, parameter));
}

// Builds the table of the current list only. It runs again for each list shown for the first time,
// so the size is worked out anew each time and the tab bar is placed from _pointHeader instead of
// being moved on from where it stands.
void EventLoopRewardLayer::createTableView() {
    engine::Size size = listSize();
    if (!_guildRewards.empty())
        setNodePositionY("node_tab", getNodePositionY("_pointHeader") -
                                         (getNodeContentSizeHeight("_pointHeader") + 35) * 0.5f - 2);
    if (ConfigEvent::getInstance()->getEventStatus() == 2) {
        setNodeVisible("_endHeader", true);
        size.height -= getNodeContentSizeHeight("_endHeader") + 10;
    } else {
        setNodeVisible("_endHeader", false);
    }
    if (DefineFunc::getInstance()->isFullScreen()) size.height -= 20;
    // Copied before the flag is cleared, because addListView still has to know whether the offset
    // is a restored one.
    const bool keep = _keepScrollOffsetY;
    // Cleared on every way out: left set by a list that could not be made, the next fresh visit
    // would be taken for a return and open at a stale offset.
    _keepScrollOffsetY = false;
    addListView(size, _tableViews[_listType], _scrollOffsetY[_listType], keep);
}

// Replaces the scroll bar with one for the current table and puts the table back at its saved
// offset. The old bar belongs to the list shown before, so it goes first, found by its tag.
void EventLoopRewardLayer::updateScrollBar() {
    engine::Node* scroll = getObject("node_scroll");
    PelmoraTableView* view = _tableViews[_listType];
    if (!scroll || !view) return;
    if (engine::Node* bar = scroll->getChildByTag(kScrollBarTag)) bar->removeFromParent();
    _scrollBar = nullptr;
    // A positive offset ends the work here: no bar is made and the table stays where the reload
    // put it.
    if (view->getContentOffset().y > 0) return;
    if ((_scrollBar = SpriteBuilderScrollBar::createFromFile())) {
        _scrollBar->init(view, 0);
        _scrollBar->setPosition(view->getPositionX() + view->getViewSize().width, view->getPositionY());
        _scrollBar->setTag(kScrollBarTag);
        scroll->addChild(_scrollBar);
    }
    // The slot was filled when this table was last left, so the list comes back where the player
    // had scrolled to.
    view->setContentOffset(engine::Vec2(view->getContentOffset().x, _scrollOffsetY[_listType]));
}

// Lights the tab and moves _listType to match. The tables themselves are left alone; showing and
// hiding is up to the caller.
void EventLoopRewardLayer::setTab(RewardTabType tab) {
    setNodeVisible("_nodeSelfRewardTab", tab == kSelfTab);
    setNodeVisible("_nodeGuildRewardTab", tab == kGuildTab);
    if (tab == kGuildTab) {
        // Remembers which of the two own lists was open, for the way back. The test keeps a second
        // press on the guild tab from storing 2 there.
        if (_listType != 2) _selfListType = _listType;
        _listType = 2;
    } else {
        _listType = _selfListType;
    }
    _tabType = tab;
}

void EventLoopRewardLayer::onClickedSelfRewardTabButton(engine::Ref* sender, unsigned int event) {
    // Other events, and senders that are not control buttons, are ignored without a sound or a
    // change.
    if (dynamic_cast<engine::ControlButton*>(sender) && (event == 32 || event == 64))
        onClickedRewardTabButton(kSelfTab);
}

void EventLoopRewardLayer::onClickedGuildRewardTabButton(engine::Ref* sender, unsigned int event) {
    if (dynamic_cast<engine::ControlButton*>(sender) && (event == 32 || event == 64))
        onClickedRewardTabButton(kGuildTab);
}

void EventLoopRewardLayer::onClickedRewardTabButton(RewardTabType tab) {
    // A page change already under way wins over the tab, so no list is swapped beneath it.
    if (getIsMovePage()) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (PelmoraTableView* current = _tableViews[_listType]) {
        // Scrolling is stopped before the offset is read, so the saved value is the one the list
        // rests at. All of this comes before setTab, which changes the index.
        current->forceStopScrolling(false);
        _scrollOffsetY[_listType] = current->getContentOffset().y;
        current->setVisible(false);
    }
    setTab(tab);
    showCurrentList();
}

void EventLoopRewardLayer::showCurrentList() {
    if (PelmoraTableView* view = _tableViews[_listType]) {
        // The reload comes before updateScrollBar, which tests the fresh content offset and then
        // sets the saved one. The table is made visible last, already in its place.
        view->reloadData();
        updateScrollBar();
        view->setVisible(true);
    } else {
        // On the first showing there is no table yet, so it is built with the opening distance
        // left in its slot by markNextRewards.
        createTableView();
        showList();
    }
}

// Moves between the first-time and loop lists from the buttons inside them. The old list is saved
// first, the new one shown next, and the old one hidden last.
void EventLoopRewardLayer::switchList(int to) {
    PelmoraTableView* from = _tableViews[_listType];
    if (from) {
        from->forceStopScrolling(false);
        _scrollOffsetY[_listType] = from->getContentOffset().y;
    }
    // Keeps the list being left, whose index the last branch below uses to hide its table.
    _selfListType = _listType;
    _listType = to;
    showCurrentList();
    if (to == 1) {
        if (_tableViews[0]) _tableViews[0]->setVisible(false);
    } else if (_tabType == kSelfTab) {
        if (_tableViews[2]) _tableViews[2]->setVisible(false);
        if (_tableViews[1]) _tableViews[1]->setVisible(false);
    } else if (_tableViews[_selfListType]) {
        _tableViews[_selfListType]->setVisible(false);
    }
}

void EventLoopRewardLayer::showList() {
    // Does nothing when the table could not be made, so the screen stays usable without a list.
    if (PelmoraTableView* view = _tableViews[_listType]) {
        view->setVisible(true);
        view->showListItem();
    }
}

void EventLoopRewardLayer::hideList() {
    if (PelmoraTableView* view = _tableViews[_listType]) view->hideListItem();
}

// Notes where to go next and sends the caption and the current list away; the scene change itself
// is not made here.
void EventLoopRewardLayer::leave(int sceneType) {
    _nextSceneType = sceneType;
    hideCaption();
    hideList();
}

void EventLoopRewardLayer::forgetKeptScrollOffset() {
    // Clearing the flag is enough: the next instance's constructor sees it unset and zeroes the
    // offsets itself.
    _keepScrollOffsetY = false;
}
