#pragma once
// A one-by-one touch listener that hands each phase to the node's own onTouchBegan,
// onTouchMoved, onTouchEnded and onTouchCancelled, at the node's scene-graph priority.
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"

namespace touchforwarding {

// The listener is the dispatcher's (the node may keep it to remove or retain it).
template <class T> engine::EventListenerTouchOneByOne* listen(T* node, bool swallow) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [node](engine::Touch* t, engine::Event* e) { return node->onTouchBegan(t, e); };
    listener->onTouchMoved = [node](engine::Touch* t, engine::Event* e) { node->onTouchMoved(t, e); };
    listener->onTouchEnded = [node](engine::Touch* t, engine::Event* e) { node->onTouchEnded(t, e); };
    listener->onTouchCancelled = [node](engine::Touch* t, engine::Event* e) { node->onTouchCancelled(t, e); };
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

} // namespace touchforwarding
