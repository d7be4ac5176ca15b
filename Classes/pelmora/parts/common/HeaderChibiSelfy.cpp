/*
 * Drives one figure by passing each motion through the same steps: doDelay stores the end callback
 * and starts or schedules the motion, the motion takes over the requested level, and the figure's
 * end-of-animation signal runs the callback once. The levels are not tested by the motions, so a
 * caller that must not interrupt something first claims a level with a changeState call and goes
 * on only if it returns true. The claim lasts until changeStateEnableAction frees it, usually from
 * an end callback. Touches feed the same path, and four taps lead to an escape and a timed return.
 */
#include "Classes/pelmora/parts/common/HeaderChibiSelfy.h"

#include "Classes/pelmora/core/ScheduleUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/SceneDump.h"

namespace {
constexpr const char* kRunKey = "doRunAction";
constexpr const char* kWaitKey = "doWaitAction";
constexpr const char* kAttackKey = "doAttackAction";
constexpr const char* kPoseKey = "doPoseAction";
constexpr const char* kDamageKey = "doDamageAction";
constexpr const char* kVictoryKey = "doVictoryAction";
constexpr const char* kResetTouchKey = "resetTouchCount";
constexpr const char* kReturnKey = "chibiSelfyReturn";
// The touch area is this many times the size of the body's bounding box.
constexpr float kHitScale = 1.2f;
} // namespace

HeaderChibiSelfy* HeaderChibiSelfy::create() {
    auto* holder = new HeaderChibiSelfy();
    if (!holder->init()) {
        delete holder;
        return nullptr;
    }
    holder->initialize();
    holder->autorelease();
    return holder;
}

HeaderChibiSelfy::~HeaderChibiSelfy() {
    // The listener's callbacks capture this holder, so the listener must not outlive it.
    if (m_touchListener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_touchListener);
}

// Called once, by create. A second call would add another figure and another listener and lose the
// pointers to the first ones.
void HeaderChibiSelfy::initialize() {
    m_chibiSelfy = ChibiSelfy::create();
    if (m_chibiSelfy) addChild(m_chibiSelfy);
    m_touchListener = engine::EventListenerTouchOneByOne::create();
    // Touches go on to whatever else listens, since onTouchBegan accepts every touch, even far
    // from the figure.
    m_touchListener->setSwallowTouches(false);
    m_touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    m_touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    m_touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener, this);
    // Invisible until it pops in.
    if (m_chibiSelfy) m_chibiSelfy->setScale(0.f);
}

// --- pass-throughs ---

void HeaderChibiSelfy::setPositionChibiSelfy(const engine::Vec2& position) {
    if (m_chibiSelfy) m_chibiSelfy->setPosition(position);
}
void HeaderChibiSelfy::start() {
    if (m_chibiSelfy) m_chibiSelfy->start();
}
void HeaderChibiSelfy::setupView(std::int64_t cardId) {
    if (m_chibiSelfy) m_chibiSelfy->setupView(cardId);
}
void HeaderChibiSelfy::setTouchEnableChibiSelfy(bool enabled) {
    if (m_chibiSelfy) m_chibiSelfy->setTouchEnable(enabled);
}
void HeaderChibiSelfy::setonTouchCallbackChibiSelfy(ChibiSelfy::TouchCallback callback) {
    if (m_chibiSelfy) m_chibiSelfy->setonTouchCallback(std::move(callback));
}
void HeaderChibiSelfy::setChibiSelfyScale(float scale) {
    if (m_chibiSelfy) m_chibiSelfy->setScale(scale);
}
void HeaderChibiSelfy::setVisibleChibiSelfy(bool visible) {
    if (m_chibiSelfy) m_chibiSelfy->setVisible(visible);
}
bool HeaderChibiSelfy::isVisibleChibiselfy() const {
    return m_chibiSelfy && m_chibiSelfy->isVisible();
}
engine::Action* HeaderChibiSelfy::chibiSelfyRunAction(engine::Action* action) {
    if (!m_chibiSelfy || !action) return action;
    // Also cancels a pop-in or an escape in progress, including the callbacks at their ends. The
    // action is returned even when there is no figure to run it.
    m_chibiSelfy->stopAllActions();
    m_chibiSelfy->runAction(action);
    return action;
}

