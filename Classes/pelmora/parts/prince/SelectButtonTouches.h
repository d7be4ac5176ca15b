#pragma once
// A prince list item that tells a click, a long press and a drag of the list apart on its
// select button takes the button's touches over with a swallowing listener of its own; the
// item's four handlers decide, and the listener leaves with the item.
#include <cmath>

#include "engine/base/Ref.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/PageView.h"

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

// The touches of a tile on a page: each goes to the tile's button and then to the page view
// (none: the button alone), so that a drag that starts on a tile still turns the pages; a
// touch that went further than the threshold along either axis is no tap.
class PageDrag {
public:
    explicit PageDrag(float threshold) : _threshold(threshold) {}
    bool began(engine::ControlButton* button, engine::PageView* view, engine::Touch* t, engine::Event* e) {
        if (!button || !button->onTouchBegan(t, e)) return false;
        _start = t->getLocation();
        _moved = false;
        if (view) view->onTouchBegan(t, e);
        return true;
    }
    void moved(engine::ControlButton* button, engine::PageView* view, engine::Touch* t, engine::Event* e) {
        if (button) button->onTouchMoved(t, e);
        const engine::Vec2 p = t->getLocation();
        if (std::fabs(p.x - _start.x) > _threshold || std::fabs(p.y - _start.y) > _threshold) _moved = true;
        if (view) view->onTouchMoved(t, e);
    }
    void ended(engine::ControlButton* button, engine::PageView* view, engine::Touch* t, engine::Event* e) {
        if (button) button->onTouchEnded(t, e);
        if (view) view->onTouchEnded(t, e);
    }
    void cancelled(engine::ControlButton* button, engine::PageView* view, engine::Touch* t,
                   engine::Event* e) {
        if (button) button->onTouchCancelled(t, e);
        if (view) view->onTouchCancelled(t, e);
    }
    bool isMoved() const { return _moved; }

private:
    float _threshold;
    engine::Vec2 _start;
    bool _moved = false;
};

} // namespace selectbutton
