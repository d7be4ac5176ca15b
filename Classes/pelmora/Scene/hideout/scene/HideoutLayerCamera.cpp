// The room's camera: the scroll view, moves and zooms to a target, the prince-following
// step while he is held, the first focus and the touch cover.
#include <algorithm>

#include "Classes/pelmora/Scene/hideout/scene/HideoutContent.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutLayer.h"
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/hideout/HideoutTutorialWork.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/PinchScrollView.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterController.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterView.h"
#include "Classes/pelmora/parts/hideout/HideoutImageFurnitureViewController.h"
#include "Classes/pelmora/parts/hideout/HideoutSpineFurnitureController.h"
#include "Classes/pelmora/parts/hideout/HideoutSpineFurnitureView.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"

namespace {

// Key for the one-shot that aims the camera at the prince in setupFirstFocus.
constexpr const char* kStartFocusKey = "START_FOCUS";
// Zoom that setupScrollView starts with; it must lie between kMinZoom (0.45) and kMaxZoom (2.4).
constexpr float kStartZoom = 0.7f;

} // namespace

namespace {
HideoutLayerScrollViewDelegate& sharedScrollViewDelegate() {
    // A function-local static outlives every room, so the address handed to setDelegate stays
    // valid. It can be shared because the delegate holds no state of its own.
    static HideoutLayerScrollViewDelegate delegate;
    return delegate;
}
constexpr const char* kTouchParticle = "pelmora/images/effects/particles/particle_deleff_coin.plist";
} // namespace

void HideoutLayerScrollViewDelegate::scrollViewWillZoom(engine::ScrollView* view) {
    if (view) view->forceStopScrolling(true);
}

void HideoutLayer::setupScrollView() {
    // A repeated call replaces the old view. The pointer is cleared at once, so if the area or the
    // new view is not there, the camera methods find null and do nothing.
    if (_scrollView) {
        _scrollView->removeFromParent();
        _scrollView = nullptr;
    }
    engine::Node* area = getObject("_scrollArea");
    if (!area) return;
    _scrollView = PinchScrollView::create(area->getContentSize(), nullptr);
    if (!_scrollView) return;
    area->addChild(_scrollView);
    _scrollView->setPosition(0, 0);
    _scrollView->setContentOffset(engine::Vec2(0, 0), false);
    _scrollView->setDirection(engine::ScrollView::Direction::BOTH);
    _scrollView->setOverEdgeDragFactor(0.01f);
    if (_content) {
        _scrollView->setContainer(_content);
        // The margin uses the scale the content has at this point, before the start zoom is set
        // below.
        _scrollView->setOverscrollMargin(50.0f * _content->getScale());
    }
    // Both limits go in before the first zoom is set, so that zoom is never applied without them.
    _scrollView->maxScale(kMaxZoom);
    _scrollView->minScale(kMinZoom);
    _scrollView->setZoomScale(kStartZoom);
    _scrollView->setDelegate(&sharedScrollViewDelegate());
    _scrollView->setClippingToBounds(false);
}

// Works on each axis alone. With a view 640 wide, content 2000 wide, scale 0.5, point 800 and
// anchor 0.5, the point scales to 400, f is 400 - 320 = 80 and the offset is -80, which puts the
// point at 320, mid-view. A point at 100 gives f = -270, clamped to 0, so the room's edge stays at
// the view's edge.
engine::Vec2 HideoutLayer::targetOffset(const engine::Vec2& point, const engine::Vec2& anchor, float scale,
                                        const engine::Size& viewSize, const engine::Size& contentSize) {
    auto axis = [](float p, float anchorShare, float view, float content) {
        const float f = p - view * anchorShare;
        const float d = content - view;
        // The scaled content is smaller than the view: the offset is the whole gap, so the content
        // ends at the view's far edge. Content 500 in a view of 640 gives 140.
        if (d < 0) return -d;
        return -std::clamp(f, 0.0f, d);
    };
    const engine::Vec2 scaled = point * scale;
    return engine::Vec2(axis(scaled.x, anchor.x, viewSize.width, contentSize.width * scale),
                        axis(scaled.y, anchor.y, viewSize.height, contentSize.height * scale));
}

// The axes differ when smallest is above largest: x ends at largest, y at smallest. With smallest
// (140, 140), largest (0, 0) and position (50, 50) the result is (0, 140).
engine::Vec2 HideoutLayer::clampOffset(const engine::Vec2& position, const engine::Vec2& smallest,
                                       const engine::Vec2& largest) {
    engine::Vec2 out;
    out.x = std::min(largest.x, std::max(position.x, smallest.x));
    if (position.y < smallest.y)
        out.y = smallest.y;
    else if (position.y > largest.y)
        out.y = largest.y >= smallest.y ? largest.y : smallest.y;
    else
        out.y = position.y;
    return out;
}

// Gives the scroll view's own limits the last word after the container was moved directly through
// its position and scale.
void HideoutLayer::clampContainer() {
    if (!_scrollView || !_scrollView->getContainer()) return;
    const engine::Vec2 position = _scrollView->getContainer()->getPosition();
    const engine::Vec2 clamped =
        clampOffset(position, _scrollView->minContainerOffset(), _scrollView->maxContainerOffset());
    if (clamped != position) _scrollView->setContentOffset(clamped, false);
}

