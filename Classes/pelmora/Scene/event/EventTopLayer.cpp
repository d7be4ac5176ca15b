/*
 * Takes a ranking event's top from its request to a filled screen, or to another scene. Entering
 * sends the request; an accepted reply first gives way to an unread story, then loads the event's
 * pictures, and only their callback decides between filling this screen and moving on to the
 * community top. The figures are read from the shared ConfigEvent, so the display methods rely on
 * the reply having arrived. The event status picks the set of nodes: plain names while it runs,
 * suffix 3 while the result is pending, suffix 2 once it is fixed.
 */
#include "Classes/pelmora/Scene/event/EventTopLayer.h"

#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/event/EventTopStory.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/download/EventImageLoader.h"
#include "Classes/pelmora/navigation/QuestListLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/EventNoticePopups.h"
#include "Classes/pelmora/parts/event/EventRewardParts.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/LayoutAnimationManager.h"

const std::string& EventTopLayer::kApiPath = reqpath::ConfigEvent::rankingTop;

namespace {

using R = PartsBaseReader;

using cnlang::lang;

std::string comma(std::int64_t v) {
    return PartsBaseReader::longToStringWithComma(v, false);
}

} // namespace

EventTopLayer::EventTopLayer() : _imageLoader(engine::RefPtr<EventImageLoader>(new EventImageLoader())) {
    _imageLoader->release(); // the RefPtr holds the one reference
}

// Defined here because the header only forward-declares EventImageLoader, and destroying the
// RefPtr member needs the full type to release it.
EventTopLayer::~EventTopLayer() = default;

engine::Sprite* EventTopLayer::startIconOf(PartsBase& eventButton) const {
    // Under the part's first child's first child, bound or not.
    engine::Node* holder = eventButton.getChildren().empty() ? nullptr : eventButton.getChildren().front();
    // Each level is checked for children before it is entered, so a button part with a different
    // structure gives nullptr instead of a crash; showAreaStartIcon accepts a null sprite.
    holder = holder && !holder->getChildren().empty() ? holder->getChildren().front() : nullptr;
    return holder ? dynamic_cast<engine::Sprite*>(holder->getChildByName("btn_mypage_00013")) : nullptr;
}

void EventTopLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // With a root node already set, entering ends here: no menus, no loading layer and no second
    // request.
    if (m_rootNode) return;
    showTopMenus();
    // The loading layer goes up before the request and stays through the picture load. Every way
    // out of that wait has to take it down: the refused reply, the connection error, the filled
    // screen and both scene changes.
    showLoadingLayerWithTipsCategory(static_cast<ConfigTips::Category>(0), 0.2f, 0.2f);
    requestTop(kApiPath.c_str());
}

void EventTopLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    // Replies to other requests are passed over; only the top's own reply may start the story, the
    // music and the picture load.
    if (apiPath != kApiPath) return;
    if (topReplyRefused(apiPath)) return;
    ConfigEvent* event = ConfigEvent::getInstance();
    // Must come before playPendingStory, which reads this member.
    _pendingStoryId = eventtopstory::take().storyId;
    setCaption(SCENE_EVENT_TOP, true, this);
    if (caption) caption->setCaptionName(MPlanEventDao::selectById(event->getEventId()).planEventName);
    // When a story is due, neither the event's music nor its pictures are started. The story is
    // given SCENE_EVENT_TOP as its next scene, so the top is asked for again after it.
    if (playPendingStory()) return;
    PelmoraSoundManager::getInstance()->playLimitedBGM("00002", std::to_string(event->getEventId()), true);
    // The loader goes with the layer, and its callback with it.
    _imageLoader->load([this] { onPicturesLoaded(); });
}

void EventTopLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    hideLoadingLayer(0.2f, 0.2f);
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void EventTopLayer::onPicturesLoaded() {
    // Status 5 is the one value that keeps the player on this screen; any other one forwards to
    // the community top.
    if (ConfigEvent::getInstance()->getGuildEventStatus() == 5) {
        hideLoadingLayer(0.2f, 0.2f);
        showCaption();
        dispData();
        return;
    }
    showCaption();
    // The loading layer is left up during this half second; moveSceneCommunityEvent hides it just
    // before the change.
    handOverAfter(0.5f, [this] { moveSceneCommunityEvent(); });
}

