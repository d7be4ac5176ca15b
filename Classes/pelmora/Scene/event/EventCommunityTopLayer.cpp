/*
 * Fills the event's top page from ConfigEvent and runs the popups that follow it. onEnter hands
 * over to dispData, which picks one of three blocks of nodes by the event status and has the guild
 * rows filled by dispGuildRows from the guild's own status, so the two can be at different stages
 * on one page. A tenth of a second later dispPopup starts: while a guild reward popup can be shown
 * it stops there and is called again by that popup's callback, and after the last one it adds the
 * result notices. Button names and the back key are resolved at the end.
 */
#include "Classes/pelmora/Scene/event/EventCommunityTopLayer.h"

#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/logic/EventRewardLogic.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/EventNoticePopups.h"
#include "Classes/pelmora/parts/event/EventRewardParts.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace {

using R = PartsBaseReader;

using cnlang::lang;

std::string comma(std::int64_t v) {
    return PartsBaseReader::longToStringWithComma(v, false);
}

// True when the node is a PartsBase with no animation sequence running. A part without an
// animation manager counts as idle, while a node of another type does not; keyBackClicked relies
// on that second rule for its cast.
bool idle(engine::Node* node) {
    auto* part = dynamic_cast<PartsBase*>(node);
    if (!part) return false;
    engine::LayoutAnimationManager* manager = part->getAnimationManager();
    return !manager || !manager->getRunningSequenceName();
}

bool personalRanks() {
    return EventRewardLogic::existPersonalRankingReward(ConfigEvent::getInstance()->getEventId());
}

// Unlike the personal check, this one also depends on the guild status, so the answer for the same
// event can differ from one status to the next.
bool guildRanks() {
    ConfigEvent* event = ConfigEvent::getInstance();
    return EventRewardLogic::existCommunityRankingReward(event->getEventId(), event->getGuildEventStatus());
}

} // namespace

void EventCommunityTopLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playLimitedBGM(
        "00002", std::to_string(ConfigEvent::getInstance()->getEventId()), true);
}

void EventCommunityTopLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // A layer that enters again with its root node in place stops here, so the rows are not laid
    // out twice and the popup chain is not started again.
    if (m_rootNode) return;
    showTopMenus();
    // The base stays hidden while dispData switches its blocks; dispData shows it as its last
    // step, and leaves it hidden for a status it does not know.
    setNodeVisible("node_base", false);
    dispData();
    runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                       engine::CallFunc::create([this] { dispPopup(); }), nullptr));
}

// Rank 0 means "no rank": the fallback label takes the place of the number, whose text is left as
// it was. Rank 12 hides the fallback and writes "12".
void EventCommunityTopLayer::rankShown(const std::string& label, const std::string& fallback, int rank) {
    setNodeVisible(label, rank != 0);
    setNodeVisible(fallback, rank == 0);
    if (rank != 0) setText(label, std::to_string(rank));
}

