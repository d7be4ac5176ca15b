/*
 * Turns touches and elapsed time into one scroll position, currentValue. A touch runs through
 * began, moved and ended: movement along the axis given by tangentFunction tells a drag from a
 * tap, and dependentValueFunction turns the finger's offset into a change of value. A timed scroll
 * starts in startConstantScroll, which fixes ticks, speed and target; repeated handleTimer calls
 * then derive the position from the current tick, so uneven frame times add no error.
 */
#include "Classes/zelklib/utils/ScrollingUtil.h"

#include <sys/time.h>

#include <cmath>

#include "engine/base/Clock.h"

using engine::Vec2;

namespace {
// Zero, negative and NaN durations all fail the comparison and give 0, so the conversion to
// unsigned never sees a negative number.
uint64_t millis(float seconds) {
    return seconds > 0 ? static_cast<uint64_t>(seconds * 1000.0f) : 0;
}
} // namespace

ScrollingUtil::ScrollingUtil()
    : tangentFunction([](const Vec2&, const Vec2&) { return Vec2(1, 0); }),
      dependentValueFunction([](const Vec2& from, const Vec2& to) { return to.x - from.x; }) {}

void ScrollingUtil::handleTouchBegan(const Vec2& point, float value) {
    startPosition = point;
    isDragging = false;
    isTapped = false;
    currentValue = value;
    startValue = value;
    clearTouchHistory();
    pushToTouchHistory(point);
}

void ScrollingUtil::handleTouchMoved(const Vec2& point) {
    if (!isDragging) {
        if (std::fabs(calcTangentLength(startPosition, point)) > dragThreshold) isDragging = true;
        if (!isDragging) {
            pushToTouchHistory(point);
            return;
        }
    }
    // Measured from the start point, not from the previous move, so rounding does not build up
    // over a long drag.
    currentValue = startValue + calcDependentValue(startPosition, point);
    pushToTouchHistory(point);
}

void ScrollingUtil::handleTouchEnded(const Vec2&) {
    if (!isDragging) isTapped = true;
    isDragging = false;
}

void ScrollingUtil::clearTouchHistory() {
    touchHistory.clear();
}

void ScrollingUtil::pushToTouchHistory(const Vec2& point) {
    touchHistory.push_back(point);
    while (static_cast<int>(touchHistory.size()) > maxTouchHistory && !touchHistory.empty())
        touchHistory.erase(touchHistory.begin());
}

float ScrollingUtil::calcTangentLength(const Vec2& from, const Vec2& to) const {
    Vec2 axis = tangentFunction(from, to);
    return axis.x * (to.x - from.x) + axis.y * (to.y - from.y);
}

float ScrollingUtil::calcDependentValue(const Vec2& from, const Vec2& to) const {
    return dependentValueFunction(from, to);
}

int ScrollingUtil::getLastDirection() const {
    if (touchHistory.size() < 2) return 0;
    float t = calcTangentLength(touchHistory.front(), touchHistory.back());
    if (t > dragThreshold) return 1;
    if (t < -dragThreshold) return -1;
    return 0;
}

uint64_t ScrollingUtil::getTick() {
    return static_cast<uint64_t>(engine::clock::nowMilliseconds());
}

void ScrollingUtil::startConstantScroll(float from, float to, float constantTime, float decelerationTime) {
    isConstantScrolling = true;
    currentValue = constantStartValue = from;
    targetValue = to;
    uint64_t t = getTick();
    constantStartTick = t;
    constantEndTick = t + millis(constantTime);
    decelerationEndTick = constantEndTick + millis(decelerationTime);
    // The slowdown covers half the distance that full speed would, hence the 0.5. From 0 to 100
    // with 1 s constant and 2 s slowing, the speed is 100 / (1 + 1) = 50 per second: 50 units in
    // each phase.
    constantSpeed = (to - from) / (constantTime + decelerationTime * 0.5f);
    deceleration = -constantSpeed / decelerationTime;
}

void ScrollingUtil::stopConstantScroll(float constantTime, float decelerationTime) {
    if (!isConstantScrolling) return;
    uint64_t t = getTick();
    // Once the slowdown has begun the scroll is already coming to rest, and its end is left as
    // planned.
    if (t >= constantEndTick || t >= decelerationEndTick) return;
    constantEndTick = t + millis(constantTime);
    decelerationEndTick = constantEndTick + millis(decelerationTime);
    targetValue = currentValue + constantSpeed * (constantTime + decelerationTime * 0.5f);
    deceleration = -constantSpeed / decelerationTime;
}

void ScrollingUtil::handleTimer(float) {
    if (!isConstantScrolling) return;
    uint64_t t = getTick();
    if (t >= decelerationEndTick) {
        currentValue = targetValue;
        isConstantScrolling = false;
    } else if (t < constantEndTick) {
        currentValue =
            constantStartValue + constantSpeed * static_cast<float>(t - constantStartTick) / 1000.0f;
    } else {
        float r = static_cast<float>(decelerationEndTick - t) / 1000.0f;
        // Counted back from the end, with r the seconds left. In the example of 0 to 100,
        // deceleration is -25, so r = 2 gives 100 - 50 = 50, where the constant phase ended, and r
        // = 0 gives the target.
        currentValue = targetValue + 0.5f * deceleration * r * r;
    }
}
