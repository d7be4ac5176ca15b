#pragma once
// A touch on room furniture stays a tap while it moves less than 1 % of the window each
// way, each difference truncated to whole units.
#include <cstdlib>

#include "engine/math/Geometry.h"
#include "engine/scene/Director.h"

inline bool hideoutFurnitureTapStays(const engine::Vec2& start, const engine::Vec2& at) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    return std::abs(static_cast<int>(start.x - at.x)) < 0.01f * window.width &&
           std::abs(static_cast<int>(start.y - at.y)) < 0.01f * window.height;
}
