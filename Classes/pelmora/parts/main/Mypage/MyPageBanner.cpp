/*
 * Runs the home screen's banner strip. setupBanner looks up the banners and hands them to the
 * loader, whose callback builds a page view with one cell per available picture. Each page turn
 * restarts the rotation timer and checks again whether the bonus icon belongs to the page now in
 * view. Taps are read by a listener on a separate touch node and passed to the current page's
 * cell. m_state decides which opening or closing timeline may start, and the end of a timeline
 * moves it on.
 */
#include "Classes/pelmora/parts/main/Mypage/MyPageBanner.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <string>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TEventBonusEffectTimeDao.h"
#include "Classes/pelmora/download/EventBannerLoader.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageBannerCellLayout.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/ScrollingUtil.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr float kRotationInterval = 5.0f;
// Lets setupEventBonusTime find the icon it added earlier among the effect node's children.
constexpr int kBonusIconTag = 101;

} // namespace

namespace {

// The banner place of the home screen's banners.
constexpr int kPlaceMyPage = 15;
// Indexed by the value of AnimationType, so the order here must match the enum.
constexpr const char* kTimelines[] = {"Default Timeline", "open", "close", "Default Open", "memoryModeOpen"};
constexpr int kPointEvent = 3;
constexpr int kCoinEvent = 4;
constexpr float kSlideOutTime = 0.5f;
const engine::Vec2 kSlideOutPosition(-172.0f, 0.0f);

// A node of the wrong class is reported and empties the slot, but the name still counts as
// handled. The same node bound twice keeps its single reference; for a new one, the retain comes
// before the old node's release.
template <class T> bool bind(T*& slot, engine::Node* node, const char* name) {
    T* next = dynamic_cast<T*>(node);
    if (!next) layoutmembers::reportAssertion("Classes/pelmora/parts/main/Mypage/MyPageBanner", __LINE__);
    if (next == slot) return true;
    if (next) next->retain();
    if (slot) slot->release();
    slot = next;
    return true;
}

template <class T> void drop(T*& slot) {
    if (slot) slot->release();
    slot = nullptr;
}

// The node's rectangle: its position in world space, its content size; the anchor point
// plays no part.
bool inside(engine::Node* node, engine::Touch* touch) {
    if (!node || !touch) return false;
    const engine::Vec2 origin =
        node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    return engine::Rect(origin, node->getContentSize()).containsPoint(touch->getLocation());
}

// Today's local date at the given hour.
std::int64_t todayAt(std::int64_t now, int hour) {
    const std::time_t t = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&t, &local);
    local.tm_hour = hour;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Lets mktime work out whether daylight saving applies at that hour, which may differ from
    // now. An hour of 24 is carried over to the next day's midnight.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

} // namespace

MyPageBanner::MyPageBanner() : m_scroll(new ScrollingUtil()), m_loader(EventBannerLoader::create()) {}

MyPageBanner::~MyPageBanner() {
    // The timer's callback uses this, so it goes before anything it could reach. The scroll helper
    // is a plain owned object, while the four nodes are only released, since the layout tree may
    // still hold them.
    ScheduleUtil::unschedule(this, kRotationKey);
    delete m_scroll;
    drop(m_bannerNode);
    drop(m_touchNode);
    drop(m_effectNode);
    drop(m_triangle);
}

bool MyPageBanner::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (name && target == this) {
        const std::string member = name;
        if (member == "node_banner") return bind(m_bannerNode, node, name);
        if (member == "node_touch_banner") return bind(m_touchNode, node, name);
        if (member == "node_effect") return bind(m_effectNode, node, name);
        if (member == "node_triangle_effect") return bind(m_triangle, node, name);
    }
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

void MyPageBanner::onEnter() {
    PartsBase::onEnter();
    if (m_touchNode) {
        // A node can enter the scene more than once; clearing first keeps it at one listener.
        m_touchNode->getEventDispatcher()->removeEventListenersForTarget(m_touchNode);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // The touch goes on to other listeners as well, so the page view can still be swiped while
        // this one watches for taps.
        listener->setSwallowTouches(false);
        listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
            return onTouchNodeBegan(t, e);
        };
        listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchNodeMoved(t, e); };
        listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchNodeEnded(t, e); };
        listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
            onTouchNodeCanceled(t, e);
        };
        m_touchNode->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, m_touchNode);
    }
    if (m_effectNode) m_effectNode->removeAllChildren();
    if (m_triangle) m_triangle->setVisible(false);
}

// ---- pages