// --- levels ---

bool HeaderChibiSelfy::changeState(int level) {
    // A claim must be above both the running and the requested level. With an automatic motion at
    // 1, a swipe at 10 is granted; a second swipe is refused, as 10 >= 10, until the levels are
    // freed.
    if (m_currentLevel >= level || m_requestedLevel >= level) return false;
    m_requestedLevel = level;
    return true;
}

void HeaderChibiSelfy::changeStateEnableAction() {
    // Both levels must be cleared, because changeState refuses if either one is still high.
    m_currentLevel = kLevelFree;
    m_requestedLevel = kLevelFree;
}

bool HeaderChibiSelfy::enableActionChibiSelfy() {
    if (!m_chibiSelfy) return false;
    // The requested level becomes the current one only here, as a motion starts, so a claim whose
    // motion is still waiting is already guarded by m_requestedLevel.
    m_currentLevel = m_requestedLevel;
    return true;
}

// --- motions ---

void HeaderChibiSelfy::setAnimEndedCallback() {
    if (!m_chibiSelfy) return;
    m_chibiSelfy->setAnimEndedCallback([this] {
        if (!m_endCallback) return;
        // The slot is emptied before the call because the callback may start another motion, and
        // doDelay then stores a new callback in it. Clearing it afterwards would wipe out that new
        // one.
        std::function<void()> once = std::move(m_endCallback);
        m_endCallback = nullptr;
        once();
    });
}

void HeaderChibiSelfy::doRunAction(float) {
    if (!enableActionChibiSelfy()) return;
    m_chibiSelfy->doRunAction();
    setAnimEndedCallback();
}

void HeaderChibiSelfy::doWaitAction(float) {
    if (!enableActionChibiSelfy()) return;
    // A figure whose last recorded motion was waiting is not started again, so repeated requests
    // do not make the idle loop jump back to its start.
    if (m_lastAction != kWait) m_chibiSelfy->doWaitAction();
    setAnimEndedCallback();
    m_lastAction = kWait;
}

void HeaderChibiSelfy::doAttackAction(float) {
    if (!enableActionChibiSelfy()) return;
    m_chibiSelfy->doAttackAction();
    setAnimEndedCallback();
    m_lastAction = kAttack;
}

void HeaderChibiSelfy::doPoseAction(float) {
    if (!enableActionChibiSelfy()) return;
    m_chibiSelfy->doPoseAction();
    setAnimEndedCallback();
    m_lastAction = kPose;
}

void HeaderChibiSelfy::doDamageAction(float) {
    if (!enableActionChibiSelfy()) return;
    m_chibiSelfy->doDamageAction();
    setAnimEndedCallback();
    m_lastAction = kDamage;
}

void HeaderChibiSelfy::doVictoryAction(float) {
    if (!enableActionChibiSelfy()) return;
    m_chibiSelfy->doVictoryAction();
    setAnimEndedCallback();
    m_lastAction = kVictory;
}

void HeaderChibiSelfy::doDelay(const char* key, float delay, std::function<void()> endCallback,
                               void (HeaderChibiSelfy::*motion)(float)) {
    // The earlier callback is dropped without running.
    m_endCallback = std::move(endCallback);
    // Only a negative delay runs the motion within this call. A delay of 0 still goes through the
    // scheduler, so unscheduleMotions can cancel it before it starts.
    if (delay < 0.f) {
        (this->*motion)(0.f);
        return;
    }
    // Each motion has its own key, so motions of different kinds can be pending side by side.
    ScheduleUtil::scheduleOne(this, delay, key, [this, motion](float dt) { (this->*motion)(dt); });
}

