/*
 * Turns the prince's current state into motion, sound, a voice line and a place on screen, and
 * turns touches and finished motions into named custom events. The model is read-only here: a
 * method reads its state or action data, starts something and reports the end through dispatch(),
 * leaving the change of state to the listeners. Ends arrive by two paths, the one-shot
 * _motionEndCallback when the skeleton completes a motion, and node actions or timers for walks,
 * idles and falls. An interruption has to clear both, or the old action's end is reported during
 * the new one. After a suspend, resume() restarts a walk or an alert and reports the other
 * interrupted actions as ended.
 */
#include "Classes/pelmora/parts/hideout/HideoutCharacterView.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <new>
#include <utility>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/hideout/HideoutConfigWork.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterActionAlertIcon.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterMessageBalloon.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Autoreleased.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/utils/TouchForwarding.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace {

using S = HideoutCharacterState;

// These two types have a line to say, so they go through the balloon and the voice; other types
// only need a motion.
bool speaks(const HideoutCharacterActionData& data) {
    return data.actionType == ActionType::SPEAK || data.actionType == ActionType::SPECIAL_SPEAK;
}

// Seconds per frame, about 0.017 at 60 frames a second; used as a delay, it puts work off to a
// later frame.
float frameInterval() {
    return static_cast<float>(engine::Director::getInstance()->getAnimationInterval());
}

// An idle whose motion the skeleton lacks still ends, after this long per loop.
constexpr float kMissingIdleSeconds = 1.0f;

} // namespace

HideoutCharacterView* HideoutCharacterView::create(std::shared_ptr<const HideoutCharacterModel> model) {
    // The methods below use _model without a check, so a null model is refused here, before a view
    // exists.
    if (!model) return nullptr;
    auto* view = new (std::nothrow) HideoutCharacterView(std::move(model));
    return view ? autoreleased::ifInitialized(view, view->init()) : nullptr;
}

HideoutCharacterView::HideoutCharacterView(std::shared_ptr<const HideoutCharacterModel> model)
    : _model(std::move(model)) {}

HideoutCharacterView::~HideoutCharacterView() {
    // The walk's steps, the long tap timer and the end callback hold a plain pointer to this view,
    // so they are ended before it goes.
    if (_walkAction) stopAction(_walkAction.get());
    _walkAction = nullptr;
    stopLongTap();
    getEventDispatcher()->removeEventListenersForTarget(this);
    _motionEndCallback = nullptr;
}

bool HideoutCharacterView::init() {
    if (!Node::init()) return false;
    _skeletonAnimation =
        CustomSkeletonAnimation::createWithSpineDataList(_model->_spineDressUpData.spineLoadDataList, 1.0f);
    if (!_skeletonAnimation) {
        engine::log(engine::LogLevel::Error, "HideoutCharacterView: no skeleton for %s",
                    _model->_characterId.c_str());
        return false;
    }
    // Set before the first motion plays, so that no completion is missed; motion ends reach the
    // view only through this callback.
    _skeletonAnimation->setAnimationCallback(
        [this](int track, CustomSkeletonAnimationEventType type, const engine::SkeletonEvent* event,
               int loops) { handleAnimationEvent(track, type, event, loops); });
    _skeletonAnimation->overwriteAnimation(_model->_animSpineLoadData, 1.0f);
    setupCostumeAttachment();
    _skeletonAnimation->setScale(1.0f);
    addChild(_skeletonAnimation);
    setPosition(_model->getStartPosition());
    playMotionAndSe(_model->getMotionData(ActionType::IDLE), true);

    touchforwarding::listen(this, false);
    scheduleUpdate();
    return true;
}

void HideoutCharacterView::dispatch(const char* name) {
    // Listeners run inside this call and may change the model's state or start the next action, so
    // code after a dispatch must not count on the state it saw before.
    getEventDispatcher()->dispatchCustomEvent(std::string(kEventPrefix) + name);
}

