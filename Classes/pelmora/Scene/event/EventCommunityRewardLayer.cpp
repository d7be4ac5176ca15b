/*
 * Shows the rewards of an event in four tabs: points and ranking for the player, then the same two
 * for the guild. The personal lists come through _eventReward and the guild lists through
 * _guildEventReward. Entering the layer places the tabs that have master data and requests the
 * first suitable one; the reply then builds the view of the selected tab. A tab button either
 * builds its view from the list at hand or sends a request through select. The tab number ties the
 * requests, the buttons and the views together.
 */
#include "Classes/pelmora/Scene/event/EventCommunityRewardLayer.h"

#include <cmath>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigEventGuildReward.h"
#include "Classes/pelmora/Config/ConfigEventReward.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Scene/event/EventPrinceLines.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/event/MEventCard.h"
#include "Classes/pelmora/data/event/MEventGuildPointRewardCustomDao.h"
#include "Classes/pelmora/data/event/MEventPointRewardCustomDao.h"
#include "Classes/pelmora/parts/event/EventRewardParts.h"
#include "Classes/pelmora/parts/event/EventTopPrinceNode.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/ui/ControlButton.h"

namespace {

const std::string& kGuildApiPath = reqpath::RankingEventReward::guildRewardList;

using R = PartsBaseReader;

// This table and the next two are indexed by the tab number: 0 personal points, 1 personal
// ranking, 2 guild points, 3 guild ranking. Their order must stay the same in all three, and
// backed and select calculate with it.
constexpr const char* kButtons[] = {"btn_event", "btn_ranking", "btn_community_event",
                                    "btn_community_ranking"};
constexpr const char* kHolders[] = {"node_event", "node_ranking", "node_community_event",
                                    "node_community_ranking"};
constexpr const char* kViews[] = {"scroll_reward", "scroll_ranking", "scroll_community_reward",
                                  "scroll_community_ranking"};

using cnlang::lang;

// In an event of type 3 the ranking tabs 1 and 3 are neither placed, opened by default nor
// enabled.
bool pointEvent() {
    return ConfigEvent::getInstance()->getPlanEventType() == 3;
}

} // namespace

EventCommunityRewardLayer::EventCommunityRewardLayer() = default;

EventCommunityRewardLayer::~EventCommunityRewardLayer() {
    // The request object is reference counted and can outlive the layer, so it must not keep a
    // pointer to it.
    if (_guildEventReward) _guildEventReward->setDelegate(nullptr);
}

// Tells whether the master data holds at least one reward for a tab. Even tabs are points and odd
// ones ranking, and tabs below 2 are personal: tab 3 looks for ranking rows in the guild table.
bool EventCommunityRewardLayer::backed(int tab) {
    const std::int64_t id = ConfigEvent::getInstance()->getEventId();
    const auto kind = static_cast<EventPointType>(0);
    const RewardType type = tab % 2 == 0 ? RewardType::Point : RewardType::Ranking;
    if (tab < 2) {
        const auto rows = MEventPointRewardCustomDao::selectByRewardType(id, kind, type);
        return rows.begin() != rows.end();
    }
    const auto rows = MEventGuildPointRewardCustomDao::selectByRewardType(id, kind, type);
    return rows.begin() != rows.end();
}

void EventCommunityRewardLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return;
    showHeading(2402);
    setupButton();
    // Must exist before sendDefaultApi, since select uses it without a check for the guild tabs.
    if (!_guildEventReward) _guildEventReward = engine::createAutoreleased<ConfigEventGuildReward>();
    _eventReward->setDelegate(this);
    _guildEventReward->setDelegate(this);
    sendDefaultApi();
}

// Makes the tab current and asks the server for its list. The reply handlers look at _selectedTab,
// so it is set before anything is sent.
void EventCommunityRewardLayer::select(int tab) {
    _selectedTab = tab;
    if (tab < 2) return request(tab + 1);
    _guildEventReward->setDelegate(this);
    _guildEventReward->setPlanEventType(1);
    // Both requests number their kinds 1 for points and 2 for ranking. Tabs 0 and 1 therefore send
    // tab + 1, tabs 2 and 3 send tab - 1.
    _guildEventReward->setRewardType(tab - 1);
    sendWaited(_guildEventReward.get(), kGuildApiPath);
}

