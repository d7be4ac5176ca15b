/*
 * Works out two scales and a centred viewport that fit a design area into the frame. Setting the
 * design size, or the frame size once a policy is chosen, recomputes them and tells the Director.
 */
#include "engine/scene/GLView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"

namespace engine {

// The view is autoreleased, so it must be retained, as setOpenGLView() does, to outlive the pool's
// next clearing.
GLView* GLView::create(const std::string& viewName) {
    auto* view = new GLView();
    view->_viewName = viewName;
    view->autorelease();
    return view;
}

// Only the size of the rect is used; its origin is ignored.
GLView* GLView::createWithRect(const std::string& viewName, const Rect& rect) {
    GLView* view = create(viewName);
    view->setFrameSize(rect.size.width, rect.size.height);
    return view;
}

void GLView::setFrameSize(float width, float height) {
    _frameSize = Size(width, height);
    if (_resolutionPolicy != ResolutionPolicy::UNKNOWN) updateDesignResolutionSize();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0.f || height <= 0.f) return;
    _designResolutionSize = Size(width, height);
    _resolutionPolicy = policy;
    updateDesignResolutionSize();
}

void GLView::updateDesignResolutionSize() {
    if (_frameSize.width <= 0.f || _frameSize.height <= 0.f || _designResolutionSize.width <= 0.f ||
        _designResolutionSize.height <= 0.f)
        return;
    _scaleX = _frameSize.width / _designResolutionSize.width;
    _scaleY = _frameSize.height / _designResolutionSize.height;
    switch (_resolutionPolicy) {
    case ResolutionPolicy::NO_BORDER:
        _scaleX = _scaleY = std::max(_scaleX, _scaleY);
        break;
    case ResolutionPolicy::SHOW_ALL:
        _scaleX = _scaleY = std::min(_scaleX, _scaleY);
        break;
    case ResolutionPolicy::FIXED_HEIGHT:
        _scaleX = _scaleY;
        // Overwrites the requested width: 640 / 2.4 rounds up to 267.
        _designResolutionSize.width = std::ceil(_frameSize.width / _scaleX);
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        _scaleY = _scaleX;
        _designResolutionSize.height = std::ceil(_frameSize.height / _scaleY);
        break;
    default:
        break;
    }
    float vw = _designResolutionSize.width * _scaleX;
    float vh = _designResolutionSize.height * _scaleY;
    // Centred, so the origin is negative when the area overflows: at 2.4 the width is 768 and x is
    // -64.
    _viewPortRect = Rect((_frameSize.width - vw) / 2, (_frameSize.height - vh) / 2, vw, vh);
    Director::getInstance()->onDesignResolutionChanged();
}

Size GLView::getVisibleSize() const {
    if (_resolutionPolicy == ResolutionPolicy::NO_BORDER)
        return Size(_frameSize.width / _scaleX, _frameSize.height / _scaleY);
    return _designResolutionSize;
}

Vec2 GLView::getVisibleOrigin() const {
    // The cropped part is split evenly: (320 - 640 / 2.4) / 2 hides about 26.7 points on each
    // side.
    if (_resolutionPolicy == ResolutionPolicy::NO_BORDER)
        return Vec2((_designResolutionSize.width - _frameSize.width / _scaleX) / 2,
                    (_designResolutionSize.height - _frameSize.height / _scaleY) / 2);
    return Vec2();
}

} // namespace engine
