#include "Classes/pelmora/parts/scoremode/TouchCheckParts.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"

TouchCheckParts* TouchCheckParts::create() {
    return engine::createAutoreleased<TouchCheckParts>();
}

TouchCheckParts::~TouchCheckParts() = default;

void TouchCheckParts::onEnter() {
    CoreCCBNode::onEnter();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return ccTouchBegan(touch, event);
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) {
        ccTouchMoved(touch, event);
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        ccTouchEnded(touch, event);
    };
    _listener = listener;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void TouchCheckParts::onExit() {
    CoreCCBNode::onExit();
    // The next entry registers a fresh listener. Kept, the old one is only paused and woken
    // again with it: each return to the screen would add one more listener for the node's
    // life, every touch handled once more each time.
    if (_listener) getEventDispatcher()->removeEventListener(_listener);
    _listener = nullptr;
}

bool TouchCheckParts::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 world = convertToWorldSpace(convertTouchToNodeSpace(touch));
    _touchInArea = isTouchEnableArea(world);
    // Never claimed: every other listener hears the touch as before.
    return false;
}
