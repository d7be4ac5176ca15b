/*
 * Runs the event ranking screen, whose four tabs each read their own list from one shared ranking
 * object. Entering the screen shows the heading and sends the first request; createTableView then
 * lays out whichever tab _currentTab names, and listOf supplies that tab's rows. The same tab
 * number also picks the button name, the table and the request's offset and limit, so all of these
 * must keep one order.
 */
#include "Classes/pelmora/Scene/event/EventRankingLayer.h"

#include "Classes/pelmora/Config/ConfigEvent.h"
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

namespace {

// Indexed by tab number, in the order of the cases in listOf: btn_personal is 1, the near-rank
// list.
constexpr const char* kTabButtons[] = {"btn_total", "btn_personal", "btn_friend", "btn_community"};

// Can be null, so test the result before reading the card, as startPreloadResource does.
const MEventCard* rankingPrince() {
    return eventprince::featured(EventCardType::RankingPrince);
}

} // namespace

void EventRankingLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // With a root node already in place, entering again skips the heading and the first request.
    if (m_rootNode) return;
    ConfigEvent* event = ConfigEvent::getInstance();
    showHeading({SCENE_EVENT_RANKING, event->getMyRanking(), "00478", "00479", rankingPrince(), 2301});
    const int guild = event->getGuildEventStatus();
    // Status 1 hides the button without looking up the rewards; any other status still needs a
    // community reward for this event.
    setNodeVisible("btn_community_ranking",
                   guild != 1 && EventRewardLogic::existCommunityRankingReward(event->getEventId(), guild));
    sendRankingDataApi(1, 1, _offsets[static_cast<std::size_t>(_currentTab)],
                       _limits[static_cast<std::size_t>(_currentTab)]);
}

const engine::ValueVector& EventRankingLayer::listOf(int tab) const {
    // Static, so the returned reference stays valid after the call. It stands in for a missing
    // ranking and for a tab outside 0 to 3.
    static const engine::ValueVector kNone;
    if (!_ranking) return kNone;
    switch (tab) {
    case 0:
        return _ranking->getTopRankingList();
    case 1:
        return _ranking->getNearRankingList();
    case 2:
        return _ranking->getFriendRankingList();
    case 3:
        return _ranking->getCommunityRankingList();
    default:
        return kNone;
    }
}

void EventRankingLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    const std::string name = pressedButton(sender, event);
    // Tab 1 is left out because it also needs the player's own rank. The second argument is the
    // tab plus one: btn_friend gives openTab(2, 3).
    for (int tab : {0, 2, 3})
        if (name == kTabButtons[tab]) return openTab(tab, tab + 1);
    if (name == "btn_personal")
        openNearTab(1, 2, ConfigEvent::getInstance()->getMyRanking());
    else if (name == "btn_commu")
        leaveToGuild();
    else if (name == "btn_community_ranking")
        leaveByButton(SCENE_EVENT_COMMUNITY_RANKING);
}

void EventRankingLayer::createTableView() {
    updateVoice();
    setNodeVisible("node_rank", true);
    setNodeVisible("node_commu", false);
    setNodeVisible("txt_not_rank", false);
    const std::size_t tab = static_cast<std::size_t>(_currentTab);
    // The guild check runs only while the tab has no table. The branch for a player without a
    // guild creates none, so a later call checks membership again.
    if (!_tables[tab]) {
        if (_currentTab == 3 && !GuildBelongingDao::getInstance()->isJoinedGuild()) {
            setNodeVisible("node_rank", false);
            setNodeVisible(ConfigMypage::getInstance()->isOpenFunction(static_cast<FunctionType>(1))
                               ? "node_commu"
                               : "node_not_join",
                           true);
        } else {
            ensureTable(_currentTab);
        }
    }
    if (_currentTab == 1 && listOf(1).empty()) setNodeVisible("txt_not_rank", true);
    // Disables the open tab's button and enables the other three: on tab 2, buttons 0, 1 and 3 can
    // be pressed.
    for (int i = 0; i < 4; ++i)
        setBtnEnable(kTabButtons[i], i != _currentTab);
    showOnlyTable(_currentTab);
}

void EventRankingLayer::fillRow(EventRankingItem* row, const engine::ValueMap& entry) {
    row->setDispData(entry);
}

void EventRankingLayer::startPreloadResource() {
    if (const MEventCard* prince = rankingPrince()) {
        ResourcePreloader* preloader = getResourcePreloader();
        preloader->registerCard(prince->cardId, 1, false);
        // The callback is empty because completion is read by polling isFinishedPreloadResource.
        preloader->download([] {}, true, true);
    }
}

bool EventRankingLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void EventRankingLayer::pressedBack(Caption*) {
    leaveBack(ConfigEvent::getInstance()->getGuildEventStatus() == 5 ? SCENE_EVENT_TOP
                                                                     : SCENE_EVENT_COMMUNITY_TOP);
}