void HideoutCharacterView::update(float delta) {
    (void)delta;
    // A position far out of range (or NaN) would make the plain conversion undefined.
    setLocalZOrder(_isGrabbed ? INT_MAX : saturate::clamp<int>(_model->_roomSize.height - getPositionY()));
}

engine::TrackEntry* HideoutCharacterView::playMotion(const std::string& name, bool loop) {
    // Motions share track 0, so a new one replaces the one playing. The returned entry can be
    // null, which idle() allows for.
    return _skeletonAnimation->setAnimation(0, name, loop);
}

engine::TrackEntry* HideoutCharacterView::playMotionAndSe(const HideoutCharacterActionData& data, bool loop) {
    // Called even when the action has no sound, because it also stops the sound part of the motion
    // before.
    playSeCcb(data.seCcb);
    return playMotion(data.motionName, loop);
}

void HideoutCharacterView::playSeCcb(const std::string& name) {
    stopSeCcb();
    if (name.empty()) return;
    const std::string path = PelmoraResourceUtil::getHideoutSeCCBPath(name);
    // The part is loaded by its path without the extension, so the extension is added only for
    // this check; a motion whose sound part does not exist plays silently.
    if (!engine::FileUtils::getInstance()->isFileExist(path + ".ccbi")) return;
    if (auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(path.c_str()))) {
        _seCcbNode = part;
        addChild(part);
    }
}

void HideoutCharacterView::stopSeCcb() {
    if (!_seCcbNode) return;
    // The sound is stopped as well as the node removed, since taking the node off the stage would
    // not by itself end a sound already started.
    PelmoraSoundManager::getInstance()->stopLimitedSENoWait(true);
    _seCcbNode->removeFromParent();
    _seCcbNode = nullptr;
}

void HideoutCharacterView::handleAnimationEvent(int trackIndex, CustomSkeletonAnimationEventType type,
                                                const engine::SkeletonEvent* event, int loopCount) {
    (void)trackIndex;
    (void)event;
    (void)loopCount;
    // Looping motions complete again and again; with no callback set, those completions are
    // ignored.
    if (type != kCustomSkeletonEventComplete || !_motionEndCallback) return;
    // Moved out and cleared before the call, because the callback often starts the next action,
    // which sets its own callback. Clearing afterwards would wipe that new one, and its end would
    // never be reported.
    std::function<void()> callback = std::move(_motionEndCallback);
    _motionEndCallback = nullptr;
    callback();
}

// Walks in a straight line to the model's target node, stands idle for a moment, then reports
// WalkEnd. It measures from where he is now, so it can also take up a walk that was cut short:
// with 60 units left at speed 120 the move takes 0.5 seconds.
void HideoutCharacterView::walk() {
    // A walk still under way is stopped first, or two moves would pull at the same position.
    if (_walkAction) {
        stopAction(_walkAction.get());
        _walkAction = nullptr;
    }
    const engine::Vec2 target = _model->getToPosition();
    const float duration = getPosition().distance(target) / _model->_walkSpeed;
    // The draw is in tenths of a second: a 5 makes him stand for 0.5 seconds.
    const float pause = engine::random::shared().draw(3, 10) / 10.0f;
    auto* sequence = engine::Sequence::create(
        engine::MoveTo::create(duration, target),
        engine::CallFunc::create([this] { playMotionAndSe(_model->getMotionData(ActionType::IDLE), true); }),
        engine::DelayTime::create(pause), engine::CallFunc::create([this] { dispatch("WalkEnd"); }));
    _walkAction = sequence;
    // True means the target lies to the left or straight above or below: from x 300 to x 120 the
    // difference is 180, so true. getCharacterRect() uses the same value to place the touch area.
    _direction = getPositionX() - target.x >= 0;
    setDirection(_direction);
    playMotionAndSe(_model->getMotionDataByActionTriger(ActionTriger::WALK), true);
    runAction(sequence);
}

