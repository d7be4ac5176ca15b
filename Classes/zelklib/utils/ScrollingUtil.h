#pragma once
// The touch-and-time engine of hand-made scrolling widgets: tells a tap from a drag,
// the direction of the last flick, and runs timed scrolls at constant speed that then
// slow down uniformly to rest. The owner reads currentValue to place its content.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Geometry.h"

class ScrollingUtil {
public:
    ScrollingUtil();
    virtual ~ScrollingUtil() = default;

    void handleTouchBegan(const engine::Vec2& point, float value);
    void handleTouchMoved(const engine::Vec2& point);
    void handleTouchEnded(const engine::Vec2& point);
    void clearTouchHistory();
    void pushToTouchHistory(const engine::Vec2& point);
    float calcTangentLength(const engine::Vec2& from, const engine::Vec2& to) const;
    float calcDependentValue(const engine::Vec2& from, const engine::Vec2& to) const;
    int getLastDirection() const;

    static uint64_t getTick();
    void startConstantScroll(float from, float to, float constantTime, float decelerationTime);
    void stopConstantScroll(float constantTime, float decelerationTime);
    void handleTimer(float dt);

    float currentValue = 0;
    bool isDragging = false;
    bool isTapped = false;
    float startValue = 0;
    engine::Vec2 startPosition;
    std::vector<engine::Vec2> touchHistory;
    bool isConstantScrolling = false;
    uint64_t constantStartTick = 0;
    uint64_t constantEndTick = 0;
    uint64_t decelerationEndTick = 0;
    float constantStartValue = 0;
    float targetValue = 0;
    float constantSpeed = 0;
    float deceleration = 0;
    int maxTouchHistory = 5;
    float dragThreshold = 7.0f;
    std::function<engine::Vec2(const engine::Vec2&, const engine::Vec2&)> tangentFunction;
    std::function<float(const engine::Vec2&, const engine::Vec2&)> dependentValueFunction;
};