void MyPageBanner::setupBanner() {
    const std::vector<std::int64_t> idList = ConfigMypage::getInstance()->getBannerIdList();
    const std::list<long> ids(idList.begin(), idList.end());
    const std::list<MBanner> banners =
        BannerLogic::findBannerListByBannerId(static_cast<BannerPlaceType>(kPlaceMyPage), ids);
    // With nothing to show the strip is hidden and made deaf to taps, and the loader is never
    // started.
    if (banners.empty()) {
        setVisible(false);
        if (m_touchNode) m_touchNode->getEventDispatcher()->removeEventListenersForTarget(m_touchNode);
        return;
    }
    // The loader goes with the part and cancels what is still on its way.
    m_loader->load(banners, [this, banners] { buildPages(banners); });
}

void MyPageBanner::buildPages(const std::list<MBanner>& banners) {
    // A later list replaces the pages: the old view goes, with its rotation, rather than
    // stay under the new one.
    if (m_pageView) {
        ScheduleUtil::unschedule(this, kRotationKey);
        m_pageView->removeFromParent();
        m_pageView = nullptr;
    }
    auto* view = new LoopPageView();
    if (!view->init()) {
        delete view;
        return;
    }
    view->autorelease();
    // Not retained here: the parent it is added to below keeps it alive, so the pointer must be
    // cleared whenever the view is removed.
    m_pageView = view;
    view->setSwallowTouches(true);
    view->setTouchEnabled(true);
    const engine::Size size = m_bannerNode ? m_bannerNode->getContentSize() : getContentSize();
    view->setContentSize(size);
    view->addEventListener([this](engine::Ref*, engine::PageView::EventType) {
        // Every turn, swiped or automatic, restarts the wait.
        ScheduleUtil::unschedule(this, kRotationKey);
        setupEventBonusTime();
        setupBannerChangeSchedule();
    });
    for (MBanner banner : banners) {
        // A banner whose picture is not on disk gets no page, so there can be fewer pages than
        // banners, or none.
        if (!engine::FileUtils::getInstance()->isFileExist(banner.imageId)) continue;
        MyPageBannerCellLayout* cell = MyPageBannerCellLayout::create();
        cell->setBannerData(banner);
        cell->setTouchEnabled(true);
        cell->setContentSize(size);
        cell->setCallbackOnBannerTouch(m_bannerTouch);
        view->addPage(cell);
    }
    (m_bannerNode ? m_bannerNode : static_cast<engine::Node*>(this))->addChild(view);
    setupBannerChangeSchedule();
    // Set, and the callback below called, even when no banner had a picture: it means that loading
    // is over, not that pages exist.
    m_imgLoadedFlag = true;
    setupEventBonusTime();
    if (m_imgLoaded) {
        // Called through a copy, so the callback may replace or clear m_imgLoaded while it runs.
        std::function<void()> callback = m_imgLoaded;
        callback();
    }
}

void MyPageBanner::setupBannerChangeSchedule() {
    // A single page has nothing to turn to, so it needs no timer.
    if (!m_pageView || m_pageView->getPages().size() < 2) return;
    // One rotation at a time: arming it while it runs keeps the running wait.
    ScheduleUtil::scheduleInterval(this, kRotationInterval, kRotationKey, [this](float) { changeBanner(); });
}

void MyPageBanner::changeBanner() {
    if (!m_pageView || m_pageView->getPages().empty()) return;
    // The target is capped at the last index. With three pages, 0 leads to 1, 1 to 2, and 2 asks
    // for 2 again.
    const ssize_t last = static_cast<ssize_t>(m_pageView->getPages().size()) - 1;
    m_pageView->scrollToPage(std::min(m_pageView->getCurPageIndex() + 1, last));
}

// ---- event-bonus icon

bool MyPageBanner::isBonusTimeRunning(const TEventBonusEffectTime& row, const MPlanEvent& event,
                                      std::int64_t now, int periodHours) {
    // The bonus opens at two hours of the day, given in either order, and lasts periodHours each
    // time. With hours 12 and 20 and a period of 6, at 13:00 the window began at 12:00 and runs
    // until 18:00; at 01:00 the one from yesterday's 20:00 still runs until 02:00, which is why
    // the time before the first hour looks back a day.
    const int h1 = std::min(row.firstTime, row.secondTime);
    const int h2 = std::max(row.firstTime, row.secondTime);
    const std::int64_t t1 = todayAt(now, h1);
    const std::int64_t t2 = todayAt(now, h2);
    const std::int64_t period = static_cast<std::int64_t>(periodHours) * 3600;
    std::int64_t start = t2;
    if (now < t1)
        start = t2 - 86400; // yesterday's second window
    else if (now <= t2)
        start = t1;
    const std::int64_t eventStart = DateUtil::timeValueOf(event.planEventStartDate);
    const std::int64_t eventEnd = DateUtil::timeValueOf(event.planEventEndDate);
    // Either end of the window may meet the event's dates, so a window that straddles the event's
    // start or finish still counts.
    const bool counts = DateUtil::isStillValidNow(start, eventStart, eventEnd) ||
                        DateUtil::isStillValidNow(start + period, eventStart, eventEnd);
    return counts && now < start + period;
}