void HideoutCharacterView::idle(const HideoutCharacterActionData& data) {
    engine::TrackEntry* entry = playMotionAndSe(data, true);
    const float loop = entry ? entry->getDuration() : kMissingIdleSeconds;
    runAction(engine::Sequence::create(engine::DelayTime::create(loop * engine::random::shared().draw(2, 4)),
                                       engine::CallFunc::create([this] { dispatch("FreeActionEnd"); })));
}

// Chooses how the end will be noticed: on a later frame for nothing, by time for an idle, and by
// the motion's completion for a spoken line or a plain motion. Each way leads to FreeActionEnd.
void HideoutCharacterView::freeAction() {
    const std::shared_ptr<HideoutCharacterActionData>& data = _model->_actionData;
    if (!data || data->actionType == ActionType::NONE) {
        endFreeActionNextFrame();
    } else if (data->actionType == ActionType::IDLE) {
        idle(*data);
    } else if (speaks(*data)) {
        speak(data, [this] { dispatch("FreeActionEnd"); });
    } else {
        animationOnlyfreeAction();
    }
}

void HideoutCharacterView::animationOnlyfreeAction() {
    // The callback is set before the motion starts, here and in the other one-shot actions, so the
    // completion finds it in place.
    _motionEndCallback = [this] { dispatch("FreeActionEnd"); };
    playMotionAndSe(_model->_actionData ? *_model->_actionData : HideoutCharacterActionData(), false);
}

void HideoutCharacterView::intersectionAction() {
    switch (_model->getState()) {
    case S::FURNITURE_ACTION:
        intersectionFurnitureAction();
        break;
    case S::WALK:
        walk();
        break;
    case S::FREE_ACTION:
        freeAction();
        break;
    // Any other state has no action at a node, yet the listener still needs an end to go on from.
    default:
        endFreeActionNextFrame();
        break;
    }
}

// Nothing to play: the end is reported on the next frame. Reported at once, a room whose
// weights or rows give him nothing to do would choose again inside the report, and again,
// until the stack ran out. A suspend in between drops it (the resume reports its own).
void HideoutCharacterView::endFreeActionNextFrame() {
    // The state is remembered rather than compared with FREE_ACTION, because the default branch of
    // intersectionAction() can ask from other states as well.
    const HideoutCharacterState asked = _model->getState();
    // Drops a request still pending, so that two calls in one frame give one report.
    unschedule("freeActionEnd");
    scheduleOnce(
        [this, asked](float) {
            if (_model->getState() == asked) dispatch("FreeActionEnd");
        },
        0, "freeActionEnd");
}

void HideoutCharacterView::intersectionFurnitureAction() {
    _motionEndCallback = [this] { dispatch("IntersectionFurnitureActionEnd"); };
    // He faces the unmirrored way for furniture, whichever way he walked up to it; the absolute
    // value keeps the size.
    _skeletonAnimation->setScaleX(std::fabs(_skeletonAnimation->getScaleX()));
    playMotionAndSe(_model->_actionData ? *_model->_actionData : HideoutCharacterActionData(), false);
}

void HideoutCharacterView::speak(std::shared_ptr<HideoutCharacterActionData> data,
                                 std::function<void()> onEnd) {
    playMessageAndMotion(std::move(data), std::move(onEnd));
}

