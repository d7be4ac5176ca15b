/*
 * Handles each touch as an ordinary layout first and then passes the same touch to the attached
 * page view. With no page view attached it behaves as a plain layout.
 */
#include "Classes/pelmora/parts/main/worldmap/WorldMapPagingLayout.h"

#include "Classes/pelmora/parts/main/worldmap/WorldMapPagingDisplay.h"

WorldMapPagingLayout* WorldMapPagingLayout::create() {
    auto* layout = new WorldMapPagingLayout();
    if (!layout->init()) {
        delete layout;
        return nullptr;
    }
    // Touches reach the page view directly below, not a second time on their way up.
    layout->setPropagateTouchEvents(false);
    layout->autorelease();
    return layout;
}

bool WorldMapPagingLayout::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    const bool accepted = Layout::onTouchBegan(touch, event);
    // Only a touch that hit this page is passed on. The page view's own answer is dropped: the
    // caller learns whether the layout accepted the touch.
    if (_hitted && _pagingDisplay) _pagingDisplay->onTouchBegan(touch, event);
    return accepted;
}

void WorldMapPagingLayout::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    Layout::onTouchMoved(touch, event);
    if (_pagingDisplay) _pagingDisplay->onTouchMoved(touch, event);
}

void WorldMapPagingLayout::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    Layout::onTouchEnded(touch, event);
    if (_pagingDisplay) _pagingDisplay->onTouchEnded(touch, event);
}

// Passed on like a release, so that the page view does not keep waiting for the end of a drag that
// was broken off.
void WorldMapPagingLayout::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    Layout::onTouchCancelled(touch, event);
    if (_pagingDisplay) _pagingDisplay->onTouchCancelled(touch, event);
}
