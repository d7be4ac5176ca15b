/*
 * Sorts touches into taps and swipes before passing them to the base page view, and filters page
 * events by the result.
 */
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPageView.h"

#include <cmath>

#include "engine/events/Touch.h"

PrinceGalleryPageView* PrinceGalleryPageView::create() {
    return engine::createAutoreleased<PrinceGalleryPageView>();
}

bool PrinceGalleryPageView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    _isTap = true;
    _touchStart = touch->getLocation();
    return ImprovedPageView::onTouchBegan(touch, event);
}

void PrinceGalleryPageView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    const engine::Vec2 at = touch->getLocation();
    // Once cleared, the flag stays so for the rest of the touch: a move of 7 points and back is
    // still a swipe.
    if (std::fabs(at.x - _touchStart.x) > kTapSlop || std::fabs(at.y - _touchStart.y) > kTapSlop)
        _isTap = false;
    ImprovedPageView::onTouchMoved(touch, event);
}

void PrinceGalleryPageView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // The click goes out before the base class ends the touch, since the page event raised there
    // clears the flag.
    if (_isTap && _onClick) _onClick(this);
    ImprovedPageView::onTouchEnded(touch, event);
}

void PrinceGalleryPageView::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    ImprovedPageView::onTouchCancelled(touch, event);
}

void PrinceGalleryPageView::addCustomEventListener(ccPageViewCallback listener) {
    _listener = std::move(listener);
    addEventListener([this](engine::Ref* sender, EventType type) {
        if (!_isTap && _listener) _listener(sender, type);
        // Cleared after each event, so a tap holds back one event at most and later ones reach the
        // listener.
        _isTap = false;
    });
}
