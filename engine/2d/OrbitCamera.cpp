#include "engine/2d/OrbitCamera.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
}

OrbitCamera* OrbitCamera::create(float t, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX) {
    auto* a = new OrbitCamera();
    a->initWithDuration(t, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
    a->autorelease();
    return a;
}

bool OrbitCamera::initWithDuration(float t, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                   float angleX, float deltaAngleX) {
    ActionInterval::initWithDuration(t);
    _radius = radius;
    _deltaRadius = deltaRadius;
    _angleZ = angleZ;
    _deltaAngleZ = deltaAngleZ;
    _angleX = angleX;
    _deltaAngleX = deltaAngleX;
    _currentRadius = radius;
    _currentAngleZ = angleZ;
    _currentAngleX = angleX;
    return true;
}

OrbitCamera* OrbitCamera::clone() const {
    return create(_duration, _radius, _deltaRadius, _angleZ, _deltaAngleZ, _angleX, _deltaAngleX);
}

OrbitCamera* OrbitCamera::reverse() const {
    return create(_duration, _radius + _deltaRadius, -_deltaRadius, _angleZ + _deltaAngleZ, -_deltaAngleZ,
                  _angleX + _deltaAngleX, -_deltaAngleX);
}

void OrbitCamera::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    update(0.f);
}

void OrbitCamera::update(float t) {
    _currentRadius = _radius + _deltaRadius * t;
    _currentAngleZ = _angleZ + _deltaAngleZ * t;
    _currentAngleX = _angleX + _deltaAngleX * t;
}

void OrbitCamera::getEye(float* x, float* y, float* z) const {
    float za = _currentAngleZ * kDegToRad, xa = _currentAngleX * kDegToRad;
    if (x) *x = std::sin(za) * std::cos(xa) * _currentRadius;
    if (y) *y = std::sin(za) * std::sin(xa) * _currentRadius;
    if (z) *z = std::cos(za) * _currentRadius;
}

} // namespace engine
