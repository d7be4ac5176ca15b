/*
 * Shows a piece of furniture as a sprite or a loaded layout and turns touches on it into taps.
 * Creation builds the body as a child and then registers for touches. A touch is claimed in
 * onTouchBegan, loses its tap in onTouchMoved if it strays, and is reported in onTouchEnded, first
 * to the attached action and then as a custom event. These handlers share the start point and
 * _touchState, which is 1 while a tap is still possible and 0 otherwise.
 */
#include "Classes/pelmora/parts/hideout/HideoutImageFurnitureViewController.h"

#include <new>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/hideout/HideoutFurnitureLoadData.h"
#include "Classes/pelmora/parts/hideout/HideoutFurnitureTouch.h"
#include "Classes/zelklib/utils/Autoreleased.h"
#include "Classes/zelklib/utils/TouchForwarding.h"
#include "engine/2d/Label.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"

namespace {

// One body for both create overloads: the type of the load data selects the matching init.
template <class Data> HideoutImageFurnitureViewController* make(const std::shared_ptr<Data>& data) {
    // No load data: the body would read a null pointer (a crash), so no node is made.
    if (!data) return nullptr;
    auto* view = new (std::nothrow) HideoutImageFurnitureViewController();
    return view ? autoreleased::ifInitialized(view, view->init(data)) : nullptr;
}

// Particles of the layout move with the furniture.
void groupParticles(engine::Node* node) {
    if (auto* particles = dynamic_cast<engine::ParticleSystem*>(node))
        particles->setPositionType(engine::ParticleSystem::PositionType::GROUPED);
    // The walk goes down the whole tree, so particle systems nested at any depth are switched too.
    for (engine::Node* child : node->getChildren())
        groupParticles(child);
}

} // namespace

HideoutImageFurnitureViewController*
HideoutImageFurnitureViewController::create(const std::shared_ptr<HideoutImageFurnitureLoadData>& data) {
    return make(data);
}

HideoutImageFurnitureViewController*
HideoutImageFurnitureViewController::create(const std::shared_ptr<HideoutCCBFurnitureLoadData>& data) {
    return make(data);
}

HideoutImageFurnitureViewController::~HideoutImageFurnitureViewController() {
    // Removes the listeners bound to this node, so that no touch is forwarded to a destroyed
    // object.
    getEventDispatcher()->removeEventListenersForTarget(this);
}

bool HideoutImageFurnitureViewController::init(const std::shared_ptr<HideoutImageFurnitureLoadData>& data) {
    if (!Node::init()) return false;
    // The outcome is not tested: a missing image is logged, init still returns true, and the node
    // stays without a body.
    createSprite(data);
    registerTouchEvent();
    return true;
}

bool HideoutImageFurnitureViewController::init(const std::shared_ptr<HideoutCCBFurnitureLoadData>& data) {
    if (!Node::init()) return false;
    createCCB(data);
    registerTouchEvent();
    return true;
}

void HideoutImageFurnitureViewController::createSprite(
    const std::shared_ptr<HideoutImageFurnitureLoadData>& data) {
    // Null load data would be read through (a crash): no body then.
    if (_sprite || !data) return;
    _sprite = engine::Sprite::create(data->imagePath);
    if (_sprite) {
        addChild(_sprite);
    } else {
        engine::log(engine::LogLevel::Error, "hideout furniture: no image %s", data->imagePath.c_str());
    }
}

void HideoutImageFurnitureViewController::createCCB(
    const std::shared_ptr<HideoutCCBFurnitureLoadData>& data) {
    // Null load data would be read through (a crash): no body then.
    if (_ccb || !data) return;
    // A loaded node that is not a PartsBase counts as not loaded, because the label and effect
    // members are found through its getObject.
    _ccb = dynamic_cast<PartsBase*>(PartsBase::loadUI(data->ccbPath.c_str()));
    if (!_ccb) {
        engine::log(engine::LogLevel::Error, "hideout furniture: no layout %s", data->ccbPath.c_str());
        return;
    }
    addChild(_ccb);
    groupParticles(_ccb);
}

void HideoutImageFurnitureViewController::registerTouchEvent() {
    touchforwarding::listen(this, false);
}

void HideoutImageFurnitureViewController::setFurnitureText(const std::string& text) {
    if (!_ccb) return;
    if (auto* label = dynamic_cast<engine::Label*>(_ccb->getObject("_label"))) label->setString(text);
}

// The member is looked up by name on each call, so no pointer into the layout is kept.
void HideoutImageFurnitureViewController::setMemberVisible(const char* name, bool visible) {
    if (!_ccb) return;
    if (engine::Node* node = _ccb->getObject(name)) node->setVisible(visible);
}

void HideoutImageFurnitureViewController::setBackEffectVisible(bool visible) {
    setMemberVisible("_backEffectNode", visible);
}

void HideoutImageFurnitureViewController::setFrontEffectVisible(bool visible) {
    setMemberVisible("_frontEffectNode", visible);
}

void HideoutImageFurnitureViewController::setMaxEffectVisible(bool visible) {
    setMemberVisible("_maxEffectNode", visible);
}

// The body is a direct child, so the rectangle is in this node's coordinates. A touch location has
// to be converted to node space before it is compared with it.
engine::Rect HideoutImageFurnitureViewController::getViewBoundingBox() const {
    if (_sprite) return _sprite->getBoundingBox();
    if (_ccb) return _ccb->getBoundingBox();
    return engine::Rect();
}

engine::Vec2 HideoutImageFurnitureViewController::getViewAnchorPoint() const {
    if (_sprite) return _sprite->getAnchorPoint();
    if (_ccb) return _ccb->getAnchorPoint();
    return engine::Vec2(0.5f, 0.5f);
}

bool HideoutImageFurnitureViewController::containsPointInView(const engine::Vec2& point) const {
    return getViewBoundingBox().containsPoint(point);
}

bool HideoutImageFurnitureViewController::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    // A further finger has an id above 0 and is left alone, so it cannot overwrite the first one's
    // start point. Without an action the touch is not claimed at all.
    if (touch->getID() > 0 || !_action) return false;
    if (!containsPointInView(convertToNodeSpace(touch->getLocation()))) return false;
    // Kept in the touch's own coordinates, not node space, because isMoveDelta compares it with a
    // later getLocation.
    _touchStartLocation = touch->getLocation();
    _touchState = 1;
    return true;
}

// In a window 1000 units wide the limit is 10: a sideways shift of 9.9 is cut to 9 and stays a
// tap, one of 10.5 is cut to 10 and does not.
bool HideoutImageFurnitureViewController::isMoveDelta(engine::Touch* touch) const {
    return hideoutFurnitureTapStays(_touchStartLocation, touch->getLocation());
}

void HideoutImageFurnitureViewController::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    (void)event;
    // Moving back does not restore the state: a finger that strays and returns gives no tap.
    if (!isMoveDelta(touch)) _touchState = 0;
}

void HideoutImageFurnitureViewController::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    // The state is read and cleared before anything is called, so the touch is already over when
    // the callback runs.
    const int state = _touchState;
    _touchState = 0;
    // The action is checked again, since it may have been taken away while the finger was down.
    if (state != 1 || !_action) return;
    if (event) event->stopPropagation();
    // A copy: the room may replace the action from inside the tap.
    std::function<void()> onTapped = _action->onTapped;
    if (onTapped) onTapped();
    // Sent even when onTapped is empty, so listeners hear of a tap without any callback being set.
    getEventDispatcher()->dispatchCustomEvent(kTappedEvent);
}

void HideoutImageFurnitureViewController::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    (void)event;
    _touchState = 0;
}