// Shows the line, plays its voice and motion, and calls onEnd when the motion completes, not when
// the voice does. The start waits one frame interval under the key startSpeak, so stopping a
// speech means removing that timer as well as the actions.
void HideoutCharacterView::playMessageAndMotion(std::shared_ptr<HideoutCharacterActionData> data,
                                                std::function<void()> onEnd) {
    if (!_messageBalloon) {
        _messageBalloon = HideoutCharacterMessageBalloon::createFromCcb(false);
        if (!_messageBalloon) {
            // Without a balloon nothing is said, but the end is still reported, or the state that
            // asked would never finish.
            if (onEnd) onEnd();
            return;
        }
        addChild(_messageBalloon, 1);
    }
    _messageBalloon->stopAllActions();
    // Copied now, because the model may have moved on to another action by the time the timer
    // fires; null data becomes an empty line.
    const HideoutCharacterActionData line = data ? *data : HideoutCharacterActionData();
    // Keeps the view alive until the timer has run or is removed.
    engine::RefPtr<HideoutCharacterView> self(this);
    scheduleOnce(
        [self, line, onEnd](float) {
            HideoutCharacterView* view = self.get();
            view->_messageBalloon->setDispData(line.voiceText, view->getCharacterRect());
            if (!line.voiceFileId.empty())
                PelmoraSoundManager::getInstance()->playVOICE(line.voiceFileId.c_str());
            // Takes the plain pointer, not the retained one: a view holding a reference to itself
            // in its own member would never be freed.
            view->_motionEndCallback = [view, onEnd] {
                if (view->_messageBalloon) view->_messageBalloon->setVisible(false);
                if (onEnd) onEnd();
            };
            view->playMotionAndSe(line, false);
        },
        frameInterval(), "startSpeak");
}

// Touches are off for the first 0.5 seconds of a reaction, so quick repeated taps do not restart
// it; after that a new touch may cut in. A reaction that ends sooner has them turned on by
// tapActionEnd().
void HideoutCharacterView::tap() {
    _isTouchEnabled = false;
    unschedule("tapEnable");
    scheduleOnce([this](float) { _isTouchEnabled = true; }, 0.5f, "tapEnable");
    // Pauses only this node's actions. Scheduled timers go on, so tapEnable and startSpeak still
    // fire.
    getActionManager()->pauseTarget(this);
    tapAction();
}

void HideoutCharacterView::tapAction() {
    const std::shared_ptr<HideoutCharacterActionData>& data = _model->_actionData;
    // A reaction of type NONE is played like any other: its missing motion answers "complete"
    // a frame later (the tap pauses the view's actions, not the skeleton's).
    if (!data) {
        dispatch("TapActionEnd");
        return;
    }
    if (speaks(*data)) {
        speak(data, [this] { dispatch("TapActionEnd"); });
        return;
    }
    _motionEndCallback = [this] { dispatch("TapActionEnd"); };
    playMotionAndSe(*data, false);
}

void HideoutCharacterView::tapActionEnd() {
    _isTouchEnabled = true;
}

// The end is reported by the motion's completion. If a suspend cuts it short the callback is
// dropped, and resume() sends PrinceChangedActionEnd in its place.
void HideoutCharacterView::princeChangedAction() {
    _motionEndCallback = [this] { dispatch("PrinceChangedActionEnd"); };
    dispatch("PrinceChangedActionStart");
    playMotionAndSe(_model->getPrinceChangedMotionData(), false);
}

// Touches stay off from the start until the line's motion is over, so a tap cannot cut the promise
// short.
void HideoutCharacterView::promise() {
    _isTouchEnabled = false;
    dispatch("PromiseActionStart");
    playMessageAndMotion(
        std::make_shared<HideoutCharacterActionData>(
            _model->getNotIgnoreMotionDataByActionTrigerAndType(ActionTriger::PROMISE, ActionType::PROMISE)),
        [this] {
            unschedule("startSpeak");
            dispatch("PromiseActionEnd");
            _isTouchEnabled = true;
        });
}

void HideoutCharacterView::dateEnd() {
    _isTouchEnabled = false;
    dispatch("DateEndActionStart");
    playMessageAndMotion(
        std::make_shared<HideoutCharacterActionData>(_model->getNotIgnoreMotionDataByActionTrigerAndType(
            ActionTriger::DATE_END, ActionType::DATE_END)),
        [this] {
            unschedule("startSpeak");
            dispatch("DateEndActionEnd");
            _isTouchEnabled = true;
        });
}

