/*
 * Plays a furniture model's motions on a skeleton and reports taps and finished motions as custom
 * events. A play method sets whether touches count, asks the model for the motion and starts it
 * together with its sound. One-shot motions also store a callback, which the skeleton's next
 * complete event takes and runs to send the finished event. Touches take a separate path: a
 * claimed touch that still counts as a tap when released sends the Tapped event. The sound layout
 * is a child node, replaced when a motion brings its own.
 */
#include "Classes/pelmora/parts/hideout/HideoutSpineFurnitureView.h"

#include <new>
#include <utility>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/hideout/HideoutFurnitureTouch.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Autoreleased.h"
#include "Classes/zelklib/utils/TouchForwarding.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/FileUtils.h"

HideoutSpineFurnitureView*
HideoutSpineFurnitureView::create(const std::shared_ptr<const HideoutSpineFurnitureModel>& model) {
    if (!model) return nullptr;
    auto* view = new (std::nothrow) HideoutSpineFurnitureView(model);
    return view ? autoreleased::ifInitialized(view, view->init()) : nullptr;
}

HideoutSpineFurnitureView::HideoutSpineFurnitureView(std::shared_ptr<const HideoutSpineFurnitureModel> model)
    : _model(std::move(model)) {}

HideoutSpineFurnitureView::~HideoutSpineFurnitureView() {
    getEventDispatcher()->removeEventListenersForTarget(this);
    _completionCallback = nullptr;
}

bool HideoutSpineFurnitureView::init() {
    if (!Node::init()) return false;
    const std::vector<SpineLoadData> layers = _model->spineLoadDataList;
    _skeletonAnimation = CustomSkeletonAnimation::createWithSpineDataList(layers, 1.0f);
    // The play methods use the skeleton without a null check, so init has to fail here.
    if (!_skeletonAnimation) {
        engine::log(engine::LogLevel::Error, "HideoutSpineFurnitureView: no skeleton for furniture %lld",
                    static_cast<long long>(_model->hideoutFurnitureId));
        return false;
    }
    _skeletonAnimation->setAnimationCallback(
        [this](int track, CustomSkeletonAnimationEventType type, const engine::SkeletonEvent* event,
               int loops) { handleAnimationEvent(track, type, event, loops); });
    addChild(_skeletonAnimation);

    touchforwarding::listen(this, false);
    return true;
}

void HideoutSpineFurnitureView::dispatch(const char* name) {
    getEventDispatcher()->dispatchCustomEvent(std::string(kEventPrefix) + name);
}

// Touches stay off until idle or doing starts. The callback is stored before the motion starts, so
// a complete event cannot arrive and find it missing.
void HideoutSpineFurnitureView::playOnce(ActionType type, bool loop, const char* finishedEvent) {
    _isTouchEnabled = false;
    // Copied into a string that the callback owns, because the motion ends after this call has
    // returned.
    const std::string name = finishedEvent;
    _completionCallback = [this, name] { dispatch(name.c_str()); };
    playMotionAndSe(_model->getMotionDataByActionType(type), loop);
}

void HideoutSpineFurnitureView::playIdleAction() {
    _isTouchEnabled = true;
    playMotionAndSe(_model->getIdleMotionData(), true);
}

void HideoutSpineFurnitureView::playWaitBeginAction() {
    playOnce(ActionType::FURNITURE_WAIT_BEGIN, false, "WaitBeginActionFinished");
}

void HideoutSpineFurnitureView::playBeginAction() {
    playOnce(ActionType::FURNITURE_BEGIN, false, "BeginActionFinished");
}

void HideoutSpineFurnitureView::playDoingAction() {
    _isTouchEnabled = true;
    playMotionAndSe(_model->getMotionDataByActionType(ActionType::FURNITURE_DOING), true);
}

void HideoutSpineFurnitureView::playEndAction() {
    playOnce(ActionType::FURNITURE_END, false, "EndActionFinished");
}

void HideoutSpineFurnitureView::playEndedAction() {
    // This motion loops, yet its event goes out once: the first complete event uses up the
    // callback and later rounds find none.
    playOnce(ActionType::FURNITURE_ENDED, true, "EndedActionFinished");
}

void HideoutSpineFurnitureView::playWhileDoingAction() {
    playOnce(ActionType::FURNITURE_WHILE_DOING, false, "WhileDoingActionFinished");
}

