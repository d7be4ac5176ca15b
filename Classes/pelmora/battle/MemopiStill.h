#pragma once
// A memory piece's picture viewed full screen: it flies from its place on the screen to
// the window's centre, turned to portrait and scaled to fit, over a black background;
// one finger pans, two zoom, a short tap flies it back.
#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
class Event;
} // namespace engine

namespace testsupport {
struct TestAccess;
}

class MemopiStill : public engine::Node {
public:
    enum State { kEmpty = 0, kNormal = 1, kFullScreen = 2, kToNormal = 3, kToFullScreen = 4 };
    // 2-D transforms stand in for the 4x4 ones: the viewer only moves, turns and scales in the plane.
    using Transform = engine::AffineTransform;

    static MemopiStill* create();
    ~MemopiStill() override;
    const char* getTypeName() const override { return "MemopiStill"; }
    bool init() override;

    void setState(State state);
    State getState() const { return _state; }
    bool setSprite(const engine::Sprite* picture);
    void transitionToFullScreen(const std::function<void()>& done);
    void transitionToNormal(const std::function<void()>& done);
    void transitionToFullScreen(const engine::Vec2& position, float rotation, const engine::Vec2& scale,
                                const std::function<void()>& done);
    void transitionToNormal(const engine::Vec2& position, float rotation, const engine::Vec2& scale,
                            const std::function<void()>& done);
    void updateControlTransform();

    static void createFullScreenBg(engine::Node* holder);
    static Transform createMat4(const engine::Vec2& position, float rotation, const engine::Vec2& scale);
    static void decomposeMat4(const Transform& m, engine::Vec2& position, float& rotation,
                              engine::Vec2& scale);
    static void transformNode(const Transform& m, engine::Node* node);
    void setSpriteTransform(const engine::Sprite* picture);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    std::function<void()> callbackOnTap;
    std::function<void(State, State)> callbackOnStateChanged;

private:
    friend struct testsupport::TestAccess;

    void runTransition(const engine::Vec2& position, float rotation, const engine::Vec2& scale, bool toFull,
                       const std::function<void()>& done);

    State _state = kEmpty;
    bool _fitInside = true;
    engine::Sprite* _picture = nullptr;     // child of the control node
    engine::Node* _placementNode = nullptr; // child
    engine::Node* _controlNode = nullptr;   // child of the placement node
    Transform _fullScreenTransform;
    engine::Node* _bgHolder = nullptr; // child
    engine::Vec2 _panOffset;
    float _panFactor = 1.0f;
    engine::Size _displayedSize;
    float _zoom = 1.0f;
    float _zoomRate = 0.005f;
    float _minZoom = 1.0f;
    float _maxZoom = 2.0f;
    std::vector<engine::Touch*> _touches; // not owned: the dispatcher's, while down
    engine::Vec2 _lastLocation;
    double _touchStart = 0;
    float _pinchDistance = 0;
    bool _moved = false;
    bool _dragging = false;
    engine::EventListenerTouchOneByOne* _listener = nullptr; // owned by the dispatcher
};