// Both parameters are optional: without them the name is empty and the motion plays once. onEnd is
// called only for a motion that does not loop, since a loop has no end to report.
void HideoutCharacterView::playMotionByUI(const engine::ValueMap& parameters, std::function<void()> onEnd) {
    std::string name;
    bool loop = false;
    if (auto it = parameters.find("animation"); it != parameters.end()) name = it->second.asString();
    if (auto it = parameters.find("loop"); it != parameters.end()) loop = it->second.asBool();
    if (!loop)
        _motionEndCallback = [onEnd] {
            if (onEnd) onEnd();
        };
    playMotion(name, loop);
}

void HideoutCharacterView::setDirection(bool direction) {
    // Starts from the absolute value, so setting the same direction twice does not flip him back.
    const float x = std::fabs(_skeletonAnimation->getScaleX());
    _skeletonAnimation->setScaleX(direction ? x : -x);
}

void HideoutCharacterView::moveImmediately(bool direction) {
    setDirection(direction);
    setPosition(_model->getToPosition());
}

// Winds down what the prince was doing in the state previous. The model is asked separately for
// its present state, which may already be a different one.
void HideoutCharacterView::suspend(HideoutCharacterState previous) {
    stopSeCcb();
    switch (previous) {
    case S::WALK:
        // The walk is only paused here; on resume walk() throws it away and starts a fresh one
        // from where he stopped.
        getActionManager()->pauseTarget(this);
        break;
    case S::TAP:
        tryStopTapAction();
        tryStopAction();
        setActionAlertIconVisible(false);
        break;
    case S::TAP_WAIT:
        tryStopAction();
        setActionAlertIconVisible(false);
        break;
    case S::FALL:
        tryStopAction();
        break;
    case S::FREE_ACTION:
    case S::PROMISE:
    case S::DATE_END:
        stopSpeakAndRunAction();
        break;
    case S::PRINCE_CHANGED:
    case S::FURNITURE_ACTION:
        stopRunAction();
        break;
    default:
        break;
    }
    // Comes after the stops above, which clear the end callback; otherwise the first loop of this
    // idle would report the stopped action as finished. In GRAB the held motion is left playing.
    if (_model->getState() != S::GRAB) playMotionAndSe(_model->getMotionData(ActionType::IDLE), true);
}

void HideoutCharacterView::onEnter() {
    // Node::onEnter() calls resume(), which this class overrides; the flag lets that call through
    // to the engine's part only.
    _isEntering = true;
    Node::onEnter();
    _isEntering = false;
}

void HideoutCharacterView::resume() {
    // The engine's resume too (this overrides it): nothing stays paused past a resume, as a
    // new action on a paused target would never run. Entering the stage is no prince resume.
    Node::resume();
    if (_isEntering) return;
    switch (_model->getState()) {
    case S::WALK:
        // A walk and a waiting alert are the two states set going again; the other cases below
        // report an end, so the interrupted motion is not played a second time.
        walk();
        break;
    case S::FALL:
        _isTouchEnabled = true;
        // Sent for either kind of fall, because the suspend stopped the move and he may not have
        // reached the landing point.
        dispatch("FallOutsideEnd");
        break;
    case S::TAP_WAIT:
        actionAlert();
        break;
    case S::FREE_ACTION:
        dispatch("FreeActionEnd");
        break;
    case S::PRINCE_CHANGED:
        dispatch("PrinceChangedActionEnd");
        break;
    case S::FURNITURE_ACTION:
        dispatch("IntersectionFurnitureActionEnd");
        break;
    case S::PROMISE:
        dispatch("PromiseActionEnd");
        break;
    case S::DATE_END:
        dispatch("DateEndActionEnd");
        break;
    case S::TAP:
        // The suspension stopped the reaction and its timer: report it ended, or the prince
        // would stand with touches off for good.
        _isTouchEnabled = true;
        dispatch("TapActionEnd");
        break;
    default:
        break;
    }
}

