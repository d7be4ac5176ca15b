/*
 * Detects a long tap with two timers started by a touch inside the area: one watches each frame
 * whether the area has moved, the other fires after kLongTapTime. Movement cancels both, and
 * firing ends the watch before the callback runs.
 */
#include "Classes/pelmora/parts/common/LongTapCheckArea.h"

#include "engine/events/Touch.h"

namespace {
constexpr const char* kWatchKey = "LongTapCheckArea.watch";
constexpr const char* kFireKey = "LongTapCheckArea.fire";
} // namespace

LongTapCheckArea* LongTapCheckArea::create() {
    return engine::createAutoreleased<LongTapCheckArea>();
}

engine::Vec2 LongTapCheckArea::worldPosition() const {
    // A node's position is in its parent's space: with an unscaled parent at (100, 50), an area at
    // (10, 20) lies at (110, 70). Scrolling an ancestor therefore changes the result too.
    engine::Node* parent = getParent();
    return parent ? parent->convertToWorldSpace(getPosition()) : getPosition();
}

bool LongTapCheckArea::onTouchBegan(engine::Touch* touch, engine::Event*) {
    startPosition = worldPosition();
    const engine::Size size = getContentSize();
    const engine::Rect area(startPosition.x, startPosition.y, size.width, size.height);
    if (touch && area.containsPoint(touch->getLocation())) {
        schedule([this](float dt) { watch(dt); }, kWatchKey);
        scheduleOnce([this](float dt) { fire(dt); }, kLongTapTime, kFireKey);
    }
    // Returning false leaves the touch unclaimed, so controls under the area can still receive it.
    return false;
}

void LongTapCheckArea::watch(float) {
    // The comparison is exact, so even a slight scroll cancels the tap.
    if (worldPosition() == startPosition) return;
    unschedule(kWatchKey);
    unschedule(kFireKey);
}

void LongTapCheckArea::fire(float) {
    unschedule(kWatchKey);
    if (onLongTapped) onLongTapped();
}