void HeaderChibiSelfy::doDelayRunAction(float delay, std::function<void()> cb) {
    doDelay(kRunKey, delay, std::move(cb), &HeaderChibiSelfy::doRunAction);
}
void HeaderChibiSelfy::doDelayWaitAction(float delay, std::function<void()> cb) {
    doDelay(kWaitKey, delay, std::move(cb), &HeaderChibiSelfy::doWaitAction);
}
void HeaderChibiSelfy::doDelayAttackAction(float delay, std::function<void()> cb) {
    doDelay(kAttackKey, delay, std::move(cb), &HeaderChibiSelfy::doAttackAction);
}
void HeaderChibiSelfy::doDelaydoPoseAction(float delay, std::function<void()> cb) {
    doDelay(kPoseKey, delay, std::move(cb), &HeaderChibiSelfy::doPoseAction);
}
void HeaderChibiSelfy::doDelayDamageAction(float delay, std::function<void()> cb) {
    doDelay(kDamageKey, delay, std::move(cb), &HeaderChibiSelfy::doDamageAction);
}
void HeaderChibiSelfy::doDelayVictoryAction(float delay, std::function<void()> cb) {
    doDelay(kVictoryKey, delay, std::move(cb), &HeaderChibiSelfy::doVictoryAction);
}

void HeaderChibiSelfy::doDelayVictoryActionForSung(float delay) {
    doDelayVictoryAction(delay, [this] { animEndCallBackForSung(); });
}
void HeaderChibiSelfy::doDelayAttackActionForSung(float delay) {
    doDelayAttackAction(delay, [this] { animEndCallBackForSung(); });
}

void HeaderChibiSelfy::animEndCallBackForSung() {
    // The wait starts 0.05 seconds later, but the levels are freed right away. It then runs at
    // level 0 unless something has claimed a higher level in between.
    doDelayWaitAction(0.05f, nullptr);
    changeStateEnableAction();
}

void HeaderChibiSelfy::unscheduleMotions() {
    // A new motion key has to be added here to be cancelled by a touch. The tap reset and the
    // return are left out on purpose of the list's use: both must survive the next touch.
    for (const char* key : {kRunKey, kWaitKey, kAttackKey, kPoseKey, kDamageKey, kVictoryKey})
        ScheduleUtil::unschedule(this, key);
}

// --- animations ---

void HeaderChibiSelfy::openAnimation(float delay) {
    if (!m_chibiSelfy) return;
    // Scale and visibility are restored together because an escape leaves the figure at scale 0
    // and hidden.
    m_chibiSelfy->setScale(0.f);
    m_chibiSelfy->setVisible(true);
    // With a delay of 0 the figure grows for 0.2 seconds while the victory motion plays, stands
    // for 0.5, and at 0.7 frees the levels and turns to waiting.
    m_chibiSelfy->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay),
                                 engine::CallFunc::create([this] { doDelayVictoryAction(0.f, nullptr); }),
                                 engine::ScaleTo::create(0.2f, 1.0f), engine::DelayTime::create(0.5f),
                                 engine::CallFunc::create([this] {
                                     changeStateEnableAction();
                                     doDelayWaitAction(0.f, nullptr);
                                 })));
}

void HeaderChibiSelfy::chibiSelfyReturn(float) {
    openAnimation(0.f);
}

void HeaderChibiSelfy::escapeAnimation() {
    if (!m_chibiSelfy) return;
    // The figure stays for 0.5 seconds, shrinks for 0.2 and is hidden at 0.7, with the damage
    // motion requested alongside. The tap count returns to 0 only at that point, so further taps
    // until then cannot reach 4 again.
    m_chibiSelfy->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::ScaleTo::create(0.2f, 0.f), engine::CallFunc::create([this] {
            m_chibiSelfy->setVisible(false);
            m_tapCount = 0;
        })));
    doDelayDamageAction(0.f, nullptr);
}

void HeaderChibiSelfy::resetTouchCount(float) {
    m_tapCount = 0;
}

// --- touch helpers ---

