#pragma once
// The drawing surface: its size in pixels and how the design area is fitted into it.
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {

enum class ResolutionPolicy {
    EXACT_FIT = 0, // stretched to the frame
    NO_BORDER = 1, // fills the frame, the design area may be cropped
    SHOW_ALL = 2,  // whole design area visible, borders left
    FIXED_HEIGHT = 3,
    FIXED_WIDTH = 4,
    UNKNOWN = 5,
};

class GLView : public Ref {
public:
    static GLView* create(const std::string& viewName);
    static GLView* createWithRect(const std::string& viewName, const Rect& rect);

    const std::string& getViewName() const { return _viewName; }
    const Size& getFrameSize() const { return _frameSize; }
    // Keeps the design size and policy; the viewport is recomputed.
    virtual void setFrameSize(float width, float height);
    virtual void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return _designResolutionSize; }
    ResolutionPolicy getResolutionPolicy() const { return _resolutionPolicy; }
    // Where the design area lands in the frame, in pixels.
    const Rect& getViewPortRect() const { return _viewPortRect; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    virtual bool isOpenGLReady() const { return true; }
    virtual void end() {}
    virtual void swapBuffers() {}

protected:
    GLView() = default;
    void updateDesignResolutionSize();

    std::string _viewName;
    Size _frameSize{320.f * 2, 480.f * 2};
    Size _designResolutionSize;
    Rect _viewPortRect;
    ResolutionPolicy _resolutionPolicy = ResolutionPolicy::UNKNOWN;
    float _scaleX = 1.f, _scaleY = 1.f;
};

} // namespace engine