// Opens the first tab with rewards, personal before guild and points before ranking. Guild status
// 5 rules out the guild tabs, and if nothing fits no request is sent.
void EventCommunityRewardLayer::sendDefaultApi() {
    if (backed(0)) return select(0);
    if (backed(1) && !pointEvent()) return select(1);
    if (ConfigEvent::getInstance()->getGuildEventStatus() == 5) return;
    if (backed(2)) return select(2);
    if (backed(3) && !pointEvent()) return select(3);
}

void EventCommunityRewardLayer::setupButton() {
    const bool noGuild = ConfigEvent::getInstance()->getGuildEventStatus() == 5;
    for (const char* holder : kHolders)
        setNodeVisible(holder, false);
    // Lays out a pair of tabs side by side in the order given: for 0 and 2, tab 0 takes the first
    // of two places and tab 2 the second.
    auto place = [this](std::initializer_list<int> tabs) {
        int i = 0;
        for (int tab : tabs) {
            setNodePosition(kHolders[tab], holderX(2, i++), 381);
            setNodeVisible(kHolders[tab], true);
        }
    };
    // In these two special cases the tabs appear as a pair or not at all. With a single kind of
    // reward there is nothing to switch between, and sendDefaultApi still opens it.
    if (noGuild) {
        if (!pointEvent() && backed(0) && backed(1)) place({0, 1});
        return;
    }
    if (pointEvent()) {
        if (backed(2) && backed(0)) place({0, 2});
        return;
    }
    std::vector<int> shown;
    for (int tab = 0; tab < 4; ++tab)
        if (backed(tab)) shown.push_back(tab);
    // The shown tabs close ranks: if 0, 2 and 3 have rewards, they take places 0, 1 and 2 of
    // three. A lone tab stays where the layout has it.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        setNodeVisible(kHolders[shown[i]], true);
        if (shown.size() >= 2)
            setNodePositionX(kHolders[shown[i]],
                             holderX(static_cast<int>(shown.size()), static_cast<int>(i)));
    }
}

// Disables the buttons that must not be pressed and enables none, so it has to run after the loop
// in setButtons. The other way round that loop would enable them again.
void EventCommunityRewardLayer::enableButtons() {
    if (pointEvent()) {
        setBtnEnable("btn_ranking", false);
        setBtnEnable("btn_community_ranking", false);
    }
    for (int tab = 0; tab < 4; ++tab)
        if (!backed(tab)) setBtnEnable(kButtons[tab], false);
}

void EventCommunityRewardLayer::setButtons(int open) {
    for (int tab = 0; tab < 4; ++tab)
        setBtnEnable(kButtons[tab], tab != open);
    enableButtons();
}

void EventCommunityRewardLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    using L = EventCommunityRewardLayer;
    // Maps each path to its handler. The path is passed to dispatch twice, first to find the row
    // and then as the handler's argument, which the error report needs.
    static const replytable::Row<L, const std::string&> kRows[] = {
        {kApiPath, &L::eventRewardReply},
        {kGuildApiPath, &L::guildRewardReply},
    };
    replytable::dispatch(*this, kRows, apiPath, apiPath);
}

bool EventCommunityRewardLayer::isWaitingFor(int tab) const {
    if (tab < 2) return isWaitingOn(_eventReward.get());
    return isWaitingOn(_guildEventReward.get());
}

void EventCommunityRewardLayer::eventRewardReply(const std::string& apiPath) {
    // The request is marked as answered before the result is checked, so a failed reply is not
    // left counted as still waiting.
    answered(_eventReward.get());
    if (_eventReward->getResultCode() != 0) {
        PelmoraCoreLayer::eventConnectionError(apiPath, _eventReward.get());
        return;
    }
    if (_selectedTab == 0) createViewEvent();
    if (_selectedTab == 1) createViewRanking();
    setNodeVisible("node_top", true);
}

void EventCommunityRewardLayer::guildRewardReply(const std::string& apiPath) {
    answered(_guildEventReward.get());
    if (_guildEventReward->getResultCode() != 0) {
        PelmoraCoreLayer::eventConnectionError(apiPath, _guildEventReward.get());
        return;
    }
    // The view follows the tab selected now. If the player has gone to a personal tab meanwhile,
    // no guild view is built over it.
    if (_selectedTab == 2) createViewGuildEvent();
    if (_selectedTab == 3) createViewGuildRanking();
    setNodeVisible("node_top", true);
}

void EventCommunityRewardLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    const std::string name = pressedButton(sender, event);
    for (int tab = 0; tab < 4; ++tab) {
        if (name != kButtons[tab]) continue;
        const engine::ValueVector& list = tab == 0   ? _eventReward->getRewardListEvent()
                                          : tab == 1 ? _eventReward->getRewardListRanking()
                                          : tab == 2 ? _guildEventReward->getRewardListEvent()
                                                     : _guildEventReward->getRewardListRanking();
        // Both ways are handed over, to build the view or to request the list. The tab is captured
        // by value because the callbacks may run after this loop has ended.
        openTab(
            tab, list,
            [this, tab] {
                if (tab == 0) createViewEvent();
                if (tab == 1) createViewRanking();
                if (tab == 2) createViewGuildEvent();
                if (tab == 3) createViewGuildRanking();
            },
            [this, tab] { select(tab); });
        return;
    }
}

engine::Node* EventCommunityRewardLayer::endRow(const char* layout) {
    return PartsBase::loadUI(layout);
}

// Offers the way into a guild to a player without one. The row appears in both states, but the
// callback is set only if function 1 is open. Returns null if the layout does not load as an
// EventCommunityBtn.
engine::Node* EventCommunityRewardLayer::joinGuildRow() {
    auto* join = dynamic_cast<EventCommunityBtn*>(PartsBase::loadUI("ccbi/parts/event/EventCommunityBtn"));
    if (!join) return nullptr;
    const bool open = ConfigMypage::getInstance()->isOpenFunction(static_cast<FunctionType>(1));
    join->setJoinValidFlg(open);
    if (open)
        join->communityCallback = [this] {
            _nextSceneType = SCENE_GUILD_ENTRANCE;
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_GUILD_ENTRANCE, nullptr));
        };
    return join;
}

void EventCommunityRewardLayer::createViewEvent() {
    setText("txt_title", lang("00406"));
    setText("txt_ranking",
            PelmoraFormat::format(
                "%lldpt", R::getDataLL(ConfigEvent::getInstance()->getNextPointRewardDto(), "currentPoint")));
    engine::ScrollView* view = openView(kViews[0], {kViews[1], kViews[2], kViews[3]}, _scrollBars);
    // The buttons are set before the view is checked, so they match the selected tab even if the
    // view is absent from the layout.
    setButtons(0);
    if (!view) return;
    // The running height of the content: each stacking step takes it on from the one before, and
    // finishView gets the total. Rows must therefore be stacked in the order in which they are to
    // appear.
    float y = 0;
    stackGroups(view, _eventReward->getRewardListEvent(), true, y);
    // A running event, status 0, closes with the row for the next reward; any other status closes
    // with the end row.
    if (ConfigEvent::getInstance()->getEventStatus() != 0) {
        stack(view, endRow("ccbi/parts/event/EventRewardEndItem"), y);
    } else if (auto* next = dynamic_cast<EventRewardNextItem*>(
                   PartsBase::loadUI("ccbi/parts/event/EventRewardNextItem"))) {
        next->dispData(false);
        stack(view, next, y);
    }
    finishView(view, y, _scrollBars);
}

void EventCommunityRewardLayer::createViewRanking() {
    setText("txt_title", lang("00407"));
    const int rank = ConfigEvent::getInstance()->getMyRanking();
    // Rank 0 means that the player has no rank, so the text 00409 stands in place of a number.
    setText("txt_ranking", rank != 0
                               ? PelmoraFormat::format(lang("00408"), R::longToStringWithComma(rank, false))
                               : lang("00409"));
    engine::ScrollView* view = openView(kViews[1], {kViews[0], kViews[2], kViews[3]}, _scrollBars);
    setButtons(1);
    if (!view) return;
    float y = 0;
    stackBands(view, _eventReward->getRewardListRanking(), false, y);
    if (ConfigEvent::getInstance()->getEventStatus() != 0) {
        y = std::trunc(y - 20); // the end row closes the last gap
        stack(view, endRow("ccbi/parts/event/EventRewardEndItem"), y);
    }
    finishView(view, y, _scrollBars);
}