// Starts or ends the bonus icon for the page in view. The banner must link to a point or coin
// event by its id, the event must be valid now with bonusTimeType 1, and the player's row must put
// the present time inside a window. It runs when the pages are built and at each turn, so a window
// that opens or ends while a page rests shows only at the next turn.
void MyPageBanner::setupEventBonusTime() {
    if (!m_effectNode || !m_pageView || m_pageView->getPages().empty()) return;
    const ssize_t index = m_pageView->getCurPageIndex();
    if (index < 0 || index >= static_cast<ssize_t>(m_pageView->getPages().size())) return;
    auto* cell =
        dynamic_cast<MyPageBannerCellLayout*>(m_pageView->getPages()[static_cast<std::size_t>(index)]);
    if (!cell) return;
    const MBanner& banner = cell->getBannerData();
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();

    const MPlanEvent* running = nullptr;
    if (banner.actionUrl == "SCENE_EVENT_TOP") {
        // The whole parameter as a decimal number; anything else links to no event.
        std::int64_t linked = 0;
        const char* first = banner.actionParam.data();
        const char* last = first + banner.actionParam.size();
        // from_chars stops at the first character it cannot use: "12a" yields 12 but ends short of
        // the text, so it is reset to 0. An empty text or a number too large fails with an error
        // code.
        if (auto [end, ec] = std::from_chars(first, last, linked); ec != std::errc() || end != last)
            linked = 0;
        const long long accountId = PlatformUtils::getAccountId<long long>();
        const int period = PelmoraAppConfig::getAsInt(APP_CONFIG_EVENT_BONUS_TIME_EFFECT_PERIOD, 0);
        auto [it, end] = MPlanEventDao::selectAll();
        // The first matching event ends the search.
        for (; it != end && !running; ++it) {
            const MPlanEvent& event = it->second;
            if (event.planEventType != kPointEvent && event.planEventType != kCoinEvent) continue;
            if (!DateUtil::isStillValidNow(now, event.planEventStartDate, event.planEventEndDate)) continue;
            if (linked == 0 || event.planEventId != linked || event.bonusTimeType != 1) continue;
            const TEventBonusEffectTime& row =
                TEventBonusEffectTimeDao::selectById(accountId, event.planEventId);
            // The lookup returns a reference and so cannot say "none"; the account id is compared
            // before the row's hours are trusted.
            if (row.accountId != accountId) continue;
            if (isBonusTimeRunning(row, event, now, period)) running = &event;
        }
    }

    auto* icon = dynamic_cast<PartsBase*>(m_effectNode->getChildByTag(kBonusIconTag));
    if (running) {
        if (!icon) {
            m_effectNode->removeAllChildren();
            icon = dynamic_cast<PartsBase*>(PartsBase::loadUI(running->planEventType == kPointEvent
                                                                  ? "ccbi/parts/anim/common/PointUpIcon"
                                                                  : "ccbi/parts/anim/common/CoinFixIcon"));
            // Nothing has been marked as shown yet, so a later call tries to load the icon again.
            if (!icon) return;
            icon->setTag(kBonusIconTag);
            m_effectNode->addChild(icon);
            m_effectNode->setVisible(true);
        }
        // Turning between two pages that both have a running bonus must not replay "start"; the
        // flag remembers that the icon is already up.
        if (!m_bonusIconShown) {
            icon->runAnimationsForSequenceNamedTweenDuration("start", 0.0f);
            m_bonusIconShown = true;
            m_effectNode->setVisible(true);
        }
        return;
    }
    // The icon stays a child after "end" has played, so the next bonus can run "start" on it
    // without loading the layout again.
    if (m_bonusIconShown && icon) {
        icon->runAnimationsForSequenceNamedTweenDuration("end", 0.0f);
        m_bonusIconShown = false;
    }
}

// ---- triangle effect

void MyPageBanner::startTriangleEffect() {
    if (!m_triangle) return;
    m_triangle->setVisible(true);
    PartsBase* triangle = m_triangle;
    // The callback belongs to the triangle itself, so it takes a bare pointer; a retained one
    // would make the node keep itself alive. It is set before the timeline starts so that the end
    // is not missed.
    m_triangle->setAnimCallback([triangle](const char*) { triangle->setVisible(false); });
    m_triangle->runAnimationsForSequenceNamedTweenDuration("Default Timeline", 0.0f);
}

void MyPageBanner::stopTriangleEffect() {
    // The timeline is not stopped; when it ends, its callback merely hides the node again.
    if (m_triangle) m_triangle->setVisible(false);
}

// ---- slide in and out