// Stops walk, idle timing and fall at once, as all are actions of this node, and drops the end
// callback. Nothing reports the stopped action afterwards, so the caller has to lead on to the
// next step.
void HideoutCharacterView::stopRunAction() {
    stopAllActions();
    _walkAction = nullptr;
    _motionEndCallback = nullptr;
}

void HideoutCharacterView::stopSpeakAndRunAction() {
    // The delayed start is a timer, not an action, so stopAllActions() would leave it and the line
    // would begin after the stop.
    unschedule("startSpeak");
    if (_messageBalloon) _messageBalloon->setVisible(false);
    stopRunAction();
}

void HideoutCharacterView::tryStopTapAction() {
    if (_model->getState() != S::TAP) return;
    unschedule("tapEnable");
    stopSpeakAndRunAction();
}

void HideoutCharacterView::tryStopFreeAction() {
    if (_model->getState() == S::FREE_ACTION) stopSpeakAndRunAction();
}

void HideoutCharacterView::tryStopIntersectionFurnitureAction() {
    if (_model->getState() == S::FURNITURE_ACTION) stopRunAction();
}

// The three calls before the last act only in their own state and add what a plain stop leaves
// out, such as hiding the balloon. The last runs in every state, which is how a walk is stopped.
void HideoutCharacterView::tryStopAction() {
    tryStopTapAction();
    tryStopFreeAction();
    tryStopIntersectionFurnitureAction();
    stopRunAction();
}

void HideoutCharacterView::setupCostumeAttachment() {
    if (!_skeletonAnimation) return;
    for (const std::string& path : _model->getAtlasPathListByType(HideoutSpineType::Clothes)) {
        if (hasHairAcce(path)) {
            _skeletonAnimation->changeSlotAttachment("hairBase", "hairBase2");
            // The swap is the same whichever part has the accessory, so the first match is enough.
            return;
        }
    }
}

bool HideoutCharacterView::hasHairAcce(const std::string& atlasPath) const {
    return _skeletonAnimation && (_skeletonAnimation->hasAttachment(atlasPath, "hairAcce1") ||
                                  _skeletonAnimation->hasAttachment(atlasPath, "hairAcce2"));
}

// The touch area, 60 percent of the skeleton's box and in this view's coordinates. For a box of
// 200 by 400 at the origin it is 120 by 240: the spare width of 80 puts x at 52 when _direction is
// true and 28 when false, and the spare height of 160 puts y at 48.
engine::Rect HideoutCharacterView::getCharacterRect() const {
    const engine::Rect box = _skeletonAnimation->getBoundingBox();
    const float w = box.size.width * 0.6f;
    const float h = box.size.height * 0.6f;
    const float px = _direction ? 0.65f : 0.35f;
    return engine::Rect(box.origin.x + px * (box.size.width - w), box.origin.y + 0.3f * (box.size.height - h),
                        w, h);
}

bool HideoutCharacterView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    // Only the first finger counts; a second one would overwrite the start point and touch state
    // of the first.
    if (HideoutWork::isSleeping() || !_isTouchEnabled || _model->getState() == S::SUSPEND ||
        touch->getID() > 0)
        return false;
    const engine::Rect rect = getCharacterRect();
    if (getParent()) _touchPointInParent = getParent()->convertToNodeSpace(touch->getLocation());
    if (!rect.containsPoint(convertToNodeSpace(touch->getLocation()))) return false;
    PelmoraSoundManager::getInstance()->playSE("11005", false, 0.0f);
    _touchStartLocation = touch->getLocation();
    // 0 means no press to answer, 1 a press that may still become a tap, 2 a long tap that has
    // begun.
    _touchState = 1;
    unschedule("tapEnable");
    // Held for 0.2 seconds he is picked up, except while he waits for a tap: then a press of any
    // length counts as the answer.
    if (!_model->isTapWaitState()) scheduleOnce([this](float dt) { onLongTapStarted(dt); }, 0.2f, "longTap");
    return true;
}

