#pragma once
// A view onto a larger container that the player drags, flicks and pinches. The
// container's position is the content offset: (0, 0) puts its bottom-left corner at
// the view's bottom-left corner.
//
// Motion is stepped once per frame, so it is the same at every run:
// - while dragging, each move shifts the container by the finger's travel (past the
//   bounds by that travel times the over-edge drag factor);
// - on release after a drag the last move's distance keeps going: every frame the
//   container moves by it and it is multiplied by DECELERATION_RATE, until both axes
//   fall to DECELERATION_STOP or the container runs past the bounce margin; then
//   the container springs back inside its bounds over BOUNCE_DURATION;
// - animated offsets and zooms move linearly over their duration.
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class EventListenerTouchOneByOne;
class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) {}
    // Before a two-finger zoom starts changing the zoom scale.
    virtual void scrollViewWillZoom(ScrollView* view) {}
    virtual void scrollViewDidZoom(ScrollView* view) {}
};

class ScrollView : public Layer {
public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };

    static constexpr float BOUNCE_DURATION = 0.15f;
    static constexpr float DECELERATION_RATE = 0.95f;
    static constexpr float DECELERATION_STOP = 1.0f;
    // A touch must travel this far along the scroll direction before it drags.
    static constexpr float MOVE_THRESHOLD = 7.0f;
    // Share of the view size that inertia may run past the bounds before it stops.
    static constexpr float BOUNCE_MARGIN = 0.2f;

    ScrollView();
    ~ScrollView() override;

    static ScrollView* create();
    // A null container gets an empty layer.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    // --- offset ---
    // Without bounce the offset is kept within the min/max container offsets.
    void setContentOffset(const Vec2& offset, bool animated = false);
    Vec2 getContentOffset() const;
    // Moves linearly there over dt seconds (0: at once).
    void setContentOffsetInDuration(const Vec2& offset, float dt);
    // The smallest and largest container position that keeps the view covered
    // (y runs from view height - content height to 0 for an anchor of (0, 0)).
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    // Brings the container back inside the bounds (after a drag, a zoom, a resize).
    void relocateContainer(bool animated);

    // --- zoom ---
    // Keeps the view's centre (or the pinch centre) fixed; clamped to min/max scale.
    void setZoomScale(float scale);
    void setZoomScale(float scale, bool animated);
    float getZoomScale() const;
    void setZoomScaleInDuration(float scale, float dt);
    void setMinScale(float scale) { _minScale = scale; }
    void setMaxScale(float scale) { _maxScale = scale; }
    float getMinScale() const { return _minScale; }
    float getMaxScale() const { return _maxScale; }

    // --- stopping ---
    // Ends inertia and any animated offset or zoom at once, then brings the
    // container back inside its bounds (animated or not).
    void forceStopScrolling(bool animated = true);
    // Forgets the fingers it tracks: the drag or pinch in progress ends and the same
    // fingers no longer move the view.
    void resetTouches();

    // --- settings ---
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return _viewSize; }
    Node* getContainer() const { return _container; }
    // Replaces the container (the old one is removed); null is refused.
    // Retains the new container and releases the old one.
    void setContainer(Node* container);
    Direction getDirection() const { return _direction; }
    virtual void setDirection(Direction direction) { _direction = direction; }
    bool isBounceable() const { return _bounceable; }
    void setBounceable(bool bounceable) { _bounceable = bounceable; }
    bool isClippingToBounds() const { return _clippingToBounds; }
    void setClippingToBounds(bool clipping) { _clippingToBounds = clipping; }
    // Share of the finger's travel applied while the container lies past its bounds (1: all).
    void setOverEdgeDragFactor(float factor) { _overEdgeDragFactor = factor; }
    float getOverEdgeDragFactor() const { return _overEdgeDragFactor; }
    // How far (in unzoomed points, times the zoom scale) a drag may take the container
    // past its bounds; negative: no limit.
    void setOverscrollMargin(float margin) { _overscrollMargin = margin; }
    float getOverscrollMargin() const { return _overscrollMargin; }
    // While set, finger moves do not scroll; taps and programmatic offsets still work.
    void setScrollLock(bool lock) { _scrollLock = lock; }
    bool isScrollLock() const { return _scrollLock; }
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchListener != nullptr; }

    ScrollViewDelegate* getDelegate() const { return _delegate; }
    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }

    // --- state ---
    bool isDragging() const { return _dragging; }
    bool isTouchMoved() const { return _touchMoved; }
    bool isDecelerating() const { return _decelerating; }
    bool isAnimating() const { return _animatingOffset || _animatingZoom; }
    // Whether the node's bounding box meets the visible part of the container.
    bool isNodeVisible(Node* node) const;
    // The view rectangle in world coordinates; touches outside it are not claimed.
    Rect getViewRect() const;

    // The container's content size (the scrolled area); the node's own content size is the view size.
    const Size& getContentSize() const override;
    void setContentSize(const Size& size) override;

    // Touch entry points: the view's own listener calls them, and so may other
    // nodes that forward their touches.
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    using Node::addChild;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void onEnter() override;
    void onExit() override;
    // Also ends the motion whose schedule cleanup drops.
    void cleanup() override;

    const char* getTypeName() const override { return "ScrollView"; }

protected:
    bool getPaintClip(Rect* nodeRect) const override {
        if (!_clippingToBounds) return false;
        *nodeRect = Rect(Vec2::ZERO, _viewSize);
        return true;
    }

public:
    void dumpProperties(DumpWriter& out) const override;

protected:
    // The delegate's did-scroll notice (the table view adds its visible-range update).
    virtual void notifyDidScroll();
    void setContainerPosition(const Vec2& position);
    bool hasVisibleParents() const;
    Vec2 clampToBounds(const Vec2& offset) const;
    void startDeceleration();
    void stopDeceleration();
    void stopAnimatedOffset();
    void stopAnimatedZoom();
    void step(float dt);
    void updateStepSchedule();
    void zoomAround(float scale, const Vec2& worldCenter);

    Node* _container = nullptr; // a child; retained while set
    Size _viewSize;
    Direction _direction = Direction::BOTH;
    ScrollViewDelegate* _delegate = nullptr;
    RefPtr<EventListenerTouchOneByOne> _touchListener;
    bool _bounceable = true;
    bool _clippingToBounds = true;
    bool _scrollLock = false;
    float _overEdgeDragFactor = 1.f;
    float _overscrollMargin = -1.f;
    float _minScale = 1.f, _maxScale = 1.f;

    std::vector<Touch*> _touches; // fingers being tracked, in order of arrival
    Vec2 _touchPoint;             // last finger point (or pinch centre) in this node's space
    Vec2 _scrollDistance;         // last move, the inertia's speed per frame
    float _touchLength = 0.f;     // finger distance at the pinch start
    float _pinchStartZoom = 1.f;
    bool _dragging = false;
    bool _touchMoved = false;

    bool _decelerating = false;
    bool _animatingOffset = false;
    Vec2 _animFrom, _animTo;
    float _animDuration = 0.f, _animElapsed = 0.f;
    bool _animatingZoom = false;
    float _zoomFrom = 1.f, _zoomTo = 1.f;
    float _zoomDuration = 0.f, _zoomElapsed = 0.f;
    bool _stepScheduled = false;
};

} // namespace engine