// The block is a suffix put into each node name: "3" gives "txt_community_ranking3_summary", and
// "" gives the names of the running block. There are three outcomes: a member whose guild rank is
// being tallied, a member with a rank or the fallback, and a player without a guild, who gets the
// fallback and 0 points.
void EventCommunityTopLayer::dispGuildRows(const std::string& block) {
    ConfigEvent* event = ConfigEvent::getInstance();
    const bool joined = event->getJoinGuildFlg();
    const int guild = event->getGuildEventStatus();
    const std::string rankRow = "node_param_community_rank" + block,
                      pointRow = "node_param_community_point" + block;
    const std::string ranking = "txt_community_ranking" + block,
                      fallback = "txt_community_defaultRanking" + block;
    const std::string summary = "txt_community_ranking" + block + "_summary",
                      suffix = "txt_community_ranking" + block + "_sufix";
    const std::string rankPrefix = "txt_community_ranking" + block + "_prefix";
    const std::string point = "txt_community_point" + block,
                      defaultPoint = "txt_community_defaultPoint" + block;
    const std::string pointPrefix = "txt_community_point" + block + "_prefix";
    const std::string guildPoint = comma(R::getDataLL(event->getNextGuildPointRewardDto(), "currentPoint"));
    auto setPoint = [&](const std::string& text) {
        setText(point, text);
        setNodeVisible(defaultPoint, false);
    };
    auto tallied = [&] { // rank still being summed up: the summary in its place
        setNodeVisible(ranking, false);
        setNodeVisible(fallback, false);
        setNodeVisible(summary, true);
        setNodeVisible(suffix, false);
    };
    auto noRank = [&] {
        setNodeVisible(fallback, true);
        setNodeVisible(ranking, false);
        setNodeVisible(summary, false);
    };
    // Block "3" is neither running nor ended, so it passes the tests on !ended but not those on
    // running.
    const bool running = block.empty(), ended = block == "2";
    if (joined) {
        // For a member in the running block, a guild status other than 0, 1 or 2 leaves the rows
        // exactly as the layout has them.
        if (running && guild != 0 && guild != 1 && guild != 2) return;
        setNodeVisible(rankRow, true);
        setNodeVisible(pointRow, true);
        // Guild status 1 replaces the rank with the summary in the running and tallying blocks. In
        // block "2" the same status falls through and the rank is shown.
        if (!ended && guild == 1) {
            tallied();
            setPoint(guildPoint);
            setText(pointPrefix, lang("00414"));
            return;
        }
        rankShown(ranking, fallback, event->getGuildRanking());
        setNodeVisible(summary, false);
        setPoint(guildPoint);
        // While both the event and the guild part run (block "" with status 0) the prefixes keep
        // the layout's text; in the other cases that get here both are replaced.
        if (!(running && guild == 0)) {
            setText(rankPrefix, lang("00414"));
            setText(pointPrefix, lang("00414"));
        }
        return;
    }
    // Without a guild, block "3" at guild status 1 does not touch the visibility of the two rows,
    // though their contents are still set below.
    if (!(block == "3" && guild == 1)) {
        setNodeVisible(rankRow, true);
        setNodeVisible(pointRow, true);
    }
    noRank();
    if (!ended && guild == 1) setNodeVisible(suffix, true);
    setPoint("0");
    if (running && guild != 1 && guild != 2) return;
    // At guild status 1 the rank prefix changes in block "2" alone, while the point prefix changes
    // in all three. Block "3" with status 1 thus keeps its rank prefix and gets a new point
    // prefix; with status 2 it gets both.
    if (!(block != "2" && guild == 1)) setText(rankPrefix, lang("00414"));
    setText(pointPrefix, lang("00414"));
}

// Hides what has no ranking reward behind it: the whole area when there is neither kind, otherwise
// the one row that lacks it. It must run after dispGuildRows, which makes the guild rank row
// visible and would undo the hiding. It never shows a node, so an area hidden earlier for a point
// event stays hidden.
void EventCommunityTopLayer::dispRankingRows(const char* area, const char* rank, const char* guildRank) {
    const bool p = personalRanks(), g = guildRanks();
    if (!p && !g)
        setNodeVisible(area, false);
    else if (g && !p)
        setNodeVisible(rank, false);
    else if (p && !g)
        setNodeVisible(guildRank, false);
}