// True while the finger has stayed close to where it went down, within 1 percent of the window on
// each axis. The distance is cut to whole units first: with a width of 1000 the limit is 10, so
// 9.8 becomes 9 and passes, while 10 does not.
bool HideoutCharacterView::isMoveDelta(engine::Touch* touch) const {
    const engine::Vec2 at = touch->getLocation();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    return std::abs(static_cast<int>(_touchStartLocation.x - at.x)) < 0.01f * window.width &&
           std::abs(static_cast<int>(_touchStartLocation.y - at.y)) < 0.01f * window.height;
}

void HideoutCharacterView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (_model->getState() == S::GRAB) {
        if (getParent()) setupCharacterGrabPosition(getParent()->convertToNodeSpace(touch->getLocation()));
        if (event) event->stopPropagation();
        return;
    }
    if (!isMoveDelta(touch)) {
        // The press has become a drag, so neither the release nor the long tap timer may act on
        // it.
        _touchState = 0;
        stopLongTap();
    }
}

void HideoutCharacterView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    // Removed first, so that a release before the 0.2 seconds are up cannot turn into a grab
    // afterwards.
    stopLongTap();
    if (_touchState == 0) return;
    const int state = _touchState;
    // Cleared before the events go out, so the listeners find the touch already over.
    _touchState = 0;
    if (event) event->stopPropagation();
    if (state == 1) {
        if (_model->isTapWaitState()) {
            waitingTap();
        } else {
            // The running action ends before Tapped goes out, while the model still has the old
            // state that the tryStop methods test.
            tryStopAction();
            dispatch("Tapped");
        }
    } else if (state == 2) {
        dispatch("LongTapEnd");
    }
}

void HideoutCharacterView::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    stopLongTap();
    if (_touchState == 0) return;
    const int state = _touchState;
    _touchState = 0;
    if (event) event->stopPropagation();
    // A cancelled short press is no tap, but a prince already picked up must still be let go.
    if (state == 2) dispatch("LongTapEnd");
}

void HideoutCharacterView::stopLongTap() {
    unschedule("longTap");
}

void HideoutCharacterView::onLongTapStarted(float delta) {
    (void)delta;
    _touchState = 2;
    // Must come before LongTapStart, whose listeners may change the state that decides what is
    // stopped.
    tryStopAction();
    // Moves him to the finger's first point after one frame interval, so he is lifted even if the
    // finger does not move.
    scheduleOnce([this](float) { setupCharacterGrabPosition(_touchPointInParent); }, frameInterval(),
                 "setupCharacterGrabPosition");
    _isGrabbed = true;
    setupCharacterGrabPositionNode();
    dispatch("LongTapStart");
}

void HideoutCharacterView::grab() {
    if (_walkAction) {
        stopAction(_walkAction.get());
        _walkAction = nullptr;
    }
    playMotionAndSe(_model->getMotionDataByActionTriger(ActionTriger::GRAB), true);
}

// Drops him at constant speed: 300 units at speed 600 take 0.5 seconds. What follows depends on
// where he ends: on a route he plays the landing motion, outside he reappears at the model's from
// position. Touches stay off until that second motion completes.
void HideoutCharacterView::fall(const HideoutCharacterFallData& data) {
    _isTouchEnabled = false;
    const HideoutCharacterActionData idleMotion = _model->getMotionData(ActionType::IDLE);
    const float duration = getPosition().distance(data.position) / _model->_fallSpeed;
    engine::FiniteTimeAction* after = nullptr;
    if (data.isOutside) {
        after = engine::CallFunc::create([this, idleMotion] {
            _isGrabbed = false;
            _motionEndCallback = [this, idleMotion] {
                _isTouchEnabled = true;
                playMotionAndSe(idleMotion, true);
                dispatch("FallOutsideEnd");
            };
            setPosition(_model->getFromPosition());
            // Hidden at the new place, he waits 0.4 seconds and grows to full size in 0.2. This
            // scales the view, not the skeleton, so the direction he faces is kept.
            setScale(0);
            runAction(engine::Sequence::create(engine::DelayTime::create(0.4f),
                                               engine::ScaleTo::create(0.2f, 1.0f)));
            playMotionAndSe(_model->getMotionDataByActionTrigerAndType(ActionTriger::PRINCE_CHANGED,
                                                                       ActionType::PRINCE_CHANGED),
                            false);
            dispatch("FallOutsideMotionStart");
        });
    } else {
        // Runs once the move has reached the landing point. FellStart marks the touchdown, FallEnd
        // the end of the landing motion.
        after = engine::CallFunc::create([this, idleMotion] {
            _isGrabbed = false;
            _motionEndCallback = [this, idleMotion] {
                _isTouchEnabled = true;
                playMotionAndSe(idleMotion, true);
                dispatch("FallEnd");
            };
            playMotionAndSe(_model->getMotionDataByActionTriger(ActionTriger::LANDING), false);
            dispatch("FellStart");
        });
    }
    playMotionAndSe(_model->getMotionDataByActionTriger(ActionTriger::FALL), true);
    runAction(engine::Sequence::create(engine::MoveTo::create(duration, data.position), after));
}

