/*
 * Shows the guild ranking of an event in two tabs, the total list and the one near the player's
 * guild. Entering the layer sends the first request for the total list; createTableView then lays
 * out the current tab from the lists that listOf hands over. The tab buttons go through the base
 * class, which shares the current tab, the tables and the paging values with this layer.
 */
#include "Classes/pelmora/Scene/event/EventCommunityRankingLayer.h"

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigEventRanking.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Scene/event/EventPrinceLines.h"
#include "Classes/pelmora/data/event/MEventCard.h"
#include "Classes/pelmora/logic/EventRewardLogic.h"
#include "Classes/pelmora/parts/event/EventRankingItem.h"

namespace {

constexpr int kNearTab = 5;

} // namespace

// Hands out a reference, so the empty list is static and stays valid after the return. Before a
// reply has arrived, or for an unknown tab, callers see an empty list and need no null check.
const engine::ValueVector& EventCommunityRankingLayer::listOf(int tab) const {
    static const engine::ValueVector kNone;
    if (!_ranking) return kNone;
    if (tab == kTotalTab) return _ranking->getCommunityTotalRankingList();
    if (tab == kNearTab) return _ranking->getCommunityNearRankingList();
    return kNone;
}

void EventCommunityRankingLayer::fillRow(EventRankingItem* row, const engine::ValueMap& entry) {
    row->setDispGuildData(entry);
}

void EventCommunityRankingLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // An existing root node means the page is already built, so entering again sends no second
    // request.
    if (m_rootNode) return;
    ConfigEvent* event = ConfigEvent::getInstance();
    showHeading({SCENE_EVENT_COMMUNITY_RANKING, event->getGuildRanking(), "00404", "00405",
                 eventprince::featured(EventCardType::CommunityRanking), 2401});
    setNodeVisible("btn_personal_ranking", EventRewardLogic::existPersonalRankingReward(event->getEventId()));
    sendRankingDataApi(1, 5, _offsets[kTotalTab], _limits[kTotalTab]);
}

void EventCommunityRankingLayer::createTableView() {
    updateVoice();
    setNodeVisible("node_rank", true);
    // Both tabs share these nodes, so the messages of the previous tab are cleared before the
    // current one decides.
    for (const char* m : {"node_commu", "txt_not_rank", "node_not_join"})
        setNodeVisible(m, false);
    ensureTable(_currentTab);
    if (_currentTab == kNearTab) {
        // A member whose list is empty sees the unranked text. A player without a guild loses the
        // ranking node and gets node_commu if function 1 is open, otherwise node_not_join.
        if (ConfigEvent::getInstance()->getJoinGuildFlg()) {
            if (listOf(kNearTab).empty()) setNodeVisible("txt_not_rank", true);
        } else {
            setNodeVisible("node_rank", false);
            setNodeVisible(ConfigMypage::getInstance()->isOpenFunction(static_cast<FunctionType>(1))
                               ? "node_commu"
                               : "node_not_join",
                           true);
        }
    }
    setBtnEnable("btn_total", _currentTab != kTotalTab);
    setBtnEnable("btn_personal", _currentTab != kNearTab);
    showOnlyTable(_currentTab);
}

void EventCommunityRankingLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    const std::string name = pressedButton(sender, event);
    if (name == "btn_total")
        openTab(kTotalTab, 5);
    else if (name == "btn_personal")
        openNearTab(kNearTab, 6, ConfigEvent::getInstance()->getGuildRanking());
    else if (name == "btn_commu")
        leaveToGuild();
    else if (name == "btn_personal_ranking")
        leaveByButton(SCENE_EVENT_RANKING);
}

void EventCommunityRankingLayer::pressedBack(Caption*) {
    leaveBack(SCENE_EVENT_COMMUNITY_TOP);
}
