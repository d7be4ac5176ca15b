#pragma once
// The scene graph's node: geometry, children ordered by z then arrival, lifecycle,
// and the schedules, actions and listeners bound to it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/math/Geometry.h"

namespace engine {

class Action;
class ActionManager;
class Canvas;
class EventDispatcher;
class Scheduler;
class Touch;
class DumpWriter;

// A user object that wants to hear when its node lets go of it (the node is
// destroyed or takes another user object); it may outlive the node.
class NodeUserObjectListener {
public:
    virtual ~NodeUserObjectListener() = default;
    virtual void onUserObjectDetached(Node* node) = 0;
};

class Node : public Ref {
    friend class ActionManager;
    friend class EventDispatcher;

public:
    Node();
    static constexpr int INVALID_TAG = -1;
    // create() factories return autoreleased objects: retain one (addChild does) to keep it.
    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- children (addChild retains the child; the remove calls release it) ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual Node* getChildByTag(int tag) const;
    virtual Node* getChildByName(const std::string& name) const;
    template <class T> T getChildByTag(int tag) const { return dynamic_cast<T>(getChildByTag(tag)); }
    template <class T> T getChildByName(const std::string& name) const {
        return dynamic_cast<T>(getChildByName(name));
    }
    // The first node so named anywhere below this one, depth first in child order; null
    // for none.
    Node* findDescendantByName(const std::string& name) const;
    // Children in drawing order (z, then order of arrival) once sorted; borrowed.
    const std::vector<Node*>& getChildren() const { return _children; }
    std::size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    virtual void setParent(Node* parent) { _parent = parent; }
    // Removing releases the parent's reference; cleanup also stops actions and schedules.
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Sets a new z; the child goes last among children of equal z.
    virtual void reorderChild(Node* child, int localZOrder);
    virtual void sortAllChildren();

    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    virtual void setGlobalZOrder(float z) { _globalZOrder = z; }
    float getGlobalZOrder() const { return _globalZOrder; }
    std::uint64_t getOrderOfArrival() const { return _orderOfArrival; }

    int getTag() const { return _tag; }
    virtual void setTag(int tag) { _tag = tag; }
    const std::string& getName() const { return _name; }
    virtual void setName(const std::string& name) { _name = name; }

    // --- geometry ---
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void getPosition(float* x, float* y) const;
    virtual void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    virtual void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    // Position as a fraction of the parent's content size.
    void setNormalizedPosition(const Vec2& position);

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    const Vec2& getAnchorPointInPoints() const { return _anchorPointInPoints; }
    // Layers and scenes place their origin, not their anchor, at the position.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    // Virtual: a node that shows a scrolled or composed area answers that area's size.
    virtual const Size& getContentSize() const { return _contentSize; }

    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotationX; }
    virtual void setRotationSkewX(float degrees);
    virtual void setRotationSkewY(float degrees);
    float getRotationSkewX() const { return _rotationX; }
    float getRotationSkewY() const { return _rotationY; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return _skewX; }
    float getSkewY() const { return _skewY; }

    virtual void setVisible(bool visible);
    virtual bool isVisible() const { return _visible; }

    // --- colour and opacity ---
    virtual void setOpacity(unsigned char opacity);
    virtual unsigned char getOpacity() const { return _realOpacity; }
    unsigned char getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void updateDisplayedOpacity(unsigned char parentOpacity);
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }
    virtual void setColor(const Color3B& color);
    virtual const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }
    virtual void setOpacityModifyRGB(bool value) { _opacityModifyRGB = value; }
    virtual bool isOpacityModifyRGB() const { return _opacityModifyRGB; }

    // --- transforms ---
    virtual AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().invert(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().invert(); }
    // Applied after the node's own transform (null clears it).
    void setAdditionalTransform(const AffineTransform* additional);
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point rather than the bottom-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(Touch* touch) const;
    // The content rectangle in the parent's space.
    virtual Rect getBoundingBox() const;

    // --- user data ---
    void* getUserData() const { return _userData; }
    void setUserData(void* data) { _userData = data; }
    Ref* getUserObject() const { return _userObject; }
    // Retained while set.
    virtual void setUserObject(Ref* object);

    // --- lifecycle ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and schedules of this node and its children.
    virtual void cleanup();
    bool isRunning() const { return _running; }
    // Between the end of the entering transition and the exit.
    bool isEnterTransitionFinished() const { return _enterTransitionFinished; }
    // Called at the start of onEnter / onExit; setting one replaces the earlier one.
    void setOnEnterCallback(std::function<void()> callback);
    void setOnExitCallback(std::function<void()> callback);
    void setonEnterTransitionDidFinishCallback(std::function<void()> cb);
    void setonExitTransitionDidStartCallback(std::function<void()> cb);

    // --- scheduling (paused while the node is off the stage; the node is not retained) ---
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float delta);
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                  float delay, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(SEL_SCHEDULE selector);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(SEL_SCHEDULE selector) const;
    bool isScheduled(const std::string& key) const;
    // Pauses and resumes schedules, actions and listeners of this node.
    virtual void pause();
    virtual void resume();

    // --- actions (the action and the node are retained while the action runs) ---
    virtual Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

    // --- frame ---
    // Sorts children when needed and visits the visible subtree.
    virtual void visit();
    virtual void draw() {}
    // Draws the node itself into the canvas being drawn (only while one is current),
    // in node space; children are drawn by the visit.
    virtual void paint(Canvas& canvas);
    // Art the node was given that could not be found; it draws as a placeholder with the name.
    void setMissingArt(const std::string& name) { _missingArt = name; }
    const std::string& getMissingArt() const { return _missingArt; }

    // --- description and dump ---
    // The engine's textual description of the node.
    virtual std::string getDescription() const;
    // Type name in the scene dump ("Node", "Sprite", ...).
    virtual const char* getTypeName() const { return "Node"; }
    // Adds the node's own state (text, image, widget state) to its dump line.
    virtual void dumpProperties(DumpWriter& out) const;

