/*
 * Shows a copy of an on-screen sprite, grows it to full screen over a black backdrop, and lets
 * touches pan, pinch and close it. _placementNode holds the place of the source sprite, and
 * _controlNode inside it is at identity in the normal state, so the way back is simply an
 * animation to identity. setSprite has to succeed before transitionToFullScreen, which stores the
 * target transform and displayed size that updateControlTransform later combines with pan and
 * zoom. _state gates the transitions and the touches, which work on the picture only in
 * kFullScreen.
 */
#include "Classes/pelmora/battle/MemopiStill.h"

#include <algorithm>
#include <cmath>

#include "Classes/zelklib/utils/TimeUtil.h"
#include "Classes/zelklib/utils/TouchForwarding.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace {
constexpr float kPi = 3.14159265f;

// Matrix product in the usual order: (x * y).apply(p) == x.apply(y.apply(p)).
MemopiStill::Transform mul(const MemopiStill::Transform& x, const MemopiStill::Transform& y) {
    // concat applies its own receiver first, hence the swapped operands.
    return y.concat(x);
}
} // namespace

MemopiStill* MemopiStill::create() {
    auto* still = new MemopiStill();
    if (!still->init()) {
        delete still;
        return nullptr;
    }
    still->autorelease();
    return still;
}

MemopiStill::~MemopiStill() {
    // The listener was made for this node, so it must not outlive it in the dispatcher.
    if (_listener) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
}

bool MemopiStill::init() {
    if (!engine::Node::init()) return false;
    // Added before the placement node so that the black is drawn behind the picture.
    _bgHolder = engine::Node::create();
    addChild(_bgHolder);
    _placementNode = engine::Node::create();
    addChild(_placementNode);
    _controlNode = engine::Node::create();
    _placementNode->addChild(_controlNode);
    _listener = touchforwarding::listen(this, true);
    createFullScreenBg(_bgHolder);
    return true;
}

void MemopiStill::setState(State state) {
    const State old = _state;
    // Stored before the callback, which therefore already sees the new state.
    _state = state;
    if (callbackOnStateChanged) callbackOnStateChanged(state, old);
}

MemopiStill::Transform MemopiStill::createMat4(const engine::Vec2& p, float r, const engine::Vec2& s) {
    // Node rotation is in degrees clockwise, the matrix angle in radians counterclockwise. A
    // rotation of 90 gives a = 0 and b = -1, so (1, 0) turns to (0, -1), pointing down.
    const float t = -r * kPi / 180.0f;
    Transform m;
    m.a = std::cos(t) * s.x;
    m.b = std::sin(t) * s.x;
    m.c = -std::sin(t) * s.y;
    m.d = std::cos(t) * s.y;
    m.tx = p.x;
    m.ty = p.y;
    return m;
}

void MemopiStill::decomposeMat4(const Transform& m, engine::Vec2& p, float& r, engine::Vec2& s) {
    const float sx = std::sqrt(m.a * m.a + m.b * m.b);
    float sy = std::sqrt(m.c * m.c + m.d * m.d);
    // A flattened transform has no usable rotation; identity is returned instead, which also keeps
    // the scale nonzero for the divisions in updateControlTransform.
    if (sx == 0 || sy == 0) {
        p = engine::Vec2::ZERO;
        r = 0;
        s = engine::Vec2(1, 1);
        return;
    }
    // A mirrored transform has a negative determinant, and the flip is put on y whichever axis it
    // came from: scale (-1, 1) comes back as (1, -1) with a half turn, which looks the same.
    if (m.a * m.d - m.b * m.c < 0) sy = -sy;
    p = engine::Vec2(m.tx, m.ty);
    r = -std::atan2(m.b, m.a) * 57.29578f;
    s = engine::Vec2(sx, sy);
}

void MemopiStill::transformNode(const Transform& m, engine::Node* node) {
    if (!node) return;
    engine::Vec2 p, s;
    float r = 0;
    decomposeMat4(m, p, r, s);
    node->setPosition(p);
    node->setRotation(r);
    node->setScaleX(s.x);
    node->setScaleY(s.y);
}

void MemopiStill::createFullScreenBg(engine::Node* holder) {
    if (!holder) return;
    // The fades run on the holder; without cascading, the black layer would not follow its
    // opacity.
    holder->setCascadeOpacityEnabled(true);
    holder->setOpacity(0);
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    auto* black = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), size.width, size.height);
    if (!black) return;
    transformNode(holder->getWorldToNodeTransform(), black);
    holder->addChild(black);
}

