/*
 * Shares one touch between the page button and the list it sits in, so the same finger can press
 * or scroll. The item listens in place of the button and hands each touch step to the button first
 * and then to the list. Movement is recorded on the way, and btnEvent uses it to tell a choice
 * from a drag.
 */
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPageItem.h"

#include <cmath>

#include "Classes/zelklib/utils/TouchForwarding.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"

PrinceGalleryPageItem* PrinceGalleryPageItem::create() {
    return engine::createAutoreleased<PrinceGalleryPageItem>();
}

PrinceGalleryPageItem* PrinceGalleryPageItem::createFromFile() {
    return dynamic_cast<PrinceGalleryPageItem*>(PartsBase::loadUI(kLayout));
}

void PrinceGalleryPageItem::onEnter() {
    PartsBase::onEnter();
    engine::Node* button = getObject("btn_select");
    if (!button) return;
    engine::EventDispatcher* dispatcher = getEventDispatcher();
    // Removing the listeners of both targets first keeps a touch from being handled twice, by the
    // button's own listener or by one left from an earlier onEnter.
    dispatcher->removeEventListenersForTarget(button);
    dispatcher->removeEventListenersForTarget(this);
    // Not swallowed: the list under the button scrolls with the same finger.
    touchforwarding::listenButton(this, dispatcher, this, false);
}

void PrinceGalleryPageItem::setDispData(const std::string& text, int index) {
    _dispText = text;
    _dataIndex = index;
    setText("txt_title", text);
}

bool PrinceGalleryPageItem::onTouchBeganButton(engine::Touch* touch, engine::Event* event) {
    auto* button = dynamic_cast<engine::ControlButton*>(getObject("btn_select"));
    // The button decides whether the touch is taken; if it refuses, the list is not told either
    // and the old touch state stays.
    if (!button || !button->onTouchBegan(touch, event)) return false;
    _touchStart = touch->getLocation();
    _moved = false;
    if (_tableView) _tableView->onTouchBegan(touch, event);
    return true;
}

void PrinceGalleryPageItem::onTouchMovedButton(engine::Touch* touch, engine::Event* event) {
    if (auto* button = dynamic_cast<engine::ControlButton*>(getObject("btn_select")))
        button->onTouchMoved(touch, event);
    const engine::Vec2 at = touch->getLocation();
    // Each axis is measured on its own from the start point. From (100, 200), a move to (110, 210)
    // still counts as a press, while (100, 211) is a drag. The flag stays set even if the finger
    // comes back, until the next touch begins.
    if (std::fabs(at.x - _touchStart.x) > kMoveLimit || std::fabs(at.y - _touchStart.y) > kMoveLimit)
        _moved = true;
    if (_tableView) _tableView->onTouchMoved(touch, event);
}

void PrinceGalleryPageItem::onTouchEndedButton(engine::Touch* touch, engine::Event* event) {
    // A release makes the button raise its event, and btnEvent then reads _moved, so the flag must
    // not be cleared here beforehand.
    if (auto* button = dynamic_cast<engine::ControlButton*>(getObject("btn_select")))
        button->onTouchEnded(touch, event);
    if (_tableView) _tableView->onTouchEnded(touch, event);
}

void PrinceGalleryPageItem::onTouchCancelledButton(engine::Touch* touch, engine::Event* event) {
    if (auto* button = dynamic_cast<engine::ControlButton*>(getObject("btn_select")))
        button->onTouchCancelled(touch, event);
    if (_tableView) _tableView->onTouchCancelled(touch, event);
}

void PrinceGalleryPageItem::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!dynamic_cast<engine::ControlButton*>(sender)) return;
    // A release outside the button also selects, provided the finger stayed within the move limit.
    if (event != kTouchUpInside && event != kTouchUpOutside) return;
    if (_onClick && !_moved) _onClick(this);
}