void EventCommunityTopLayer::dispData() {
    ConfigEvent* event = ConfigEvent::getInstance();
    setCaption(SCENE_EVENT_TOP, true, this);
    if (caption) caption->setCaptionName(MPlanEventDao::selectById(event->getEventId()).planEventName);
    showCaption();
    const bool pointEvent = dispFrame(2400);
    // With no ranking of either kind and no point event, the ranking node is hidden and the reward
    // node moves to its position, so no gap is left.
    if (!personalRanks() && !guildRanks() && !pointEvent) {
        setNodeVisible("node_ranking", false);
        const engine::Vec2 at = getNodePosition("node_ranking");
        setNodePosition("node_reward", at.x, at.y);
    }
    // Kept for dispPopup, which runs later and decides on the result notice by the status this
    // page was drawn with.
    _shownEventStatus = event->getEventStatus();
    const std::string point = comma(R::getDataLL(event->getNextPointRewardDto(), "currentPoint"));
    switch (_shownEventStatus) {
    // The block numbers do not follow the status: status 0 uses node_param1, status 1 uses
    // node_param3 and status 2 uses node_param2. The suffixes passed to dispGuildRows are "", "3"
    // and "2" to match.
    case 0:
        setNodeVisible("node_param2", false);
        setNodeVisible("node_param3", false);
        setNodeVisible("node_param1", true);
        setNodeVisible("node_event", true);
        if (pointEvent) setNodeVisible("node_ranking_area", false);
        setText("txt_term", event->getEventPeriod());
        installEventButton();
        setNodeVisible("node_param_rank", true);
        rankShown("txt_ranking", "txt_defaultRanking", event->getMyRanking());
        setNodeVisible("txt_ranking_summary", false);
        setText("txt_point", point);
        setNodeVisible("txt_defaultPoint", false);
        dispGuildRows("");
        dispRankingRows("node_ranking_area", "node_param_rank", "node_param_community_rank");
        break;
    case 1:
        setNodeVisible("node_param_rank3", true);
        if (pointEvent) {
            setNodeVisible("node_ranking_area3", false);
            setNodeVisible("node_ranking_summary_area", false);
            setText("txt_point3_prefix", lang("00420"));
            // The shift is relative to the current position, so running this branch twice on the
            // same nodes would move the background by 40.
            setNodePositionY("img_bk3", getNodePositionY("img_bk3") - 20);
        }
        setNodeVisible("txt_ended_event3", true);
        setText("txt_term", PelmoraFormat::format(lang("00421"), event->getEventPeriod()));
        setText("txt_time", event->getSummaryfixPeriod());
        for (const char* m : {"node_event", "node_param1", "node_param2", "node_color1"})
            setNodeVisible(m, false);
        setNodeVisible("node_param3", true);
        setNodeVisible("node_color2", true);
        setNodeVisible("txt_defaultRanking3", false);
        setNodeVisible("txt_ranking3", false);
        // The personal rank is still being summed up, so the summary stands in for both the number
        // and the fallback, and the ranking button is disabled below. The points are already
        // shown.
        setNodeVisible("txt_ranking3_summary", true);
        setNodeVisible("txt_ranking3_sufix", false);
        setText("txt_point3_prefix", lang("00420"));
        setNodeVisible("txt_defaultPoint3", false);
        setNodeVisible("txt_point3", true);
        setText("txt_point3", point);
        dispGuildRows("3");
        dispRankingRows("node_ranking_area3", "node_param_rank3", "node_param_community_rank3");
        setBtnEnable("btn_ranking", false);
        break;
    case 2:
        setText("txt_term", PelmoraFormat::format(lang("00421"), event->getEventPeriod()));
        for (const char* m : {"node_event", "node_param1", "node_param3", "node_color1"})
            setNodeVisible(m, false);
        setNodeVisible("node_color2", true);
        if (pointEvent) {
            setNodeVisible("node_ranking_area2", false);
            setNodeVisible("txt_ended_ranking_event2", false);
            setText("txt_ended_event2", lang("00430"));
        }
        setNodeVisible("node_param2", true);
        setText("txt_ranking2_prefix", lang("00420"));
        setNodeVisible("txt_ranking2_summary", false);
        // The rank is final here, so the number or its fallback returns and the summary is hidden.
        rankShown("txt_ranking2", "txt_defaultRanking2", event->getMyRanking());
        setText("txt_point2_prefix", lang("00420"));
        setNodeVisible("txt_defaultPoint2", false);
        setNodeVisible("txt_point2", true);
        setText("txt_point2", point);
        dispGuildRows("2");
        dispRankingRows("node_ranking_area2", "node_param_rank2", "node_param_community_rank2");
        break;
    // For any other status there is no block to show, so the page stays hidden and hands over to
    // the top page after a short delay.
    default:
        setNodeVisible("node_base", false);
        handOverAfter(0.1f, [this] { moveTopPage(); });
        return;
    }
    setNodeVisible("node_base", true);
}

// Returns true when a reward popup is up; its callback then calls dispPopup again for the next
// step. The callback holds a reference to the layer, which therefore outlives the popup's use of
// it. When no popup could be shown the list is cleared, so dispPopup does not try the same rewards
// again and goes on to the notices.
bool EventCommunityTopLayer::dispGuildRewardPopup() {
    engine::RefPtr<EventCommunityTopLayer> self(this);
    if (showGuildRewardPopup("00439", [self] { self->dispPopup(); })) return true;
    ConfigEvent::getInstance()->clearGuildPointRewardList();
    return false;
}

