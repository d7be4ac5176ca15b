/*
 * Lays pages out one view size apart, relative to the current index, and moves them together. A
 * drag shifts their positions through scrollPages, a release picks the current page or a
 * neighbour, and scrollToPage turns the remaining gap into a distance and a speed. update then
 * runs autoScroll each frame until the gap is closed, the pages are put at exact positions and the
 * turning event fires. _curPageIdx is the anchor for all of this, so code that changes the page
 * list has to keep it in range.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/events/Touch.h"
#include "engine/scene/SceneDump.h"

namespace engine {

PageView::PageView() = default;

// Gives up the view's own reference to each page, the one taken in addPage or insertPage; the
// reference held by the child list is separate.
PageView::~PageView() {
    for (Layout* p : _pages)
        p->release();
}

PageView* PageView::create() {
    return createAutoreleased<PageView>();
}

bool PageView::init() {
    if (!Layout::init()) return false;
    // Neighbouring pages are real children lying just outside the view, so without clipping they
    // would be drawn beside it.
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void PageView::onEnter() {
    Layout::onEnter();
    // update() drives the settling motion, so without this a released page would stay where the
    // finger left it.
    scheduleUpdate();
}

// --- pages ---

Vec2 PageView::pagePosition(ssize_t idx) const {
    // With a width of 300 and current index 1, pages 0, 1 and 2 get x = -300, 0 and 300. The
    // difference is taken in signed integers, so pages before the current one come out negative.
    float d = static_cast<float>(idx - _curPageIdx);
    if (_direction == Direction::HORIZONTAL) return Vec2(d * _contentSize.width, 0.f);
    return Vec2(0.f, -d * _contentSize.height); // the next page lies below
}

// Places pages from the index alone, so any displacement left by a drag or a scroll is dropped.
void PageView::updateAllPagesPosition() {
    for (std::size_t i = 0; i < _pages.size(); ++i)
        _pages[i]->setPosition(pagePosition(static_cast<ssize_t>(i)));
}

void PageView::updateAllPagesSize() {
    for (Layout* p : _pages)
        p->setContentSize(_contentSize);
}

void PageView::doLayout() {
    updateAllPagesSize();
    updateAllPagesPosition();
}

void PageView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    // Page sizes and spacing both derive from the content size, so both must be redone after a
    // change.
    doLayout();
}

void PageView::addPage(Layout* page) {
    // A page may be listed only once, since each entry stands for one retain and one position.
    if (!page || std::find(_pages.begin(), _pages.end(), page) != _pages.end()) return;
    // Retained before it is taken from its old parent, whose reference might be the last one.
    page->retain();
    _pages.push_back(page);
    if (page->getParent() != this) {
        if (page->getParent()) page->removeFromParentAndCleanup(false);
        addChild(page);
    }
    // With the anchor at the corner, position (0, 0) makes a page of the view's size cover the
    // view exactly.
    page->setAnchorPoint(Vec2::ZERO);
    doLayout();
}

void PageView::insertPage(Layout* page, int idx) {
    if (!page || idx < 0 || std::find(_pages.begin(), _pages.end(), page) != _pages.end()) return;
    // An index at or past the end appends. Inserting at 0 while page 0 shows makes the new page
    // the visible one and moves the old one to index 1.
    if (static_cast<std::size_t>(idx) >= _pages.size()) {
        addPage(page);
        return;
    }
    page->retain();
    _pages.insert(_pages.begin() + idx, page);
    if (page->getParent() != this) {
        if (page->getParent()) page->removeFromParentAndCleanup(false);
        addChild(page);
    }
    page->setAnchorPoint(Vec2::ZERO);
    doLayout();
}

void PageView::removePage(Layout* page) {
    auto it = std::find(_pages.begin(), _pages.end(), page);
    if (it == _pages.end()) return;
    _pages.erase(it);
    if (page->getParent() == this) removeChild(page, true);
    // Comes after the last use of the pointer, because this may destroy the page.
    page->release();
    // With three pages and index 2, removing one leaves index 1. The inner max keeps the upper
    // bound at 0 for an empty list, as std::clamp needs ordered bounds.
    _curPageIdx =
        std::clamp<ssize_t>(_curPageIdx, 0, std::max<ssize_t>(0, static_cast<ssize_t>(_pages.size()) - 1));
    doLayout();
}

void PageView::removePageAtIndex(ssize_t idx) {
    if (Layout* page = getPage(idx)) removePage(page);
}

void PageView::removeAllPages() {
    std::vector<Layout*> pages;
    // The list is emptied first, so code that runs while the children are removed sees no page
    // that is about to be released.
    pages.swap(_pages);
    for (Layout* p : pages) {
        if (p->getParent() == this) removeChild(p, true);
        p->release();
    }
    _curPageIdx = 0;
    _isAutoScrolling = false;
}

Layout* PageView::getPage(ssize_t idx) const {
    if (idx < 0 || static_cast<std::size_t>(idx) >= _pages.size()) return nullptr;
    return _pages[static_cast<std::size_t>(idx)];
}

void PageView::setCurrentPageIndex(ssize_t idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= _pages.size()) return;
    // Stops a running scroll, which would otherwise push the pages on from their new places. No
    // turning event fires on this path.
    _isAutoScrolling = false;
    _curPageIdx = idx;
    updateAllPagesPosition();
}

void PageView::setDirection(Direction direction) {
    _direction = direction;
    // LEFT and UP are the finger directions that bring in the next page, which lies to the right
    // or below.
    _touchMoveDirection = direction == Direction::HORIZONTAL ? TouchDirection::LEFT : TouchDirection::UP;
    updateAllPagesPosition();
}

void PageView::addEventListenerPageView(Ref* target, SEL_PageViewEvent selector) {
    _pageViewEventListener = target;
    _pageViewEventSelector = selector;
}

// --- motion ---

void PageView::movePages(Vec2 offset) {
    for (Layout* p : _pages)
        p->setPosition(p->getPosition() + offset);
}

bool PageView::scrollPages(Vec2 offset) {
    if (_pages.empty()) return false;
    const Vec2 first = _pages.front()->getPosition();
    const Vec2 last = _pages.back()->getPosition();
    if (_direction == Direction::HORIZONTAL) {
        // Movement across the paging axis is dropped, so a slanted drag keeps the pages in line.
        offset.y = 0.f;
        // The first page never leaves the left edge, the last never the right one.
        if (first.x + offset.x > 0.f) offset.x = -first.x;
        // With width 300 and three pages at -600, -300 and 0, an offset of -20 becomes 0 and the
        // call returns false. A single page sits at both limits and cannot move.
        if (last.x + offset.x < 0.f) offset.x = -last.x;
        if (offset.x == 0.f) return false;
    } else {
        offset.x = 0.f;
        // The signs are mirrored here because later pages have smaller y: the first page may not
        // sink below 0 and the last may not rise above it.
        if (first.y + offset.y < 0.f) offset.y = -first.y;
        if (last.y + offset.y > 0.f) offset.y = -last.y;
        if (offset.y == 0.f) return false;
    }
    movePages(offset);
    return true;
}

void PageView::scrollToPage(ssize_t idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= _pages.size()) return;
    // The index changes before the pages arrive, so getCurPageIndex() already gives the target
    // during the scroll.
    _curPageIdx = idx;
    Vec2 p = _pages[static_cast<std::size_t>(idx)]->getPosition();
    _autoScrollDistance = _direction == Direction::HORIZONTAL ? -p.x : -p.y;
    // A page at x = 120 gives a distance of -120 and, over 0.2 seconds, a speed of 600. A distance
    // of 0 still starts a scroll, which ends on the next update and fires the event.
    _autoScrollSpeed = std::fabs(_autoScrollDistance) / AUTO_SCROLL_DURATION;
    if (_direction == Direction::HORIZONTAL) {
        _autoScrollDirection = _autoScrollDistance > 0.f ? TouchDirection::RIGHT : TouchDirection::LEFT;
    } else {
        _autoScrollDirection = _autoScrollDistance > 0.f ? TouchDirection::UP : TouchDirection::DOWN;
    }
    _isAutoScrolling = true;
}

void PageView::update(float dt) {
    if (_isAutoScrolling) autoScroll(dt);
}

void PageView::autoScroll(float dt) {
    float step = _autoScrollSpeed * dt;
    float remaining = std::fabs(_autoScrollDistance);
    float sign = _autoScrollDistance < 0.f ? -1.f : 1.f;
    // The tolerance keeps float rounding from adding a frame to a whole-frame duration.
    float move = remaining <= step + 1e-3f ? remaining : step;
    Vec2 offset = _direction == Direction::HORIZONTAL ? Vec2(sign * move, 0.f) : Vec2(0.f, sign * move);
    movePages(offset);
    _autoScrollDistance -= sign * move;
    // An exact comparison works because move was assigned from remaining when the last step was
    // chosen.
    if (move == remaining) {
        _autoScrollDistance = 0.f;
        // Cleared before the event, so a listener can call scrollToPage and its new scroll
        // survives.
        _isAutoScrolling = false;
        updateAllPagesPosition(); // exact resting places
        pageTurningEvent();
    }
}

void PageView::pageTurningEvent() {
    retain(); // a listener may remove the view
    // Both kinds of listener are served when both are set, the callback first.
    if (_eventCallback) _eventCallback(this, EventType::TURNING);
    if (_pageViewEventListener && _pageViewEventSelector) {
        (_pageViewEventListener->*_pageViewEventSelector)(this, PAGEVIEW_EVENT_TURNING);
    }
    release();
}

// --- touches ---

void PageView::handlePressLogic(Touch*) {
    // A finger catches the settling pages.
    _isAutoScrolling = false;
}

void PageView::handleMoveLogic(Touch* touch) {
    Vec2 delta = touch->getLocation() - touch->getPreviousLocation();
    Vec2 offset;
    if (_direction == Direction::HORIZONTAL) {
        // A move purely across the axis leaves the last drag direction unchanged.
        if (delta.x == 0.f) return;
        _touchMoveDirection = delta.x < 0.f ? TouchDirection::LEFT : TouchDirection::RIGHT;
        offset = Vec2(delta.x, 0.f);
    } else {
        if (delta.y == 0.f) return;
        _touchMoveDirection = delta.y < 0.f ? TouchDirection::DOWN : TouchDirection::UP;
        offset = Vec2(0.f, delta.y);
    }
    scrollPages(offset);
}

void PageView::handleReleaseLogic(Touch*) {
    if (_pages.empty()) return;
    // Measured from the page at the current index, which for a caught scroll is already its
    // target. If that page is still at x = 200 of 300, the view turns back to the previous one.
    Vec2 p = _pages[static_cast<std::size_t>(_curPageIdx)]->getPosition();
    ssize_t last = static_cast<ssize_t>(_pages.size()) - 1;
    ssize_t target = _curPageIdx;
    if (_direction == Direction::HORIZONTAL) {
        float boundary = _contentSize.width / 2.f;
        // With a width of 300 the boundary is 150, so a page dragged to -160 gives way to the
        // next. The index changes by at most one, even after a drag across several pages.
        if (p.x <= -boundary && _curPageIdx < last) target = _curPageIdx + 1;
        if (p.x >= boundary && _curPageIdx > 0) target = _curPageIdx - 1;
    } else {
        float boundary = _contentSize.height / 2.f;
        if (p.y >= boundary && _curPageIdx < last) target = _curPageIdx + 1;
        if (p.y <= -boundary && _curPageIdx > 0) target = _curPageIdx - 1;
    }
    scrollToPage(target);
}

void PageView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    switch (event) {
    case TouchEventType::BEGAN:
        handlePressLogic(touch);
        break;
    case TouchEventType::MOVED:
        // Small jitter stays with the child. Distance counts in both axes from where the touch
        // began, but handleMoveLogic uses just the latest delta, so the pages do not jump by the
        // distance already travelled.
        if ((sender->getTouchBeganPosition() - touch->getLocation()).length() > _childFocusCancelOffset) {
            sender->setHighlighted(false);
            handleMoveLogic(touch);
        }
        break;
    case TouchEventType::ENDED:
    // A cancelled touch settles like a finished one, so the pages are not left between two resting
    // places.
    case TouchEventType::CANCELED:
        handleReleaseLogic(touch);
        break;
    }
}

bool PageView::onTouchBegan(Touch* touch, Event* event) {
    bool claimed = Layout::onTouchBegan(touch, event);
    // Read after the base call, which handles the touch first.
    if (_hitted) handlePressLogic(touch);
    return claimed;
}

void PageView::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    handleMoveLogic(touch);
}

void PageView::onTouchEnded(Touch* touch, Event* event) {
    Layout::onTouchEnded(touch, event);
    handleReleaseLogic(touch);
}

void PageView::onTouchCancelled(Touch* touch, Event* event) {
    Layout::onTouchCancelled(touch, event);
    handleReleaseLogic(touch);
}

// --- cloning ---

Widget* PageView::createCloneInstance() {
    return PageView::create();
}

void PageView::copySpecialProperties(Widget* model) {
    Layout::copySpecialProperties(model);
    auto* view = dynamic_cast<PageView*>(model);
    if (!view) return;
    _direction = view->_direction;
    _eventCallback = view->_eventCallback;
    _pageViewEventListener = view->_pageViewEventListener;
    _pageViewEventSelector = view->_pageViewEventSelector;
    _childFocusCancelOffset = view->_childFocusCancelOffset;
}

void PageView::copyClonedWidgetChildren(Widget* model) {
    auto* view = dynamic_cast<PageView*>(model);
    if (!view) {
        Layout::copyClonedWidgetChildren(model);
        return;
    }
    for (Layout* page : view->_pages) {
        // Going through addPage puts each copy in the page list, retained and laid out, and not
        // just among the children.
        if (auto* copy = dynamic_cast<Layout*>(page->clone())) addPage(copy);
    }
    // Set after the pages exist. The limit matters when a clone was not a Layout and was skipped,
    // leaving fewer pages than the model has.
    _curPageIdx =
        std::min<ssize_t>(view->_curPageIdx, std::max<ssize_t>(0, static_cast<ssize_t>(_pages.size()) - 1));
    updateAllPagesPosition();
}

void PageView::dumpProperties(DumpWriter& out) const {
    Layout::dumpProperties(out);
    out.add("page", static_cast<int>(_curPageIdx));
    out.add("pages", static_cast<int>(_pages.size()));
    if (_isAutoScrolling) out.add("autoScrolling", true);
}

} // namespace engine
