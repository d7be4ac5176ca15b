#pragma once
// Turns the view of a node around it on a sphere (radius, angle z from the y axis,
// angle x around it), as the 3-D flips use. Headless, it keeps the camera state
// each step so the turn can be followed.
#include "engine/actions/ActionInterval.h"

namespace engine {

class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float t, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);
    bool initWithDuration(float t, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                          float angleX, float deltaAngleX);
    OrbitCamera* clone() const override;
    OrbitCamera* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    float getCurrentRadius() const { return _currentRadius; }
    // Degrees.
    float getCurrentAngleZ() const { return _currentAngleZ; }
    float getCurrentAngleX() const { return _currentAngleX; }
    // The camera's eye relative to the node's centre.
    void getEye(float* x, float* y, float* z) const;

private:
    float _radius = 0, _deltaRadius = 0, _angleZ = 0, _deltaAngleZ = 0, _angleX = 0, _deltaAngleX = 0;
    float _currentRadius = 0, _currentAngleZ = 0, _currentAngleX = 0;
};

} // namespace engine
