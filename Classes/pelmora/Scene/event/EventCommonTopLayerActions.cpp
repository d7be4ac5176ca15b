// The action button of the event top (start, prologue, waiting), the bonus-hour badge, the
// banner of an event not started yet, and the ways into the event's stories.
#include <ctime>
#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/event/EventCommonTopLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceEventStoryLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TEventBonusEffectTimeDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/download/EventBannerLoader.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/parts/event/EventNoticePopups.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"

namespace {

constexpr std::int64_t kDay = 86400;
// The states of the event button, of which at most one is visible. showOnlyState hides just the
// nodes listed here, so a new state has to be added or it would stay on screen beside another.
constexpr const char* kStates[] = {"node_event_quest", "node_escort_select_partner", "node_escort_present",
                                   "node_event_prologue", "node_event_waiting"};

void sound(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// The first area group, in id order, that belongs to the event or to the event it reruns.
const MAreaGroup* eventAreaGroup(const MPlanEvent& event, std::int64_t eventId) {
    // Below 1 the event names no start area, so no group is looked for.
    if (event.playStartArea < 1) return nullptr;
    for (auto [it, end] = MAreaGroupDao::selectAll(); it != end; ++it) {
        const MAreaGroup& group = it->second;
        // The test for a positive id matters for events that are not reruns: their basePlanEventId
        // is 0 and would otherwise match a group that belongs to no event. The pointer returned
        // leads into the table and is not owned by the caller.
        if (group.planEventId > 0 &&
            (group.planEventId == eventId || group.planEventId == event.basePlanEventId))
            return &group;
    }
    return nullptr;
}

// Today's local date of `now` at the hour.
std::int64_t atHour(std::int64_t now, int hour) {
    // Splits the time into local fields, replaces the clock part and joins them again: 15:20 with
    // hour 9 gives 09:00 of the same day.
    const std::time_t t = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&t, &local);
    local.tm_hour = hour;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Lets mktime work out whether summer time applies at the new hour, which can differ from the
    // state at `now`.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

} // namespace

EventCommonTopLayer::StartTarget EventCommonTopLayer::startTarget(const MPlanEvent& event,
                                                                  std::int64_t eventId) {
    // Without a matching group the base class receives null and picks the target from the event
    // alone.
    return EventTopScreenBase::startTarget(event, eventAreaGroup(event, eventId));
}

// Finds the latest period start that is not in the future and, if that period is over, the next
// start. With hours 12 and 20 and two-hour periods, 13:00 is running, 15:00 gives next hour 20,
// and 23:00 gives 12, from tomorrow. The clock is passed in, so the result depends only on the
// arguments and the local time zone.
EventCommonTopLayer::BonusBadge
EventCommonTopLayer::bonusBadgeAt(const std::function<std::int64_t()>& clock, int firstTime, int secondTime,
                                  std::int64_t period, const std::string& start, const std::string& end) {
    auto inRange = [&](std::int64_t t) { return DateUtil::isStillValidNow(t, start, end); };
    // The two hours may come in either order; the comparisons below need the earlier one first.
    const int lo = std::min(firstTime, secondTime);
    const int hi = std::max(firstTime, secondTime);
    std::int64_t now = clock();
    std::int64_t t1 = atHour(now, lo);
    std::int64_t t2 = atHour(now, hi);
    // A period counts when its start or its end lies within the event. One from 12:00 to 14:00 is
    // therefore valid for an event that opens at 13:00.
    auto startOf = [&](std::int64_t c) { return inRange(c) || inRange(c + period); };
    std::int64_t latest = -1;
    // Before today's first hour the latest start is yesterday's second one. With hours 12 and 23
    // and three-hour periods, 01:00 still belongs to the period begun at 23:00.
    if (t1 > now) {
        if (startOf(t2 - kDay)) latest = t2 - kDay;
    } else if (t2 >= now) {
        if (startOf(t1)) latest = t1;
    } else if (startOf(t2)) {
        latest = t2;
    }
    BonusBadge badge;
    // The end is exclusive: a period from 12:00 to 14:00 is over at 14:00 sharp.
    if (latest != -1 && now < latest + period) {
        badge.running = true;
        return badge;
    }
    now = clock();
    // Worked out again because the second reading may already fall on another day.
    t1 = atHour(now, lo);
    t2 = atHour(now, hi);
    std::int64_t next = -1;
    // Here the start itself must lie within the event; an overlap at the end is not enough to
    // announce an hour. If no start qualifies, nextHour stays -1.
    if (t1 > now) {
        if (inRange(t1)) next = t1;
    } else if (t2 >= now) {
        if (inRange(t2)) next = t2;
    } else if (inRange(t1 + kDay)) {
        next = t1 + kDay;
    }
    if (next != -1) {
        const std::time_t t = static_cast<std::time_t>(next);
        std::tm local{};
        localtime_r(&t, &local);
        badge.nextHour = local.tm_hour;
    }
    return badge;
}

std::string EventCommonTopLayer::waitingDateText(const std::string& startDate) {
    std::string text = startDate;
    // Removes the milliseconds, which neither pattern below accepts.
    for (std::size_t at = text.find(".000"); at != std::string::npos; at = text.find(".000"))
        text.erase(at, 4);
    std::tm fields{};
    // Tries the form with a zone first, then the one without. Text that fits neither gives an
    // empty label.
    if (!strptime(text.c_str(), "%Y-%m-%d %T%z", &fields) && !strptime(text.c_str(), "%Y-%m-%d %T", &fields))
        return "";
    fields.tm_isdst = -1;
    const std::time_t t = std::mktime(&fields);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_mon counts from 0, so the third of May, with tm_mon 4, reads "5/3".
    return PelmoraFormat::format("%d/%d", local.tm_mon + 1, local.tm_mday);
}

PartsBase* EventCommonTopLayer::eventButton() const {
    return getObjectAs<PartsBase>("ccb_eventBtn");
}

// Shows one state and hides the others. Null hides them all, and the null test comes first because
// the string comparison can't take null.
void EventCommonTopLayer::showOnlyState(const char* node) {
    PartsBase* button = eventButton();
    if (!button) return;
    for (const char* state : kStates)
        button->setNodeVisible(state, node && std::string(state) == node);
}

// Sets up the start button, and for an ended event (status 2) also the closing texts. After the
// end the button stays only while the event's area is still open.
void EventCommonTopLayer::addEventStartBtn() {
    showOnlyState("node_event_quest");
    const MPlanEvent row = currentEvent();
    const std::int64_t eventId = ConfigEvent::getInstance()->getEventId();
    PartsBase* button = eventButton();
    // Stays false without an event row or area group. It matters only for an ended event; a
    // running one keeps its button either way.
    bool areaOpen = false;
    if (row.planEventId != 0) {
        if (const MAreaGroup* group = eventAreaGroup(row, eventId)) {
            showAreaStartIcon(button ? dynamic_cast<engine::Sprite*>(button->getObject("btn_mypage_00013"))
                                     : nullptr);
            areaOpen = DateUtil::isStillValidNow(TimeSyncLogic::getInstance()->getSyncedUnixTime(),
                                                 group->eventAreaStartDate, group->eventAreaEndDate);
        }
    }
    if (_eventStatus == 2) {
        CCINIParserManager* texts = CCINIParserManager::getInstance();
        // A row that is its own base has a counterpart that points to it. If row 40 has base 40
        // and row 41 also has base 40, the texts name the half of row 40 as ended and that of row
        // 41 as coming, with its start time.
        if (row.basePlanEventId != 0 && row.basePlanEventId == row.planEventId) {
            MPlanEvent other;
            // Runs to the end of the table, so with several matches the last one is used.
            for (auto [it, end] = MPlanEventDao::selectAll(); it != end; ++it)
                if (it->second.basePlanEventId == row.planEventId &&
                    it->second.planEventId != row.planEventId)
                    other = it->second;
            setText("_txtEndHalf", PelmoraFormat::format(texts->getCNLang("00400"), row.halfName));
            setText("txt_ended_event2",
                    PelmoraFormat::format(texts->getCNLang("00401"), other.halfName,
                                          ConfigEvent::getInstance()->getLastHalfStartTime()));
        } else {
            setNodeVisible("_txtEndHalf", false);
            setText("txt_ended_event2", texts->getCNLang("00402"));
        }
        // With the area closed there is nothing left to start: the button's node goes, the frame
        // moves to the middle of its parent, and the return skips both callback and bonus badge.
        if (!areaOpen) {
            setNodeVisible("node_event", false);
            if (engine::Node* frame = getObject("node_event_frame"); frame && frame->getParent())
                frame->setPositionX(frame->getParent()->getContentSize().width * 0.5f);
            return;
        }
    }
    // dispData may call overridePrologueBtn afterwards, which replaces this callback.
    if (button) button->setCallbackOnClickBtn([this](PartsBase*, engine::Ref*, unsigned int) { onStart(); });
    showBonusTimeIcon();
}

void EventCommonTopLayer::onStart() {
    // Blocks a second press while a scene change is already under way.
    if (getIsMovePage()) return;
    const MPlanEvent row = currentEvent();
    if (row.planEventId == 0) return;
    sound("11001");
    startAt(startTarget(row, ConfigEvent::getInstance()->getEventId()));
}

bool EventCommonTopLayer::isPrologueRead() const {
    const std::int64_t story = currentEvent().planEventAnnounceStoryId;
    // A story missing from the table counts as read, so an event without a prologue never shows
    // the prologue button.
    if (!MStoryDao::isById(story)) return true;
    return TStoryStatusDao::selectById(PlatformUtils::getAccountId<long long>(), story).playStatus == 2;
}

// For an event not yet open. An unread prologue leaves all states hidden here, and dispData then
// calls overridePrologueBtn to show the right one. Once it is read, a grey, disabled button shows
// the start date.
void EventCommonTopLayer::addPrologueBtn() {
    showOnlyState(nullptr);
    setNodeVisible("node_effect", false);
    if (!isPrologueRead()) return;
    showOnlyState("node_event_waiting");
    if (PartsBase* button = eventButton()) {
        button->setNodeColor("btn_event_waiting", engine::Color3B::GRAY);
        button->setBtnEnable("btn_event_waiting", false);
        button->setText("txt_event_waiting", waitingDateText(currentEvent().planEventStartDate));
    }
}

// Takes over the button from whatever was set before. The bonus badge is hidden because the button
// now leads to the prologue and not to the quests.
void EventCommonTopLayer::overridePrologueBtn() {
    showOnlyState("node_event_prologue");
    setNodeVisible("node_effect", false);
    if (PartsBase* button = eventButton())
        button->setCallbackOnClickBtn([this](PartsBase*, engine::Ref*, unsigned int) { onPrologue(); });
}

void EventCommonTopLayer::onPrologue() {
    if (getIsMovePage()) return;
    sound("11001");
    // moveSceneScenario takes no argument, so the story id has to be in place before it is called.
    // handOver keeps the back button from changing the scene as well.
    _pendingStoryId = currentEvent().planEventAnnounceStoryId;
    setIsMovePage(true);
    handOver();
    moveSceneScenario();
}

void EventCommonTopLayer::moveEventStory() {
    setIsMovePage(true);
    handOver();
    const SceneBuildInfo kept =
        ApplicationManager::getInstance()->getSceneInfoStackById(SCENE_PRINCE_EVENT_STORY);
    auto* parameter = new PrinceEventStoryLayerParameter(PrinceEventStoryLayer::createDefaultSceneParam());
    // Carries the settings of an earlier visit into the new parameter by copying, so the new scene
    // has an object of its own. With no earlier visit the cast gives null and the defaults remain.
    if (auto* earlier = dynamic_cast<PrinceEventStoryLayerParameter*>(kept.parameter)) *parameter = *earlier;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_EVENT_STORY, parameter));
}