void EventCommunityRewardLayer::createViewGuildEvent() {
    ConfigEvent* event = ConfigEvent::getInstance();
    setText("txt_title", lang("00406"));
    setText("txt_ranking",
            event->getJoinGuildFlg()
                ? PelmoraFormat::format("%lldpt",
                                        R::getDataLL(event->getNextGuildPointRewardDto(), "currentPoint"))
                : "0pt");
    engine::ScrollView* view = openView(kViews[2], {kViews[0], kViews[1], kViews[3]}, _scrollBars);
    setButtons(2);
    if (!view) return;
    float y = 0;
    stackGroups(view, _guildEventReward->getRewardListEvent(), true, y);
    // The status is tested before the membership, so after the end a player without a guild sees
    // the end row and no invitation to join.
    if (event->getGuildEventStatus() != 0) {
        stack(view, endRow("ccbi/parts/event/EventRewardEndCommunityItem"), y);
    } else if (event->getJoinGuildFlg()) {
        if (auto* next = dynamic_cast<EventRewardNextItem*>(
                PartsBase::loadUI("ccbi/parts/event/EventRewardNextItem"))) {
            next->dispData(true);
            stack(view, next, y);
        }
    } else {
        stack(view, joinGuildRow(), y);
    }
    finishView(view, y, _scrollBars);
}

void EventCommunityRewardLayer::createViewGuildRanking() {
    ConfigEvent* event = ConfigEvent::getInstance();
    setText("txt_title", lang("00407"));
    const int rank = event->getGuildRanking();
    setText("txt_ranking", rank != 0
                               ? PelmoraFormat::format(lang("00408"), R::longToStringWithComma(rank, false))
                               : lang("00409"));
    engine::ScrollView* view = openView(kViews[3], {kViews[0], kViews[1], kViews[2]}, _scrollBars);
    setButtons(3);
    if (!view) return;
    float y = 0;
    stackBands(view, _guildEventReward->getRewardListRanking(), true, y);
    // Stays null for a guild member when the reply carries no needed points. The list then ends
    // with its last band and the height is left alone.
    engine::Node* footer = nullptr;
    if (event->getGuildEventStatus() != 0) {
        footer = endRow("ccbi/parts/event/EventRewardEndCommunityItem");
    } else if (event->getJoinGuildFlg()) {
        if (_guildEventReward->getNeedPointInfoFlg())
            if (auto* need = dynamic_cast<PartsBase*>(
                    PartsBase::loadUI("ccbi/parts/event/EventRewardNeedPointCommunityItem"))) {
                need->setText("txt_point",
                              R::longToStringWithComma(_guildEventReward->getNeedPoint(), false) + "pt");
                footer = need;
            }
    } else {
        footer = joinGuildRow();
    }
    if (footer) {
        // Takes back the gap of 20 after the last band and drops the fraction, so the footer sits
        // on a whole coordinate: 350.5 becomes 330.
        y = std::trunc(y - 20);
        stack(view, footer, y);
    }
    finishView(view, y, _scrollBars);
}

void EventCommunityRewardLayer::scrollViewDidScroll(engine::ScrollView* view) {
    // One layer is the delegate of all four views, so the scrolled one is found by its pointer. A
    // bar can still be null, for instance for a tab that has not been opened.
    for (std::size_t i = 0; i < 4; ++i)
        if (view == getObject(kViews[i]) && _scrollBars[i]) _scrollBars[i]->scrollViewDidScroll(view);
}

void EventCommunityRewardLayer::pressedBack(Caption*) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    ApplicationManager::getInstance()->changePreviousScene();
    _nextSceneType = SCENE_NONE; // the history's change is made: nothing more when the caption closes
    hideCaption();
}

// After pressedBack the target is SCENE_NONE and the base class is not called, so the closing
// caption does not start a second scene change. For any other target the base class goes on as
// usual.
void EventCommunityRewardLayer::notifyCaptionEndComplete(Caption* caption) {
    if (_nextSceneType == SCENE_NONE) return;
    EventRewardLayer::notifyCaptionEndComplete(caption);
}