protected:
    // A rectangle (node space) that clips the node and its children when drawn.
    virtual bool getPaintClip(Rect* nodeRect) const {
        (void)nodeRect;
        return false;
    }
    // The drawing visit: the node's transform pushed, children below z 0, the node, the rest.
    void paintVisit(Canvas& canvas);
    // Children below z 0, the node itself, the rest (the transform already pushed).
    void paintSubtree(Canvas& canvas);
    void insertChild(Node* child, int z);
    void detachChild(Node* child, std::size_t index, bool cleanup);
    void markTransformDirty();
    void updateCascadeOpacity();
    void updateCascadeColor();
    virtual void updateColor() {}

    // What every visit reads comes first, beside the reference count, then what a move
    // writes, then what a transform is made of and the transform itself: a visit of a leaf
    // that has nothing to redo reads the first 16 bytes of it, a move one or two lines.
    bool _visible = true;
    bool _reorderChildDirty = false;
    mutable bool _transformDirty = true;
    // Whether _children has any, kept by every change of the list: a leaf's visit then
    // reads nothing of the list itself.
    bool _hasChildren = false;
    // Sorted children.
    std::vector<Node*> _children;
    Vec2 _position;
    bool _usingNormalizedPosition = false;
    bool _ignoreAnchorPointForPosition = false;
    bool _useAdditionalTransform = false;
    int _localZOrder = 0;
    float _scaleX = 1.f, _scaleY = 1.f;
    float _rotationX = 0.f, _rotationY = 0.f;
    float _skewX = 0.f, _skewY = 0.f;
    Vec2 _anchorPointInPoints;
    mutable AffineTransform _transform;

    // Parent and identity.
    Node* _parent = nullptr;
    float _globalZOrder = 0.f;
    std::uint64_t _orderOfArrival = 0;
    int _tag = INVALID_TAG;
    std::string _name;

    Vec2 _anchorPoint;
    Size _contentSize;
    Vec2 _normalizedPosition;
    AffineTransform _additionalTransform;

    unsigned char _realOpacity = 255, _displayedOpacity = 255;
    Color3B _realColor = Color3B::WHITE, _displayedColor = Color3B::WHITE;
    bool _cascadeOpacityEnabled = false, _cascadeColorEnabled = false;
    bool _opacityModifyRGB = false;

    void* _userData = nullptr;
    Ref* _userObject = nullptr;
    std::string _missingArt;

    bool _running = false;
    bool _enterTransitionFinished = false;
    // Set by the node's own action manager and event dispatcher while they hold an
    // entry for it: entering, leaving and going skip their lookups when there is none.
    bool _hasActionEntry = false;
    bool _hasListenerEntry = false;
    // Few nodes set a lifecycle callback: kept apart, made when the first is set, they
    // keep the node small enough for the allocator's quick lists (a label among them).
    struct LifecycleCallbacks {
        std::function<void()> onEnter, onExit;
        std::function<void()> onEnterTransitionDidFinish, onExitTransitionDidStart;
    };
    LifecycleCallbacks* lifecycleCallbacks(bool make);
    std::unique_ptr<LifecycleCallbacks> _lifecycleCallbacks;

    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
};

} // namespace engine
