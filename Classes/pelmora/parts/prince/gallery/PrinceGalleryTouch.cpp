/*
 * Decides for each touch whether it is a tap or a drag. The page view, when set, sees the start
 * and the moves, but a tap's release goes to _onClick in its place; after a drag the release goes
 * to the page view. _isTap is set at the start, and a move or a cancel can clear it but not set it
 * again.
 */
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryTouch.h"

#include <cmath>

#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPageView.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/events/Touch.h"

PrinceGalleryTouch* PrinceGalleryTouch::create() {
    return engine::createAutoreleased<PrinceGalleryTouch>();
}

void PrinceGalleryTouch::onEnter() {
    PelmoraCoreLayer::onEnter();
}

bool PrinceGalleryTouch::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    _isTap = true;
    if (_partsPageView) _partsPageView->onTouchBegan(touch, event);
    _touchStart = touch->getLocation();
    return true;
}

void PrinceGalleryTouch::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (!_partsPageView) return;
    const engine::Vec2 at = touch->getLocation();
    // The limit itself still counts as a tap: with 6, a move of 6 passes and 7 does not. Coming
    // back to the start does not restore the tap.
    if (std::fabs(at.x - _touchStart.x) > PrinceGalleryPageView::kTapSlop ||
        std::fabs(at.y - _touchStart.y) > PrinceGalleryPageView::kTapSlop)
        _isTap = false;
    _partsPageView->onTouchMoved(touch, event);
}

void PrinceGalleryTouch::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (_isTap) {
        _isTap = false;
        if (_onClick) _onClick(this);
        return;
    }
    if (_partsPageView) _partsPageView->onTouchEnded(touch, event);
}

void PrinceGalleryTouch::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    _isTap = false;
    if (_partsPageView) _partsPageView->onTouchCancelled(touch, event);
}
