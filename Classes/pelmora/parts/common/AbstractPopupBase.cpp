/*
 * Moves a popup through opening, rest, closing and closed, and lets input through only at rest.
 * Loading puts it at rest and registers the touch and back key listeners. open() and close() set
 * the state, stop whatever animation is running and start their own, whose last action moves the
 * state on and then calls the subclass's hook. The layout's "base" is the node that gets animated
 * and "frame" marks where outside begins; the code copes with the absence of either.
 */
#include "Classes/pelmora/parts/common/AbstractPopupBase.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"

AbstractPopupBase::~AbstractPopupBase() {
    // The base's animations end in calls on this popup; a base that outlives it must not run them.
    if (engine::Node* base = getObject("base")) base->stopAllActions();
}

void AbstractPopupBase::onEnter() {
    Node::onEnter();
    // The layout's animation manager arrives as the node's user object. It holds a plain pointer
    // to this popup from here until onExit() clears it.
    if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject())) {
        m_animationManager = manager;
        manager->setDelegate(this);
    }
}

void AbstractPopupBase::onExit() {
    Node::onExit();
    if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

bool AbstractPopupBase::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

void AbstractPopupBase::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // A popup that is shown without open() is therefore at rest and takes input as soon as it is
    // loaded.
    m_state = kAtRest;
    auto* touch = engine::EventListenerTouchOneByOne::create();
    // Together with onTouchBegan() returning true, this keeps touches from reaching listeners
    // behind the popup, even while it is animating.
    touch->setSwallowTouches(true);
    touch->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    touch->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    touch->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    touch->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, this);
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event* e) {
        onKeyReleased(code, e);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    onNodeLoaded();
}

void AbstractPopupBase::open() {
    // Set before the animation starts, because its end callback does nothing unless the state is
    // still kOpening.
    m_state = kOpening;
    // A close still running on "base" would finish after this and mark the reopened popup
    // closed (its owner removing it): it stops with the popup's own actions.
    stopAnimations();
    openAnimation();
}

void AbstractPopupBase::close() {
    m_state = kClosing;
    // The opening runs on the frame's "base": it must not finish (and take input) now.
    stopAnimations();
    closeAnimation();
}

void AbstractPopupBase::stopAnimations() {
    stopAllActions();
    if (engine::Node* base = getObject("base")) base->stopAllActions();
}

void AbstractPopupBase::openAnimation() {
    auto* done = engine::CallFunc::create([this] {
        if (m_state != kOpening) return; // closed meanwhile
        m_state = kAtRest;
        onCompletedOpen();
    });
    if (engine::Node* base = getObject("base")) {
        // Each opening grows from nothing, even when it interrupts a close that had only shrunk
        // "base" halfway.
        base->setScale(0);
        base->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::EaseIn::create(engine::ScaleTo::create(kAnimationTime, 1), 0.2f),
                                  engine::FadeIn::create(kAnimationTime)),
            done));
    } else {
        // Run as an action of the popup itself, the callback still ends the opening, and
        // stopAnimations() can still cancel it.
        runAction(done);
    }
}

void AbstractPopupBase::closeAnimation() {
    auto* done = engine::CallFunc::create([this] {
        // The state changes before the hook runs, since the hook may take the popup off its
        // parent. Nothing here touches the popup afterwards.
        m_state = kClosed;
        onCompletedClose();
    });
    if (engine::Node* base = getObject("base")) {
        // No starting scale is set: a close that interrupts an opening at scale 0.5 shrinks from
        // 0.5.
        base->runAction(engine::Sequence::create(
            engine::EaseIn::create(engine::ScaleTo::create(kAnimationTime, 0), 0.2f), done));
    } else {
        runAction(done);
    }
}

bool AbstractPopupBase::isAllowInput(unsigned int eventType) const {
    return eventType == 32 && m_state == kAtRest;
}

bool AbstractPopupBase::isTouchedOutOfFrame(engine::Touch* touch) {
    engine::Node* frame = getObject("frame");
    // Without a frame no touch counts as outside, so onTouchedOutOfFrame() is not reached.
    if (!frame || !touch) return false;
    engine::Node* parent = frame->getParent();
    // A node's bounding box is in its parent's coordinates, so the touch is converted to that
    // space before the two are compared.
    const engine::Vec2 at = parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return !frame->getBoundingBox().containsPoint(at);
}

bool AbstractPopupBase::onTouchBegan(engine::Touch* touch, engine::Event*) {
    m_touchStartedOutside = isTouchedOutOfFrame(touch);
    return true;
}

void AbstractPopupBase::onTouchMoved(engine::Touch* touch, engine::Event*) {
    // The flag is only ever cleared here. A finger that goes down outside, slides into the frame
    // and out again, then lifts outside, does not count as an outside touch.
    if (m_touchStartedOutside && !isTouchedOutOfFrame(touch)) m_touchStartedOutside = false;
}

void AbstractPopupBase::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (m_state == kAtRest && m_touchStartedOutside && isTouchedOutOfFrame(touch)) onTouchedOutOfFrame();
}

void AbstractPopupBase::onTouchCancelled(engine::Touch*, engine::Event*) {
    m_touchStartedOutside = false;
}

void AbstractPopupBase::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) {
    if (code != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    // The back key is used up even during an animation, so it does not travel on to another
    // listener while this popup is busy.
    if (event) event->stopPropagation();
    if (m_state == kAtRest) onKeyBackClicked(event);
}
