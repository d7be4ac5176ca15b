/*
 * Turns a ring of slots with the finger and lets it glide to a slot on release. The touch handlers
 * feed scrollingUtil, whose currentValue becomes the table angle; after release the scheduled
 * autoRotating does the same on each tick until the glide ends.
 */
#include "Classes/pelmora/parts/common/PrinceListView.h"

#include <cmath>

#include "Classes/zelklib/utils/ScrollingUtil.h"
#include "engine/events/Touch.h"

namespace {
// The same key starts and stops the glide, so a new touch can cancel it.
constexpr const char* kGlideKey = "PrinceListView.autoRotating";
} // namespace

// Unlike the turntable, this view keeps the core layer's popups.
PrinceListView::PrinceListView() : TurnTableRing({180.0f, 300.0f, 400.0f}, true) {}

PrinceListView::~PrinceListView() = default;

bool PrinceListView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (tuningTouchBegan(touch, event)) return true;
    unschedule(kGlideKey); // the table stays where the finger caught it
    scrollingUtil.handleTouchBegan(touch->getLocation(), tableAngle);
    isSwiping = false;
    return true;
}

void PrinceListView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (tuningTouchMoved(touch, event)) return;
    scrollingUtil.handleTouchMoved(touch->getLocation());
    updateTableAngle(scrollingUtil.currentValue);
    // isSwiping lets the began callback run once per touch, however many moves follow.
    if (scrollingUtil.isDragging && !isSwiping) {
        if (onSwipeBegan) onSwipeBegan(this);
        isSwiping = true;
    }
}

void PrinceListView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (tuningTouchEnded(touch, event)) return;
    scrollingUtil.handleTouchEnded(touch->getLocation());
    const int direction = scrollingUtil.getLastDirection();
    const float unit = getUnitAngle();
    if (unit == 0) {
        // An empty table has no slot to glide to, but a tap on it is still a tap.
        if (direction == 0 && scrollingUtil.isTapped && onTapped) onTapped(this);
        return;
    }
    // The position in slots: at 100 degrees with 45 per slot q is about 2.2, so a forward swipe
    // glides to 135, a backward one to 90, and no direction to the nearest, 90.
    const float q = tableAngle / unit;
    if (direction > 0) {
        startAutoRotation(unit * std::ceil(q));
    } else if (direction < 0) {
        startAutoRotation(unit * std::floor(q));
    } else {
        const float target = unit * static_cast<float>(nearest(q));
        if (scrollingUtil.isTapped) {
            // A tap snaps without a glide, so the callback finds the table resting on a slot.
            updateTableAngle(target);
            if (onTapped) onTapped(this);
        } else {
            startAutoRotation(target);
        }
    }
}

void PrinceListView::startAutoRotation(float targetAngle) {
    scrollingUtil.startConstantScroll(tableAngle, targetAngle, 0.2f, 0.1f);
    schedule([this](float dt) { autoRotating(dt); }, kGlideKey);
}

void PrinceListView::autoRotating(float dt) {
    scrollingUtil.handleTimer(dt);
    updateTableAngle(scrollingUtil.currentValue);
    // Checked after the angle update, so the last step is shown too.
    if (scrollingUtil.isConstantScrolling) return;
    unschedule(kGlideKey);
    // isSwiping stays set until the next touch begins.
    if (isSwiping && onSwipeEnded) onSwipeEnded(this);
}