// Fills the screen by event status: 0 is the running event, 1 and 2 the ended one, and anything
// else leaves for the top page. node_base has been hidden since requestTop and is shown again as
// the last step, so half-filled nodes are not seen.
void EventTopLayer::dispData() {
    ConfigEvent* event = ConfigEvent::getInstance();
    const bool pointEvent = dispFrame(2300);
    _eventStatus = event->getEventStatus();
    const std::string point = comma(R::getDataLL(event->getNextPointRewardDto(), "currentPoint"));
    switch (_eventStatus) {
    case 1:
    case 2:
        dispEnded(_eventStatus == 2, pointEvent, point);
        break;
    case 0: {
        setNodeVisible("node_param2", false);
        setNodeVisible("node_param3", false);
        // A point event has no rank to show: its rank block is hidden and the point block moves to
        // the place marked by node_param_event.
        if (pointEvent) {
            setNodeVisible("node_param_rank", false);
            const engine::Vec2 at = getNodePosition("node_param_event");
            setNodePosition("node_param_point", at.x, at.y);
        }
        setNodeVisible("node_param1", true);
        setNodeVisible("node_event", true);
        setText("txt_term", event->getEventPeriod());
        installEventButton();
        // Rank 0 means unranked and shows "--" in a label of its own; rank 57 shows "57" in
        // txt_ranking. Exactly one of the two labels is visible.
        const int rank = event->getMyRanking();
        setNodeVisible("txt_ranking", rank != 0);
        setNodeVisible("txt_defaultRanking", rank == 0);
        if (rank != 0)
            setText("txt_ranking", std::to_string(rank));
        else
            setText("txt_defaultRanking", "--");
        setText("txt_point", point);
        const engine::ValueMap& next = event->getNextPointRewardDto();
        // The sentence needs a next reward to name: the flag chooses between the missing amount
        // with the item's name and the fixed text "00486".
        if (R::getDataInt(next, "isExistNextPointReward") != 0)
            setText("txt_reward", PelmoraFormat::format(
                                      lang("00485"), comma(R::getDataLL(next, "needItemCountForNextReward")),
                                      ConfigEvent::getItemName(
                                          static_cast<GameObjectType>(R::getDataInt(next, "objectType")),
                                          R::getDataInt(next, "count"),
                                          static_cast<long>(R::getDataLL(next, "objectId")))));
        else
            setText("txt_reward", lang("00486"));
        break;
    }
    // An unknown status returns before node_base is shown, so the screen stays empty for the 0.1
    // seconds until the top page.
    default:
        setNodeVisible("node_base", false);
        handOverAfter(0.1f, [this] { moveTopPage(); });
        return;
    }
    setNodeVisible("node_base", true);
}

// Shows the ended event. While the result is not fixed it fills the suffix 3 nodes and returns
// early; once fixed it fills the suffix 2 nodes, the reward slots and perhaps the notify popup.
void EventTopLayer::dispEnded(bool fixed, bool pointEvent, const std::string& point) {
    ConfigEvent* event = ConfigEvent::getInstance();
    const int rank = event->getMyRanking();
    setText("txt_term", PelmoraFormat::format(lang("00487"), event->getEventPeriod()));
    for (const char* m : {"node_event", "node_param1", "node_color1"})
        setNodeVisible(m, false);
    setNodeVisible("node_color2", true);
    if (!fixed) {
        setNodeVisible("node_param_rank3", !pointEvent);
        if (pointEvent) {
            const engine::Vec2 at = getNodePosition("node_param_event3");
            setNodePosition("node_param_point3", at.x, at.y);
        }
        setText("txt_time", event->getSummaryfixPeriod());
        setNodeVisible("node_param2", false);
        setNodeVisible("node_param3", true);
        // An unranked player gets "--" for both rank and points here, along with the ended text,
        // even though `point` holds a formatted number.
        const bool ranked = rank != 0;
        setNodeVisible("txt_ranking3", ranked);
        setNodeVisible("txt_point3", ranked);
        setNodeVisible("txt_defaultRanking3", !ranked);
        setNodeVisible("txt_defaultPoint3", !ranked);
        setNodeVisible("txt_ended_event3", !ranked);
        if (ranked) {
            setText("txt_ranking3", std::to_string(rank));
            setText("txt_point3", point);
        } else {
            setText("txt_defaultRanking3", "--");
            setText("txt_defaultPoint3", "--");
        }
        // The ranking button is disabled just on this path, while the result is still being
        // settled.
        setBtnEnable("btn_ranking", false);
        return;
    }
    setNodeVisible("node_param3", false);
    setNodeVisible("node_param2", true);
    setNodeVisible("node_param_rank2", true);
    const bool noRewards = event->getRewardResultDtoList().empty();
    // A point event shows its points and the ended text, and keeps the reward block hidden
    // whatever the reward list holds.
    if (pointEvent) {
        setNodeVisible("node_param_rank2", false);
        setNodeVisible("txt_defaultPoint2", false);
        setNodeVisible("txt_point2", true);
        setText("txt_point2", point);
        setNodeVisible("txt_ended_event2", true);
        setNodeVisible("node_reward2", false);
    } else if (rank != 0) {
        setNodeVisible("txt_ranking2", true);
        setText("txt_ranking2", std::to_string(rank));
        setNodeVisible("txt_defaultRanking2", false);
        setNodeVisible("txt_defaultPoint2", false);
        setNodeVisible("txt_point2", true);
        setText("txt_point2", point);
        // The ended text and the reward block exclude each other: rank 120 with an empty list
        // shows the text, the same rank with two rewards shows the block.
        setNodeVisible("txt_ended_event2", noRewards);
        setNodeVisible("node_reward2", !noRewards);
    } else {
        setNodeVisible("txt_ranking2", false);
        setNodeVisible("txt_defaultRanking2", true);
        setText("txt_defaultRanking2", "--");
        setNodeVisible("txt_point2", false);
        setNodeVisible("txt_defaultPoint2", true);
        setText("txt_defaultPoint2", "0");
        setNodeVisible("txt_ended_event2", true);
        setNodeVisible("node_reward2", false);
    }
    dispRewardSlots();
    // The popup is added to the parent, not to this layer, hence the parent check. Its name is
    // what closeNoticeOrReplyPopup looks it up by when the back key is pressed.
    if (!pointEvent && event->getAddRewardFlg() && getParent()) {
        if (auto* notify =
                dynamic_cast<EventResultNotifyPopup*>(PartsBase::loadUI(EventResultNotifyPopup::kLayout))) {
            notify->setName(kResultNotifyPopupName);
            notify->setTitle(lang("00489"));
            getParent()->addChild(notify, kPopupZOrder);
        }
    }
}

