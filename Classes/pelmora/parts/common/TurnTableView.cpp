/*
 * Tells taps, long presses and swipes apart and turns a swipe into a jump by whole steps. A touch
 * starts the long-tap timer; a drag cancels it and sets isSwiping, which stays set after the
 * release until autoRotating has placed the table. rotationIndex holds the step count from which
 * that final angle is computed.
 */
#include "Classes/pelmora/parts/common/TurnTableView.h"

#include <cmath>

#include "Classes/zelklib/utils/ScrollingUtil.h"
#include "engine/events/Touch.h"

namespace {

constexpr float kLongTapSeconds = 0.5f;

} // namespace

namespace {
constexpr const char* kLongTapKey = "TurnTableView.invokeLongTap";
constexpr const char* kRotationKey = "TurnTableView.autoRotating";
} // namespace

TurnTableView* TurnTableView::create() {
    return engine::createAutoreleased<TurnTableView>();
}

TurnTableView::TurnTableView() : TurnTableRing({170.0f, 427.0f, 775.0f}, false) {}

TurnTableView::~TurnTableView() = default;

void TurnTableView::onEnter() {
    TurnTableRing::onEnter();
    isSwiping = false;
    scrollingUtil.dragThreshold = kDragThreshold;
}

void TurnTableView::adjustAt(int index) {
    // Slot numbers run against the angle: with a unit of 60, slot 2 stands in front at -120.
    updateTableAngle(-(getUnitAngle() * index));
}

bool TurnTableView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // No hit test: every touch that reaches the view is the table's.
    if (tuningTouchBegan(touch, event)) return true;
    scrollingUtil.handleTouchBegan(touch->getLocation(), tableAngle);
    // A touch during a pending turn stops its timer. isSwiping is still set then, so no long tap
    // starts, and the release starts the turn again.
    unschedule(kRotationKey);
    if (!isSwiping) scheduleOnce([this](float dt) { invokeLongTap(dt); }, kLongTapSeconds, kLongTapKey);
    return true;
}

void TurnTableView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (tuningTouchMoved(touch, event) || !EnableSwipe) return;
    scrollingUtil.handleTouchMoved(touch->getLocation());
    if (scrollingUtil.isDragging && !isSwiping) {
        if (onSwipeBegan) onSwipeBegan(this);
        isSwiping = true;
        unschedule(kLongTapKey);
    }
}

void TurnTableView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (tuningTouchEnded(touch, event)) return;
    scrollingUtil.handleTouchEnded(touch->getLocation());
    const int direction = EnableSwipe ? scrollingUtil.getLastDirection() : 0;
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
        // The fallback is a full round, which brings back the slot now in front when no other is
        // filled.
        int t = k + direction * n;
        for (int i = 1; i <= n; ++i) {
            const int candidate = k + direction * i;
            // Undoes the minus sign of adjustAt; the added n lifts a negative remainder. With n =
            // 6, candidate -2 gives slot 2 and candidate 1 gives (-1 + 6) % 6 = 5.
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
    scrollingUtil.startConstantScroll(tableAngle, targetAngle, 0.2f, 0.1f);
    schedule([this](float dt) { autoRotating(dt); }, turnDuration, kRotationKey);
}

void TurnTableView::autoRotating(float dt) {
    scrollingUtil.handleTimer(dt);
    // The angle comes from the step count, not from the scroll's progress, so later ticks leave
    // the table where the first one put it.
    updateTableAngle(rotationIndex * getUnitAngle());
    if (scrollingUtil.isConstantScrolling) return;
    unschedule(kRotationKey);
    if (isSwiping) {
        // Runs before the flag is cleared, so isSwipingNow() still answers true inside the
        // callback.
        if (onSwipeEnded) onSwipeEnded(this);
        isSwiping = false;
    }
}
