/*
 * Records a finger's points and converts them to top-left view coordinates.
 */
#include "engine/events/Touch.h"

#include "engine/scene/Director.h"

namespace engine {

void Touch::setTouchInfo(int id, const Vec2& point) {
    _id = id;
    // Must run before _point is overwritten. The first call uses the new point for both, so the
    // first delta is zero.
    _prevPoint = _started ? _point : point;
    _point = point;
    if (!_started) {
        _startPoint = point;
        _started = true;
    }
}

static Vec2 toView(const Vec2& gl) {
    Size win = Director::getInstance()->getWinSize();
    // With a window height of 640, y 100 becomes 540.
    return Vec2(gl.x, win.height - gl.y);
}

Vec2 Touch::getLocationInView() const {
    return toView(_point);
}
Vec2 Touch::getPreviousLocationInView() const {
    return toView(_prevPoint);
}
Vec2 Touch::getStartLocationInView() const {
    return toView(_startPoint);
}

} // namespace engine