void HideoutLayer::scrollToTargetAndScaleObject(engine::Node* node, float duration,
                                                const engine::Vec2& anchor, float scale,
                                                std::function<void()> done) {
    // On this early return done is not called and the control lock is not touched, so a caller
    // must not count on done when the scroll view or the content may be absent.
    if (!node || !_scrollView || !_content) return;
    // A glide still running would go on moving the container against the new position.
    _scrollView->forceStopScrolling(true);
    engine::Vec2 point = node->getPosition();
    // A direct child's position is already in content coordinates. For a deeper node, its anchor
    // point goes through world space into the content's space, which also takes out the current
    // zoom, as targetOffset expects a point at scale 1.
    if (node->getParent() != _content) {
        const engine::Vec2 world =
            node->convertToWorldSpace(engine::Vec2(node->getAnchorPoint().x * node->getContentSize().width,
                                                   node->getAnchorPoint().y * node->getContentSize().height));
        point = _content->convertToNodeSpace(world);
    }
    const engine::Vec2 offset =
        targetOffset(point, anchor, scale, _scrollView->getViewSize(), _content->getContentSize());
    // An instant move runs done before returning and never locks control. The clamp comes after
    // the scale, so the limits are read with the new zoom in place.
    if (duration <= 0) {
        _content->setPosition(offset);
        _content->setScale(scale);
        clampContainer();
        if (done) done();
        return;
    }
    // Input is locked for the length of the move. Unlocking comes before done, so a done that
    // locks again keeps its lock; eventHandlerFallOutsideMotionStart relies on this order.
    lockControl(true);
    auto* move = engine::EaseOut::create(engine::MoveTo::create(duration, offset), 1.0f);
    auto* zoom = engine::ScaleTo::create(duration, scale);
    _content->runAction(engine::Sequence::create(
        engine::Spawn::create(move, zoom, nullptr), engine::CallFunc::create([this] { clampContainer(); }),
        engine::CallFunc::create([this] { unlockControl(); }), engine::CallFunc::create([done] {
            if (done) done();
        }),
        nullptr));
}

void HideoutLayer::scrollToTargetObject(engine::Node* node, float duration, const engine::Vec2& anchor,
                                        std::function<void()> done) {
    if (!_scrollView) return;
    scrollToTargetAndScaleObject(node, duration, anchor, _scrollView->getZoomScale(), std::move(done));
}

// Lowers the anchor by half the prince's height on screen, so that his middle rather than his
// origin comes to the view's centre. Height 300 at zoom 0.7 in a view 1000 high gives 0.5 - 105 /
// 1000 = 0.395.
engine::Vec2 HideoutLayer::princeFocusAnchor(float zoom) const {
    auto* view = _characterController ? _characterController->getView() : nullptr;
    if (!view || !_scrollView) return engine::Vec2(0.5f, 0.5f);
    const float height = _scrollView->getViewSize().height;
    return engine::Vec2(0.5f, 0.5f - view->getCharacterRect().size.height * zoom * 0.5f / height);
}

// Follows the prince only while he is held. The camera rests as long as he is within the middle
// 80% of the width and 64% of the height.
void HideoutLayer::focusCharacter() {
    if (!_characterController || !_scrollView) return;
    if (_characterController->getModel()->getState() != HideoutCharacterState::GRAB) return;
    HideoutCharacterView* view = _characterController->getView();
    if (!view) return;
    const engine::Vec2 q = _scrollView->convertToNodeSpace(view->convertToWorldSpace(engine::Vec2::ZERO));
    const engine::Size v = _scrollView->getViewSize();
    const engine::Rect middle(0.1f * v.width, 0.18f * v.height, 0.8f * v.width, 0.64f * v.height);
    if (middle.containsPoint(q)) return;
    // Outside that area the anchor is its nearest edge, so the camera moves no further than
    // needed: at 95% of the width he is brought back to 90%.
    const engine::Vec2 anchor(std::clamp(q.x / v.width, 0.1f, 0.9f),
                              std::clamp(q.y / v.height, 0.18f, 0.82f));
    // The duration must stay 0: a timed move would lock control while the player is still holding
    // him.
    scrollToTargetObject(view, 0, anchor, nullptr);
}