void MemopiStill::setSpriteTransform(const engine::Sprite* picture) {
    const engine::Size size = picture->getContentSize();
    Transform m = createMat4(picture->getPosition(), picture->getRotation(),
                             engine::Vec2(picture->getScaleX(), picture->getScaleY()));
    Transform centre;
    // The copy sits with its centre on the control node's origin, so the offset from the source's
    // anchor to its centre is added: anchor (0, 0) and size 200x100 give (100, 50), before the
    // source's own scale and rotation.
    centre.tx = (0.5f - picture->getAnchorPoint().x) * size.width;
    centre.ty = (0.5f - picture->getAnchorPoint().y) * size.height;
    m = mul(m, centre);
    const Transform world = mul(picture->getParent()->getNodeToWorldTransform(), m);
    transformNode(mul(getWorldToNodeTransform(), world), _placementNode);
}

bool MemopiStill::setSprite(const engine::Sprite* picture) {
    if (!_controlNode) return false;
    if (_picture) {
        _picture->removeFromParentAndCleanup(true);
        _picture = nullptr;
        setState(kEmpty);
    }
    // A transition still running would go on moving the node after the reset, and its closing
    // callback would set a state for a picture already replaced.
    _controlNode->stopAllActions();
    _controlNode->setPosition(engine::Vec2::ZERO);
    _controlNode->setRotation(0);
    _controlNode->setScale(1);
    // Null just clears the still and counts as success. A picture without parent or texture fails
    // below, after the old one has been removed.
    if (!picture) return true;
    if (!picture->getParent() || !picture->getTexture()) return false;
    _picture = engine::Sprite::createWithTexture(picture->getTexture());
    if (!_picture) return false;
    _controlNode->addChild(_picture);
    setSpriteTransform(picture);
    setState(kNormal);
    return true;
}

void MemopiStill::transitionToFullScreen(const std::function<void()>& done) {
    if (_state != kNormal || !_picture) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The control node lives in the placement node's space, so the window centre is brought
    // through that node's inverse, which also cancels its rotation and scale.
    Transform s = mul(_placementNode->getWorldToNodeTransform(),
                      createMat4(engine::Vec2(win.width / 2, win.height / 2), 0, engine::Vec2(1, 1)));
    const engine::Size size = _picture->getContentSize();
    const float shortSide = std::min(size.width, size.height);
    const float longSide = std::max(size.width, size.height);
    const bool tall = shortSide / longSide <= win.width / win.height;
    // The long side is to stand upright. In a 640x1136 window a 1000x500 picture is tall (0.5
    // against 0.56): fitting inside scales by 1136 / 1000 to 568x1136, otherwise 640 / 500 covers
    // the window with 640x1280.
    const float k = (tall == _fitInside) ? win.height / longSide : win.width / shortSide;
    s = mul(s, createMat4(engine::Vec2::ZERO, 0, engine::Vec2(k, k)));
    _displayedSize = engine::Size(shortSide * k, longSide * k);
    // A landscape picture gets a quarter turn, matching _displayedSize, which has the short side
    // as its width.
    if (size.width > size.height) s = mul(s, createMat4(engine::Vec2::ZERO, 90, engine::Vec2(1, 1)));
    engine::Vec2 p, sc;
    float r = 0;
    decomposeMat4(s, p, r, sc);
    _fullScreenTransform = s;
    _panOffset = engine::Vec2::ZERO;
    _zoom = std::clamp(1.0f, _minZoom, _maxZoom);
    // Set before the animation starts, so touches during it are held off.
    setState(kToFullScreen);
    transitionToFullScreen(p, r, sc, done);
}

void MemopiStill::transitionToNormal(const std::function<void()>& done) {
    if (_state != kFullScreen) return;
    setState(kToNormal);
    transitionToNormal(engine::Vec2::ZERO, 0, engine::Vec2(1, 1), done);
}

void MemopiStill::runTransition(const engine::Vec2& position, float rotation, const engine::Vec2& scale,
                                bool toFull, const std::function<void()>& done) {
    _controlNode->runAction(
        engine::Sequence::create(engine::Spawn::create(engine::MoveTo::create(0.3f, position),
                                                       engine::RotateTo::create(0.3f, rotation),
                                                       engine::ScaleTo::create(0.3f, scale.x, scale.y)),
                                 engine::CallFunc::create([this, toFull, done] {
                                     // The final state is set before done runs, so done may start
                                     // the opposite transition.
                                     setState(toFull ? kFullScreen : kNormal);
                                     if (done) done();
                                 })));
    _bgHolder->runAction(toFull ? static_cast<engine::FiniteTimeAction*>(engine::FadeIn::create(0.3f))
                                : engine::FadeOut::create(0.3f));
}