void EventCommonTopLayer::dispEventStoryPopup() {
    auto* popup = dynamic_cast<EventStoryPopup*>(PartsBase::loadUI(EventStoryPopup::kLayout));
    if (!popup || !getParent()) return;
    popup->setName(kStoryPopupName);
    // Captures nothing of this layer, since the popup belongs to the parent. The event id is read
    // from the reply at the moment of the press.
    popup->setCallbackOnReadStory([] {
        auto* parameter = new PrinceEventStoryDetailLayerParameter();
        parameter->eventId = PartsBaseReader::getDataInt(
            ConfigEvent::getInstance()->getEventStoryPointReward(), "eventGroupEventId");
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(SCENE_PRINCE_EVENT_STORY_DETAIL, parameter));
    });
    getParent()->addChild(popup, kPopupZOrder);
}

// Shows either the badge of a running bonus period or the hour of the next one, never both.
void EventCommonTopLayer::showBonusTimeIcon() {
    const MPlanEvent row = currentEvent();
    const long long account = PlatformUtils::getAccountId<long long>();
    const bool kept = TEventBonusEffectTimeDao::isById(account, row.planEventId);
    const TEventBonusEffectTime& hours = TEventBonusEffectTimeDao::selectById(account, row.planEventId);
    // Without an event, bonus type 1 or hours kept for this account, both badges are hidden.
    if (row.planEventId == 0 || row.bonusTimeType != 1 || !kept || hours.accountId != account) {
        setNodeVisible("node_effect", false);
        setNodeVisible("node_effect_next", false);
        return;
    }
    // The setting is in hours: 2 becomes 7200 seconds. With the default 0 no period can be
    // running, and only the next hour may be shown.
    const std::int64_t period =
        static_cast<std::int64_t>(PelmoraAppConfig::getAsInt(APP_CONFIG_EVENT_BONUS_TIME_EFFECT_PERIOD, 0)) *
        3600;
    const BonusBadge badge =
        bonusBadgeAt([] { return TimeSyncLogic::getInstance()->getSyncedUnixTime(); }, hours.firstTime,
                     hours.secondTime, period, row.planEventStartDate, row.planEventEndDate);
    if (badge.running) {
        setNodeVisible("node_effect", true);
        // Coin events (type 4) replace the badge in the layout with their own icon, so the old
        // children are removed first.
        if (row.planEventType == 4) {
            removeAllChildrenObject("node_effect");
            if (engine::Node* icon = PartsBase::loadUI("ccbi/parts/anim/common/CoinFixIcon"))
                addChildObject("node_effect", icon);
        }
        setNodeVisible("node_effect_next", false);
        return;
    }
    setNodeVisible("node_effect", false);
    if (badge.nextHour < 0) {
        setNodeVisible("node_effect_next", false);
        return;
    }
    setNodeVisible("node_effect_next", true);
    // Only types 3 and 4 have a part that takes the hour: point events use the one in the layout,
    // coin events load theirs. For other types the node appears without a text.
    PartsBase* part = nullptr;
    if (row.planEventType == 3) {
        part = getObjectAs<PartsBase>("ccb_effect_next");
    } else if (row.planEventType == 4) {
        removeAllChildrenObject("node_effect_next");
        part = dynamic_cast<PartsBase*>(PartsBase::loadUI("ccbi/parts/anim/common/CoinFixTimeIcon"));
        if (part) addChildObject("node_effect_next", part);
    }
    // The hour is not padded, so 9 reads "9:00~".
    if (part) part->setText("_txtBonusTime", PelmoraFormat::format("%d:00~", badge.nextHour));
}

void EventCommonTopLayer::setBanner() {
    const std::list<MBanner> banners = BannerLogic::findBannerList(static_cast<BannerPlaceType>(16));
    if (banners.empty()) {
        setNodeVisible("node_banner", false);
        return;
    }
    // Only the first banner is used. It is kept in the member because btnEvent runs its action
    // later, and it is stored before the sprite is looked up.
    _banner = banners.front();
    auto* sprite = getObjectAs<engine::Sprite>("img_event_banner_prepare");
    if (!sprite) return;
    _bannerLoader = EventBannerLoader::create();
    const std::string image = _banner.imageId;
    // The download may end after the page has gone, so the callback keeps the sprite alive itself
    // and does not capture the layer. If the image gives no texture, the sprite keeps its present
    // one.
    engine::RefPtr<engine::Sprite> held(sprite);
    _bannerLoader->load(std::list<MBanner>{_banner}, [held, image] {
        if (engine::Texture2D* texture = ImageManager::addTextureToCache(image)) held->setTexture(texture);
    });
}