// Picks the first case that applies: tutorial 151, then the bed while he sleeps, then the whole
// room if there is no character controller, and otherwise the prince.
void HideoutLayer::setupFirstFocus() {
    if (HideoutTutorialWork::getTutorialIdAtFirstTransition() == 151) {
        setupTutorialStartFocus();
        return;
    }
    if (HideoutWork::isSleeping()) {
        if (_content && _content->getBed())
            scrollToTargetAndScaleObject(_content->getBed()->getView(), 0,
                                         palette::HideoutLayer::FOCUS_POINTS[0], 0.8f, nullptr);
        return;
    }
    if (!_characterController) {
        if (!_scrollView || !_content) return;
        _scrollView->setZoomScale(kMinZoom);
        // An empty node in the middle of the content serves as the target, since the scroll
        // methods take a node and not a point.
        auto* centre = engine::Node::create();
        centre->setPosition(_content->getContentSize().width * 0.5f,
                            _content->getContentSize().height * 0.5f);
        _content->addChild(centre);
        scrollToTargetAndScaleObject(centre, 0, engine::Vec2(0.5f, 0.5f), kMinZoom, nullptr);
        return;
    }
    // The move runs from the scheduler, not inside this call, so the pointers are checked again
    // and the zoom is read at that moment.
    scheduleOnce(
        [this](float) {
            if (!_characterController || !_scrollView) return;
            scrollToTargetObject(_characterController->getView(), 0,
                                 princeFocusAnchor(_scrollView->getZoomScale()), nullptr);
        },
        0.0f, kStartFocusKey);
}

// Shifts the centre by the distance from the fountain's anchor to the middle of its box, measured
// at the current zoom. With anchor y 0, box height 200, zoom 0.7 and view height 1000 this gives
// 0.5 - 0.5 * 140 / 1000 = 0.43.
engine::Vec2 HideoutLayer::fountainAnchor() const {
    HideoutImageFurnitureViewController* fountain = _content ? _content->getDearnessFountain() : nullptr;
    if (!fountain || !_scrollView) return engine::Vec2(0.5f, 0.5f);
    const float zoom = _scrollView->getZoomScale();
    const engine::Size box = fountain->getViewBoundingBox().size * zoom;
    const engine::Vec2 a = fountain->getViewAnchorPoint();
    const engine::Size v = _scrollView->getViewSize();
    return engine::Vec2(0.5f - (0.5f - a.x) * box.width / v.width,
                        0.5f - (0.5f - a.y) * box.height / v.height);
}

void HideoutLayer::setupTutorialStartFocus() {
    if (HideoutTutorialWork::getTutorialIdAtFirstTransition() != 151) return;
    HideoutImageFurnitureViewController* fountain = _content ? _content->getDearnessFountain() : nullptr;
    if (!fountain) return;
    // Duration 0 places the camera at once, without the lock and unlock of a timed move.
    scrollToTargetAndScaleObject(fountain, 0, fountainAnchor(), 1.2f, nullptr);
}

void HideoutLayer::focusDearnessFountain(std::function<void()> done) {
    HideoutImageFurnitureViewController* fountain = _content ? _content->getDearnessFountain() : nullptr;
    // With no fountain to show, done still runs, so the flow waiting on it goes on.
    if (!fountain) {
        if (done) done();
        return;
    }
    scrollToTargetAndScaleObject(fountain, 1.0f, fountainAnchor(), 1.2f, std::move(done));
}

void HideoutLayer::eventHandlerFallOutsideMotionStart() {
    if (!_characterController || !_scrollView) return;
    // The timed move unlocks control when it ends, so the callback locks it again; control stays
    // locked after the camera has arrived, and this method does not release it.
    scrollToTargetObject(_characterController->getView(), 0.4f,
                         princeFocusAnchor(_scrollView->getZoomScale()), [this] { lockControl(true); });
}

void HideoutLayer::clearScrollViewTouches() {
    if (_scrollView) _scrollView->resetTouches();
}

void HideoutLayer::setupTouchCover() {
    engine::Node* cover = getObject("_touchCover");
    if (!cover || !_coverListener) return;
    // The cover only watches touches; swallowing them would keep them from the room and buttons
    // beneath it.
    _coverListener->setSwallowTouches(false);
    _coverListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        return onCoverTouchBegan(t, e);
    };
    _coverListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onCoverTouchMoved(t, e); };
    _coverListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onCoverTouchEnded(t, e); };
    _coverListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
        onCoverTouchCancelled(t, e);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_coverListener.get(), cover);
}

bool HideoutLayer::onCoverTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    // The touch effect also shows while control is locked. It removes itself when finished, else
    // each touch would leave a node behind, and it is drawn one step below the tutorial.
    if (auto* particle = engine::ParticleSystemQuad::create(kTouchParticle)) {
        particle->setAutoRemoveOnFinish(true);
        particle->setPosition(convertToNodeSpace(touch->getLocation()));
        addChild(particle, kTutorialZOrder - 1);
    }
    // The hide timer stops first, so the buttons cannot fade while the finger is down. While
    // control is locked, a touch leaves them as they are.
    if (_isControlEnabled) {
        unscheduleUIInvisible();
        runAction(engine::CallFunc::create([this] { setUIVisible(true); }));
    }
    // Only a claimed touch gets its ended or cancelled call, and those restart the hide timer.
    return true;
}

void HideoutLayer::onCoverTouchMoved(engine::Touch*, engine::Event*) {}

void HideoutLayer::onCoverTouchEnded(engine::Touch*, engine::Event*) {
    if (_isControlEnabled) scheduleUIInvisible();
}

void HideoutLayer::onCoverTouchCancelled(engine::Touch*, engine::Event*) {
    // A cancelled touch gets no ended call, so without this the buttons would stay visible.
    if (_isControlEnabled) scheduleUIInvisible();
}
