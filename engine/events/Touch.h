#pragma once
// One finger on the screen, in design (GL) coordinates: origin bottom-left.
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {

class Touch : public Ref {
public:
    Touch() = default;
    int getID() const { return _id; }
    Vec2 getLocation() const { return _point; }
    Vec2 getPreviousLocation() const { return _prevPoint; }
    Vec2 getStartLocation() const { return _startPoint; }
    Vec2 getDelta() const { return _point - _prevPoint; }
    // The same points in view coordinates (origin top-left), as the platform reports them.
    Vec2 getLocationInView() const;
    Vec2 getPreviousLocationInView() const;
    Vec2 getStartLocationInView() const;

    void setTouchInfo(int id, const Vec2& point);

private:
    int _id = 0;
    bool _started = false;
    Vec2 _point;
    Vec2 _prevPoint;
    Vec2 _startPoint;
};

} // namespace engine
