/*
 * Adds drag detection to the page view's touch handling: an accepted touch records its start, and
 * later moves are measured against that point. The result outlives the release, until the next
 * accepted touch clears it.
 */
#include "Classes/pelmora/parts/main/worldmap/WorldMapPagingDisplay.h"

#include "engine/events/Touch.h"

namespace {

// Compared with a squared distance, which saves the square root: a move of (6, 8) gives 100 and is
// not yet a drag, (8, 8) gives 128 and is.
constexpr float kMoveThresholdSquared = 100.0f; // 10 points

} // namespace

WorldMapPagingDisplay* WorldMapPagingDisplay::create() {
    auto* view = new WorldMapPagingDisplay();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool WorldMapPagingDisplay::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    const bool accepted = ImprovedPageView::onTouchBegan(touch, event);
    if (accepted) {
        _touchStartPosition = touch->getLocation();
        _isMoved = false;
    }
    return accepted;
}

void WorldMapPagingDisplay::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    ImprovedPageView::onTouchMoved(touch, event);
    // Once set, the flag stays for this touch, so dragging back to the start does not turn it into
    // a tap again.
    if (!_isMoved) {
        const engine::Vec2 d = touch->getLocation() - _touchStartPosition;
        if (d.x * d.x + d.y * d.y > kMoveThresholdSquared) _isMoved = true;
    }
    if (_callbackHandleMove) _callbackHandleMove(touch);
}

void WorldMapPagingDisplay::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    ImprovedPageView::onTouchEnded(touch, event);
}

void WorldMapPagingDisplay::doLayout() {
    ImprovedPageView::doLayout();
}