void MemopiStill::transitionToFullScreen(const engine::Vec2& position, float rotation,
                                         const engine::Vec2& scale, const std::function<void()>& done) {
    runTransition(position, rotation, scale, true, done);
}

void MemopiStill::transitionToNormal(const engine::Vec2& position, float rotation, const engine::Vec2& scale,
                                     const std::function<void()>& done) {
    runTransition(position, rotation, scale, false, done);
}

void MemopiStill::updateControlTransform() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The pan may go as far as the picture overhangs the window on each side: 640x1280 at zoom 2
    // in a 640x1136 window allows 320 and 712. A side shorter than the window gives 0 and stays
    // centred.
    const float mx = std::max(0.0f, (_displayedSize.width * _zoom - win.width) * 0.5f);
    const float my = std::max(0.0f, (_displayedSize.height * _zoom - win.height) * 0.5f);
    _panOffset.x = std::clamp(_panOffset.x, -mx, mx);
    _panOffset.y = std::clamp(_panOffset.y, -my, my);
    engine::Vec2 p, s;
    float r = 0;
    decomposeMat4(_placementNode->getNodeToWorldTransform(), p, r, s);
    // The pan is in screen directions, the control node's position in placement space, so
    // placement rotation and scale are undone. With the placement turned 90 degrees, a pan of (10,
    // 0) becomes (0, 10).
    const float t = r * kPi / 180.0f;
    engine::Vec2 pan(_panOffset.x * std::cos(t) - _panOffset.y * std::sin(t),
                     _panOffset.x * std::sin(t) + _panOffset.y * std::cos(t));
    pan.x /= s.x;
    pan.y /= s.y;
    engine::Vec2 p2, s2;
    float r2 = 0;
    decomposeMat4(_fullScreenTransform, p2, r2, s2);
    _controlNode->setPosition(p2 + pan);
    _controlNode->setScale(s2.x * _zoom);
}

bool MemopiStill::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (_state == kToNormal || _state == kToFullScreen) {
        // The touch is claimed but not recorded, so its later move and end find nothing to act on.
        _touches.clear();
        return true;
    }
    if (_state != kFullScreen) {
        _touches.clear();
        return false;
    }
    // Once a drag has moved, further fingers are refused, so it cannot turn into a pinch. A third
    // finger is recorded, but with three down neither panning nor zooming runs.
    if (_touches.size() >= 3 || _moved) return false;
    if (std::find(_touches.begin(), _touches.end(), touch) == _touches.end()) _touches.push_back(touch);
    if (_touches.size() == 1) {
        _moved = false;
        _dragging = true;
        _pinchDistance = 0;
        _lastLocation = touch->getLocation();
        _touchStart = TimeUtil::getTime();
    } else if (_touches.size() == 2) {
        _pinchDistance = _touches[0]->getLocation().distance(_touches[1]->getLocation());
        _dragging = false;
    }
    return true;
}

void MemopiStill::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (std::find(_touches.begin(), _touches.end(), touch) == _touches.end()) return;
    if (_touches.size() == 1 && _dragging) {
        const engine::Vec2 delta = touch->getLocation() - _lastLocation;
        _lastLocation = touch->getLocation();
        // Measured per move event, since _lastLocation follows the finger. A slow drag may never
        // set _moved; the time limit in onTouchEnded then tells it from a tap.
        if (std::abs(delta.x) > 10 || std::abs(delta.y) > 10) _moved = true;
        _panOffset += delta * _panFactor;
        updateControlTransform();
    } else if (_touches.size() == 2 && !_dragging) {
        const float d = _touches[0]->getLocation().distance(_touches[1]->getLocation());
        // The change scales with the current zoom, so the same finger travel counts twice as much
        // at zoom 2 as at 1. Updating _pinchDistance afterwards makes each event add only its own
        // travel.
        _zoom = std::clamp(_zoom + (d - _pinchDistance) * _zoom * _zoomRate, _minZoom, _maxZoom);
        _pinchDistance = d;
        updateControlTransform();
    }
}

void MemopiStill::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // Takes in the last location first, so a final jump can still set _moved before the tap test.
    onTouchMoved(touch, event);
    if (_touches.size() == 1 && _dragging && !_moved && TimeUtil::getTime() - _touchStart < 0.3) {
        if (callbackOnTap)
            callbackOnTap();
        else
            transitionToNormal(std::function<void()>());
    }
    // Lifting one finger ends the gesture for all; those still down are ignored from here on.
    _touches.clear();
    _moved = false;
    _dragging = false;
}

void MemopiStill::onTouchCancelled(engine::Touch*, engine::Event*) {
    // Same reset as at a normal end, but without a last move or a tap.
    _touches.clear();
    _moved = false;
    _dragging = false;
}