void HideoutSpineFurnitureView::playMotionAndSe(const HideoutCharacterActionData& data, bool loop) {
    playMotion(data.motionName, loop);
    playSeCcb(data.seCcb);
}

void HideoutSpineFurnitureView::playMotion(const std::string& name, bool loop) {
    // Every motion runs on track 0, so a new one replaces the current one instead of mixing with
    // it.
    _skeletonAnimation->setAnimation(0, name, loop);
}

void HideoutSpineFurnitureView::playSeCcb(const std::string& name) {
    const std::string path = PelmoraResourceUtil::getHideoutSeCCBPath(name);
    // A motion without a sound layout stops a looping sound but lets a one-shot finish. The file
    // check needs the .ccbi ending, which loadUI is not given.
    if (name.empty() || !engine::FileUtils::getInstance()->isFileExist(path + ".ccbi")) {
        stopLoopSeCcb();
        return;
    }
    stopSeCcb();
    _seCcbNode = dynamic_cast<PartsBase*>(PartsBase::loadUI(path.c_str()));
    if (_seCcbNode) addChild(_seCcbNode);
}

void HideoutSpineFurnitureView::stopSeCcb() {
    if (!_seCcbNode) return;
    PelmoraSoundManager::getInstance()->stopLimitedSENoWait(true);
    _seCcbNode->removeFromParent();
    // Removal may free the node, so the pointer must not outlive it.
    _seCcbNode = nullptr;
}

void HideoutSpineFurnitureView::stopLoopSeCcb() {
    if (!_seCcbNode) return;
    engine::LayoutAnimationManager* manager = _seCcbNode->getAnimationManager();
    const char* running = manager ? manager->getRunningSequenceName() : nullptr;
    // With no timeline running there is nothing to cut short; the node stays until stopSeCcb takes
    // it away.
    if (!running) return;
    // A timeline that some timeline chains into is a loop; a one-shot plays out.
    for (const engine::LayoutSequence& sequence : manager->getSequences()) {
        // For example, if "loop" names itself as next and is running, it matches here and is
        // stopped.
        if (sequence.next == running) {
            stopSeCcb();
            // Leave at once: stopSeCcb may have freed the node, and with it the sequences being
            // walked.
            return;
        }
    }
}

engine::Rect HideoutSpineFurnitureView::getSpineRect() const {
    engine::Rect box = _skeletonAnimation->getBoundingBox();
    // The origin stays put, so a box 200 by 100 starting at x -100 becomes 160 by 80 and ends at x
    // 60 instead of 100.
    box.size.width *= 0.8f;
    box.size.height *= 0.8f;
    return box;
}

void HideoutSpineFurnitureView::handleAnimationEvent(int trackIndex, CustomSkeletonAnimationEventType type,
                                                     const engine::SkeletonEvent* event, int loopCount) {
    (void)trackIndex;
    (void)event;
    (void)loopCount;
    if (type != kCustomSkeletonEventComplete || !_completionCallback) return;
    // Moved out and cleared before the call, because a listener may start the next one-shot, whose
    // new callback must not be wiped afterwards.
    std::function<void()> callback = std::move(_completionCallback);
    _completionCallback = nullptr;
    callback();
}

bool HideoutSpineFurnitureView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    // Second and further fingers are refused, as is a touch that begins during a one-shot.
    if (touch->getID() > 0 || !_isTouchEnabled) return false;
    if (!getSpineRect().containsPoint(convertToNodeSpace(touch->getLocation()))) return false;
    _touchStartLocation = touch->getLocation();
    _touchState = 1;
    return true;
}

// True while the touch still counts as a tap; onTouchMoved drops the tap on false.
bool HideoutSpineFurnitureView::isMoveDelta(engine::Touch* touch) const {
    return hideoutFurnitureTapStays(_touchStartLocation, touch->getLocation());
}

void HideoutSpineFurnitureView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    (void)event;
    // Nothing sets the state back to 1 during the same touch, so sliding back does not revive the
    // tap.
    if (_touchState == 1 && !isMoveDelta(touch)) _touchState = 0;
}

void HideoutSpineFurnitureView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    const int state = _touchState;
    // Reset before the event goes out, so a listener finds no touch in progress.
    _touchState = 0;
    if (state != 1) return;
    if (event) event->stopPropagation();
    dispatch("Tapped");
}

void HideoutSpineFurnitureView::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    (void)event;
    _touchState = 0;
}
