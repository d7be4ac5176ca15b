#include "Classes/pelmora/parts/common/TurnTableView.h"

#include <cmath>

#include "Classes/zelklib/utils/ScrollingUtil.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"

namespace {
constexpr const char* kLongTapKey = "TurnTableView.invokeLongTap";
constexpr const char* kRotationKey = "TurnTableView.autoRotating";
} // namespace

TurnTableView* TurnTableView::create() {
    return engine::createAutoreleased<TurnTableView>();
}

TurnTableView::TurnTableView() : TurnTableRing({170.0f, 427.0f, 775.0f}) {}

TurnTableView::~TurnTableView() = default;

bool TurnTableView::init() {
    return engine::Node::init();
}

void TurnTableView::onEnter() {
    engine::Node::onEnter();
    isSwiping = false;
    scrollingUtil->dragThreshold = kDragThreshold;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); };
    // A cancelled touch does nothing; a long tap already scheduled still fires.
    listener->onTouchCancelled = [](engine::Touch*, engine::Event*) {};
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void TurnTableView::onExit() {
    unschedule(kLongTapKey);
    unschedule(kRotationKey);
    getEventDispatcher()->removeEventListenersForTarget(this);
    engine::Node::onExit();
}

void TurnTableView::adjustAt(int index) {
    updateTableAngle(-(getUnitAngle() * index));
}

bool TurnTableView::onTouchBegan(engine::Touch* touch) {
    // A table on a hidden screen (one leaving for the studio, say) takes no touch.
    for (engine::Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    if (tuningTouchBegan(touch)) return true;
    scrollingUtil->handleTouchBegan(touch->getLocation(), tableAngle);
    unschedule(kRotationKey);
    if (!isSwiping) scheduleOnce([this](float dt) { invokeLongTap(dt); }, kLongTapSeconds, kLongTapKey);
    return true;
}

void TurnTableView::onTouchMoved(engine::Touch* touch) {
    if (tuningTouchMoved(touch) || !EnableSwipe) return;
    scrollingUtil->handleTouchMoved(touch->getLocation());
    if (scrollingUtil->isDragging && !isSwiping) {
        if (onSwipeBegan) onSwipeBegan(this);
        isSwiping = true;
        unschedule(kLongTapKey);
    }
}

void TurnTableView::onTouchEnded(engine::Touch* touch) {
    if (tuningTouchEnded(touch)) return;
    scrollingUtil->handleTouchEnded(touch->getLocation());
    const int direction = EnableSwipe ? scrollingUtil->getLastDirection() : 0;
    unschedule(kLongTapKey);
    if (direction == 0 && !isSwiping) {
        if (onTapped) onTapped(this);
        return;
    }
    const int n = getSlotCount();
    const float unit = getUnitAngle();
    if (direction != 0 && n > 0 && unit != 0) {
        // The table stands still during the drag, so its angle is a whole number of steps.
        const int k = direction > 0 ? static_cast<int>(std::ceil(tableAngle / unit))
                                    : static_cast<int>(std::floor(tableAngle / unit));
        int t = k + direction * n;
        for (int i = 1; i <= n; ++i) {
            const int candidate = k + direction * i;
            const int slot = ((-candidate % n) + n) % n;
            if (!SkipEmptyNode || getTurningNode(slot)) {
                t = candidate;
                break;
            }
        }
        if (SkipEmptyNode) rotationIndex = t;
    }
    startAutoRotation(unit * rotationIndex);
}

void TurnTableView::invokeLongTap(float) {
    if (onLongTapped) onLongTapped(this);
}

void TurnTableView::startAutoRotation(float targetAngle) {
    scrollingUtil->startConstantScroll(tableAngle, targetAngle, 0.2f, 0.1f);
    schedule([this](float dt) { autoRotating(dt); }, turnDuration, kRotationKey);
}

void TurnTableView::autoRotating(float dt) {
    scrollingUtil->handleTimer(dt);
    updateTableAngle(rotationIndex * getUnitAngle());
    if (scrollingUtil->isConstantScrolling) return;
    unschedule(kRotationKey);
    if (isSwiping) {
        if (onSwipeEnded) onSwipeEnded(this);
        isSwiping = false;
    }
}