void HideoutCharacterView::setupCharacterGrabPositionNode() {
    if (!_grabPositionNode) {
        _grabPositionNode = engine::Node::create();
        if (getParent()) getParent()->addChild(_grabPositionNode.get());
    }
    // The marker sits below his position by a configured percentage of the touch area's height, in
    // the parent's coordinates like his own position.
    _grabPositionNode->setAnchorPoint(getAnchorPoint());
    const float h = getCharacterRect().size.height;
    _grabPositionNode->setPosition(getPositionX(),
                                   getPositionY() -
                                       h * HideoutConfigWork::getHideoutCharacterGrabOffsetYPercent() / 100);
}

void HideoutCharacterView::setupCharacterGrabPosition(const engine::Vec2& point) {
    setupCharacterGrabPositionNode();
    const float h = getCharacterRect().size.height;
    // He hangs above the finger by the same share of his height: with a height of 240 and 50
    // percent, his position is 120 above the point.
    setPosition(point.x, point.y + h * HideoutConfigWork::getHideoutCharacterGrabOffsetYPercent() / 100);
}

void HideoutCharacterView::actionAlert() {
    if (_model->isTapWaitState()) setupActionAlert(_model->_tapWaitKind);
}

void HideoutCharacterView::setupActionAlert(HideoutCharacterTapWaitKind kind) {
    // The former icon goes at once, so that it does not stand beside the new one.
    if (_actionAlertIcon) {
        _actionAlertIcon->removeFromParent();
        _actionAlertIcon = nullptr;
    }
    scheduleOnce(
        [this, kind](float) {
            _actionAlertIcon = HideoutCharacterActionAlertIcon::createFromCcb();
            // Without an icon he still waits, and a tap on the prince himself still answers.
            if (!_actionAlertIcon) return;
            _actionAlertIcon->setDispData(kind, getCharacterRect());
            _actionAlertIcon->_pressedCallback = [this] { pressedActionAlertIcon(); };
            addChild(_actionAlertIcon);
        },
        frameInterval(), "setupActionAlert");
    playMotionAndSe(_model->getMotionData(ActionType::IDLE), true);
}

void HideoutCharacterView::setActionAlertIconVisible(bool visible) {
    if (_actionAlertIcon) _actionAlertIcon->setVisible(visible);
}

void HideoutCharacterView::pressedActionAlertIcon() {
    // The icon is pressed without passing through onTouchBegan(), so the sleep and touch checks
    // are made here too.
    if (!HideoutWork::isSleeping() && _isTouchEnabled) waitingTap();
}

void HideoutCharacterView::waitingTap() {
    // A tap on the prince and a press on the icon both end here; once a listener has moved the
    // model out of the waiting state, a second call does nothing.
    if (!_model->isTapWaitState()) return;
    setActionAlertIconVisible(false);
    dispatch("WaitingTap");
}