void HeaderChibiSelfy::touchPointReset() {
    m_touchStart = engine::Vec2::ZERO;
    m_touchEnd = engine::Vec2::ZERO;
}
void HeaderChibiSelfy::touchPointSetStartWithReset(const engine::Vec2& point) {
    touchPointReset();
    m_touchStart = point;
}
void HeaderChibiSelfy::touchPointSetEnd(const engine::Vec2& point) {
    m_touchEnd = point;
}
bool HeaderChibiSelfy::isSwiping() const {
    // Measured in a straight line from the start: a move by (1, 1) is about 1.41 and no swipe, a
    // move by (1, 2) is about 2.24 and is one.
    return m_touchStart.distance(m_touchEnd) >= 1.5f;
}

engine::Rect HeaderChibiSelfy::adjustChibiSelfyTouchRect(const engine::Rect& rect, engine::Node* body) {
    if (!body) return engine::Rect(0, 0, 0, 0);
    const float w = rect.size.width;
    const float h = rect.size.height;
    // The origin comes from the body's position, not from rect. For a 100 by 80 box, scale 1 and
    // position (50, 40), the shift is 0.2 of the size, giving origin (30, 24) and size 120 by 96.
    const float shrink = kHitScale - body->getScale();
    return engine::Rect(body->getPositionX() - w * shrink, body->getPositionY() - h * shrink, w * kHitScale,
                        h * kHitScale);
}

bool HeaderChibiSelfy::isInsideBody(engine::Touch* touch) {
    if (!m_chibiSelfy || !touch) return false;
    engine::Node* body = m_chibiSelfy->getBodyNode();
    if (!body) return false;
    // The touch is converted into the figure's space so that it can be compared with the body's
    // position and box.
    const engine::Vec2 p = m_chibiSelfy->convertToNodeSpace(touch->getLocation());
    return adjustChibiSelfyTouchRect(body->getBoundingBox(), body).containsPoint(p);
}

// --- touches ---

bool HeaderChibiSelfy::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // Drops motions that are still waiting for their delay; one already playing goes on.
    unscheduleMotions();
    touchPointSetStartWithReset(touch ? touch->getLocation() : engine::Vec2::ZERO);
    return true;
}

void HeaderChibiSelfy::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!touch) return;
    // The end must be set before isSwiping is asked. After a new start it is still (0, 0), so a
    // touch begun at (100, 50) would count as a swipe of about 112.
    touchPointSetEnd(touch->getLocation());
    // The level is claimed last, so a move that is too short or off the body does not block
    // others. Once claimed, further moves of the same swipe are refused until the end callback
    // frees the level.
    if (!isSwiping() || !isInsideBody(touch) || !changeStateSwipe()) return;
    auto after = [this] {
        doDelayWaitAction(0.05f, nullptr);
        changeStateEnableAction();
    };
    if (m_swipeReaction == kSwipeAttack)
        doDelayAttackAction(0.f, after);
    else
        doDelayVictoryAction(0.f, after);
}

void HeaderChibiSelfy::onTouchEnded(engine::Touch* touch, engine::Event*) {
    touchPointReset();
    if (!isInsideBody(touch)) return;
    // The first tap opens a window of two seconds. It is not extended by later taps, so all four
    // must fall within it.
    if (m_tapCount == 0) {
        ScheduleUtil::unschedule(this, kResetTouchKey);
        ScheduleUtil::scheduleOne(this, 2.0f, kResetTouchKey, [this](float dt) { resetTouchCount(dt); });
    }
    ++m_tapCount;
    // Tested for equality so that a fifth tap during the escape does not start it again.
    if (m_tapCount == 4) {
        // The pending reset is cancelled because escapeAnimation clears the count itself. The
        // return is due two seconds after this tap, about 1.3 seconds after the figure has
        // vanished.
        ScheduleUtil::unschedule(this, kResetTouchKey);
        ScheduleUtil::scheduleOne(this, 2.0f, kReturnKey, [this](float dt) { chibiSelfyReturn(dt); });
        escapeAnimation();
    }
}

void HeaderChibiSelfy::dumpProperties(engine::DumpWriter& out) const {
    engine::Node::dumpProperties(out);
    out.add("level", m_currentLevel);
    out.add("requested", m_requestedLevel);
    out.add("taps", m_tapCount);
}