// Centres one to three rewards in a row laid out for four, then fills the slots. Positions are
// measured from where the nodes stand now, so the centring counts on the layout's original places.
// With four or more rewards nothing moves and the first four are shown.
void EventTopLayer::dispRewardSlots() {
    const engine::ValueVector& rewards = ConfigEvent::getInstance()->getRewardResultDtoList();
    const std::size_t n = rewards.size();
    auto x = [this](const char* m) { return getNodePositionX(m); };
    if (n == 0) {
        setNodeVisible("txt_notice", false);
    } else if (n == 1) {
        // The single reward goes midway between slots 2 and 3: at x 200 and 300 it lands on 250.
        setNodePositionX("ccb_reward1", x("ccb_reward2") + (x("ccb_reward3") - x("ccb_reward2")) * 0.5f);
        for (const char* m : {"ccb_reward2", "ccb_reward3", "ccb_reward4"})
            setNodeVisible(m, false);
    } else if (n == 2) {
        // Both places are read before either item moves; otherwise the second item's old place
        // would be lost to the first.
        const engine::Vec2 second = getNodePosition("node_item2");
        const engine::Vec2 third = getNodePosition("node_item3");
        setNodePosition("node_item1", second.x, second.y);
        setNodePosition("node_item2", third.x, third.y);
        setNodeVisible("node_item3", false);
        setNodeVisible("ccb_reward4", false);
    } else if (n == 3) {
        // Each item moves half a gap to the right, so 100, 200, 300 with slot 4 at 400 become 150,
        // 250, 350. Left to right matters: each step needs its right neighbour's unmoved position.
        setNodePositionX("node_item1", x("node_item1") + (x("node_item2") - x("node_item1")) * 0.5f);
        setNodePositionX("node_item2", x("node_item2") + (x("node_item3") - x("node_item2")) * 0.5f);
        setNodePositionX("node_item3", x("node_item3") + (x("ccb_reward4") - x("node_item3")) * 0.5f);
        setNodeVisible("ccb_reward4", false);
    }
    for (std::size_t k = 1; k <= 4; ++k) {
        const std::string slot = "ccb_reward" + std::to_string(k);
        const std::string label = "txt_reward" + std::to_string(k);
        // Slots count from 1 and entries from 0. Testing `k > n` first keeps the index within the
        // list; an entry that is not a map hides its slot and label too.
        if (k > n || rewards[k - 1].getType() != engine::Value::Type::MAP) {
            setNodeVisible(slot, false);
            setNodeVisible(label, false);
            continue;
        }
        const engine::ValueMap& entry = rewards[k - 1].asValueMap();
        if (auto* item = getObjectAs<EventTopRewardItem>(slot)) item->setDispData(entry);
        setText(label,
                ConfigEvent::getItemName(static_cast<GameObjectType>(R::getDataInt(entry, "objectType")),
                                         R::getDataInt(entry, "count"),
                                         static_cast<long>(R::getDataLL(entry, "objectId"))));
    }
}

void EventTopLayer::dispGuildRewardPopup() {
    // The callback runs this method again for a further popup, and the captured RefPtr keeps the
    // layer alive for as long as the callback exists.
    engine::RefPtr<EventTopLayer> self(this);
    showGuildRewardPopup("00490", [self] { self->dispGuildRewardPopup(); });
}

void EventTopLayer::moveSceneCommunityEvent() {
    hideLoadingLayer(0.2f, 0.2f);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_EVENT_COMMUNITY_TOP, nullptr));
}

// The back key closes one thing at a time: the current popup first, then a notice, reward or
// notify popup, and only with none of them taking it does it act as the back button.
void EventTopLayer::keyBackClicked(engine::Event*) {
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    if (closeNoticeOrReplyPopup()) return;
    pressedBack(nullptr);
}