std::string MyPageBanner::convertEnumToString(AnimationType type) {
    const int index = static_cast<int>(type);
    // A value beyond the table gives an empty name, which runAnimation takes as nothing to do.
    if (index < 0 || index >= static_cast<int>(std::size(kTimelines))) return {};
    return kTimelines[index];
}

// Nothing may start during Opening or Closing, so timelines do not overlap. The one exception,
// closing while still opening, is handled in runAnimation.
bool MyPageBanner::canAnimationWithState(AnimationType type) const {
    switch (type) {
    case DefaultTimeline:
        return m_state == Closed || m_state == Opened;
    case Open:
    case DefaultOpen:
        return m_state == Closed;
    case Close:
    case MemoryModeOpen:
        return m_state == Opened;
    }
    return false;
}

// The default timeline counts as open from its start. The others pass through Opening or Closing,
// which completedAnimationSequenceNamed ends.
void MyPageBanner::changeStateWithAnimationType(AnimationType type) {
    switch (type) {
    case DefaultTimeline:
        m_state = Opened;
        break;
    case Open:
    case DefaultOpen:
        m_state = Opening;
        break;
    case Close:
    case MemoryModeOpen:
        m_state = Closing;
        break;
    }
}

void MyPageBanner::runAnimation(AnimationType type) {
    const std::string name = convertEnumToString(type);
    if (name.empty()) return;
    if (canAnimationWithState(type)) {
        // The state changes before the timeline runs, so a completion reported straight away is
        // not overwritten by the starting state.
        changeStateWithAnimationType(type);
        DispUtils::PartsRunSequenceNamed(this, name);
        return;
    }
    if ((type == Close || type == MemoryModeOpen) && m_state == Opening) {
        // Closing while still opening: slide the content out instead of waiting. Without the
        // content node nothing could end the slide: the state stays as it is rather than stick
        // at Closing, from which no timeline may ever start again.
        engine::Node* content = getObject("node_content");
        if (!content) return;
        m_state = Closing;
        stopAllActions();
        // No closing timeline runs on this path, so the call at the end of the half-second slide
        // is what sets Closed.
        content->runAction(engine::Sequence::create(engine::MoveTo::create(kSlideOutTime, kSlideOutPosition),
                                                    engine::CallFunc::create([this] { m_state = Closed; })));
    }
}

// Maps a finished timeline to its resting state; other names leave the state alone. The base is
// told last and so finds the state already updated.
void MyPageBanner::completedAnimationSequenceNamed(const char* sequence) {
    const std::string name = sequence ? sequence : "";
    if (name == "Default Timeline" || name == "open" || name == "Default Open")
        m_state = Opened;
    else if (name == "close" || name == "memoryModeOpen")
        m_state = Closed;
    PartsBase::completedAnimationSequenceNamed(sequence);
}

// ---- taps

bool MyPageBanner::onTouchNodeBegan(engine::Touch* touch, engine::Event*) {
    // Refusing the touch here also means that its moves and its release are not delivered.
    // m_touching marks a press that can still become a tap.
    if (!m_touchEnabled || !inside(m_touchNode, touch)) return false;
    m_touching = true;
    m_scroll->handleTouchBegan(touch->getLocation(), 0.0f);
    return true;
}

void MyPageBanner::onTouchNodeMoved(engine::Touch* touch, engine::Event*) {
    if (!m_touchEnabled || !m_touching) return;
    m_scroll->handleTouchMoved(touch->getLocation());
    // Once the finger drags, the press is a swipe for the page view, and its release must not open
    // the banner.
    if (m_scroll->isDragging) m_touching = false;
}

void MyPageBanner::onTouchNodeEnded(engine::Touch* touch, engine::Event*) {
    if (!m_touchEnabled) return; // a press under a disabled strip never completes
    // The helper hears of the release even when a drag has already ruled out the tap, so its begin
    // and end stay paired.
    m_scroll->handleTouchEnded(touch->getLocation());
    if (!m_touching) return;
    m_touching = false;
    // The press was tested against the touch node, but the release has to lie on the banner node.
    // The tap goes to the page view's current page, whichever cell lies under the finger.
    if (!inside(m_bannerNode, touch) || !m_pageView) return;
    const ssize_t index = m_pageView->getCurPageIndex();
    if (index < 0 || index >= static_cast<ssize_t>(m_pageView->getPages().size())) return;
    if (auto* cell =
            dynamic_cast<MyPageBannerCellLayout*>(m_pageView->getPages()[static_cast<std::size_t>(index)]))
        cell->execProcessOnBannerTouched();
}

void MyPageBanner::onTouchNodeCanceled(engine::Touch*, engine::Event*) {
    // A cancelled touch is dropped without counting as a tap.
    if (m_touchEnabled) m_touching = false;
}