void EventCommunityTopLayer::dispPopup() {
    ConfigEvent* event = ConfigEvent::getInstance();
    if (!event->getGuildPointRewardList().empty() && dispGuildRewardPopup()) return;
    // The notices are added to the parent, and the layer may have lost it by the time a reward
    // popup's callback gets here.
    if (!getParent() || event->getPlanEventType() == 3) return;
    auto notice = [this](const char* title) {
        if (auto* notify =
                dynamic_cast<EventResultNotifyPopup*>(PartsBase::loadUI(EventResultNotifyPopup::kLayout))) {
            notify->setName("EventResultNotifyPopup");
            notify->setTitle(lang(title));
            getParent()->addChild(notify, kPopupZOrder);
        }
    };
    // Each flag is cleared once its notice has been handled, so a later pass does not repeat it.
    // The player's notice uses the stored status, the guild's reads the current one; if both
    // conditions hold, both popups are added in the same pass.
    if (_shownEventStatus == 2 && event->getAddRewardFlg()) {
        notice("00437");
        event->setAddRewardFlg(false);
    }
    if (event->getGuildEventStatus() == 2 && event->getGuildAddRewardFlg()) {
        notice("00438");
        event->setGuildAddRewardFlg(false);
    }
}

void EventCommunityTopLayer::dispNextRewardPopup() {
    auto* popup =
        dynamic_cast<EventNextRewardPopup*>(PartsBase::loadUI("ccbi/parts/event/EventNextRewardPopup"));
    if (!popup || !getParent()) return;
    popup->setName("EventNextRewardPopup");
    popup->callbackOnCommunityButton = [this] {
        // Set before the scene change is requested, so the pending scene is already known when the
        // change begins.
        _pendingSceneType = SCENE_GUILD_ENTRANCE;
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_GUILD_ENTRANCE, nullptr));
    };
    getParent()->addChild(popup, kPopupZOrder);
}

void EventCommunityTopLayer::dispCommunityPeriod() {
    auto* popup =
        dynamic_cast<EventCommunityPeriodPopup*>(PartsBase::loadUI(EventCommunityPeriodPopup::kLayout));
    if (!popup || !getParent()) return;
    popup->setName("EventCommunityPeriodPopup");
    getParent()->addChild(popup, kPopupZOrder);
}

engine::Sprite* EventCommunityTopLayer::startIconOf(PartsBase& eventButton) const {
    return dynamic_cast<engine::Sprite*>(eventButton.getObject("btn_mypage_00013"));
}

// True means the name was handled here, even if nothing opens: btn_ranking with no ranking to show
// still counts as handled. The personal ranking goes first, and the guild's is opened when there
// is no personal one, unless the guild status is 5.
bool EventCommunityTopLayer::namedButton(const std::string& name) {
    if (name == "btn_ranking") {
        if (personalRanks())
            leaveFor(SCENE_EVENT_RANKING);
        else if (ConfigEvent::getInstance()->getGuildEventStatus() != 5 && guildRanks())
            leaveFor(SCENE_EVENT_COMMUNITY_RANKING);
        return true;
    }
    if (name == "btn_ranking_info" || name == "btn_ranking_info2" || name == "btn_ranking_info3") {
        dispCommunityPeriod();
        return true;
    }
    if (name == "btn_point_info" || name == "btn_point_info2" || name == "btn_point_info3") {
        dispNextRewardPopup();
        return true;
    }
    return false;
}

// The back key closes one thing per press, in a fixed order: the current popup, the notice popup,
// then the event popups found by name on the parent. With none of them to close, it leaves the
// page. A named popup whose animation is still running is passed over.
void EventCommunityTopLayer::keyBackClicked(engine::Event*) {
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    if (_noticePopup && _noticePopup->isOpen()) {
        _noticePopup->closePopup();
        return;
    }
    if (engine::Node* parent = getParent()) {
        for (auto [name, button] :
             {std::pair{"EventRewardPopup", "btn_center"}, std::pair{"EventNextRewardPopup", "btn_center"},
              std::pair{"EventResultNotifyPopup", "btn_ok"},
              std::pair{"EventCommunityPeriodPopup", "btn_center"}})
            if (engine::Node* shown = parent->getChildByName(name); shown && idle(shown)) {
                // Pressing the popup's own button, rather than removing the node, sends the close
                // through its usual handler. The static cast holds because idle has already
                // checked the type.
                static_cast<PartsBase*>(shown)->invokeButtonEvent(button);
                return;
            }
    }
    pressedBack(nullptr);
}
