#pragma once
// A prince list item that tells a click, a long press and a drag of the list apart on its
// select button takes the button's touches over with a swallowing listener of its own; the
// item's four handlers decide, and the listener leaves with the item.
#include "engine/base/Ref.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/ui/ControlButton.h"

namespace selectbutton {

using Listener = engine::RefPtr<engine::EventListenerTouchOneByOne>;

inline void release(engine::Node* item, Listener& listener) {
    if (listener && item->getEventDispatcher())
        item->getEventDispatcher()->removeEventListener(listener.get());
    listener.reset();
}

template <class Item>
void takeOver(Item* item, engine::ControlButton* button, Listener& listener,
              bool (Item::*began)(engine::Touch*, engine::Event*),
              void (Item::*moved)(engine::Touch*, engine::Event*),
              void (Item::*ended)(engine::Touch*, engine::Event*),
              void (Item::*cancelled)(engine::Touch*, engine::Event*)) {
    if (!button) return;
    item->getEventDispatcher()->removeEventListenersForTarget(button, false);
    release(item, listener);
    auto* l = engine::EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    l->onTouchBegan = [item, began](engine::Touch* t, engine::Event* e) { return (item->*began)(t, e); };
    l->onTouchMoved = [item, moved](engine::Touch* t, engine::Event* e) { (item->*moved)(t, e); };
    l->onTouchEnded = [item, ended](engine::Touch* t, engine::Event* e) { (item->*ended)(t, e); };
    l->onTouchCancelled = [item, cancelled](engine::Touch* t, engine::Event* e) { (item->*cancelled)(t, e); };
    item->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, item);
    listener = l;
}

} // namespace selectbutton
