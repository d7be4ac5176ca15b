/*
 * Turns touches into page movement and reports page changes. A press starts touchScroller, moves
 * shift the pages by the change in its value, and a release picks a target page and hands over to
 * autoScroller, whose timer brings that page to position 0 and then raises the page-turning event.
 * The current index changes when the settle starts, not when it ends, and update() notices the
 * change and tells the listener. The looping variant hooks the page-turning event to rotate the
 * page list, so the current page has a neighbour on both sides.
 */
#include "Classes/zelklib/widget/ImprovedPageView.h"

#include "engine/events/Touch.h"
#include "engine/ui/LayoutWidget.h"

namespace {

constexpr float kSettleConstant = 0.2f;
constexpr float kSettleStopping = 0.1f;

} // namespace

ImprovedPageView* ImprovedPageView::create() {
    return engine::createAutoreleased<ImprovedPageView>();
}

// Covers the engine's own scroll, a drag seen by either scroller and the settle after a release.
bool ImprovedPageView::isMovingPage() const {
    return isAutoScrolling() || touchScroller.isDragging || autoScroller.isDragging ||
           autoScroller.isConstantScrolling;
}

void ImprovedPageView::handlePressLogic(engine::Touch* touch) {
    // A settle still running comes to rest within 0.1 s instead of stopping dead.
    if (autoScroller.isConstantScrolling) autoScroller.stopConstantScroll(0, 0.1f);
    touchScroller.handleTouchBegan(touch->getLocation(), 0);
}

bool ImprovedPageView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // The engine's press step runs our press through the virtual hook.
    return PageView::onTouchBegan(touch, event);
}

void ImprovedPageView::interceptTouchEvent(TouchEventType event, engine::Widget* sender,
                                           engine::Touch* touch) {
    PageView::interceptTouchEvent(event, sender, touch);
}

// The scroller's value is a running total, so only its change since the last event may move the
// pages: from -12 to -20 the pages shift by -8. A change of 0 keeps the last known direction.
void ImprovedPageView::handleMoveLogic(engine::Touch* touch) {
    const float before = touchScroller.currentValue;
    touchScroller.handleTouchMoved(touch->getLocation());
    const float delta = touchScroller.currentValue - before;
    engine::Vec2 offset;
    if (getDirection() == Direction::HORIZONTAL) {
        if (delta != 0) _touchMoveDirection = delta < 0 ? TouchDirection::LEFT : TouchDirection::RIGHT;
        offset = engine::Vec2(delta, 0);
    } else {
        if (delta != 0) _touchMoveDirection = delta < 0 ? TouchDirection::DOWN : TouchDirection::UP;
        offset = engine::Vec2(0, delta);
    }
    scrollPages(offset);
}

// A tap keeps the current page. Otherwise a negative direction goes one page on and a positive one
// goes one back, stopping at the ends: with 5 pages, page 2 goes to 3, but page 4 stays at 4.
void ImprovedPageView::handleReleaseLogic(engine::Touch* touch) {
    touchScroller.handleTouchEnded(touch->getLocation());
    ssize_t target = getCurPageIndex();
    if (!touchScroller.isTapped) {
        const int d = touchScroller.getLastDirection();
        // The cast comes before the subtraction, so an empty list gives -1 instead of wrapping
        // round to a huge unsigned number.
        const ssize_t last = static_cast<ssize_t>(getPages().size()) - 1;
        if (d < 0 && target < last)
            ++target;
        else if (d > 0 && target > 0)
            --target;
    }
    // Runs even when the target is the current page, because a short drag has left that page off
    // its resting place.
    startAutoScrollTo(target);
}

void ImprovedPageView::startAutoScrollTo(ssize_t index) {
    if (index < 0 || index >= static_cast<ssize_t>(getPages().size())) return;
    const ssize_t previous = getCurPageIndex();
    // Set before the settle begins, because autoScrolling() looks up the page to follow through
    // the current index. The old index has to be read first for the callback.
    _curPageIdx = index;
    if (pageChangeStartCallback) pageChangeStartCallback(index, previous);
    // A page at rest sits at 0, so its present position is the distance left to travel: a page at
    // 400 settles from 400 down to 0.
    autoScroller.startConstantScroll(axisOf(getPage(index)->getPosition()), 0, kSettleConstant,
                                     kSettleStopping);
    // The scheduler keeps one timer per key; a view cleaned up during a settle has lost its
    // timer and gets a new one here.
    schedule([this](float dt) { autoScrolling(dt); }, "autoScrolling");
}

void ImprovedPageView::autoScrolling(float dt) {
    auto stop = [this] { unschedule("autoScrolling"); };
    if (isAutoScrolling()) {
        stop(); // the engine's own scroll wins
        return;
    }
    autoScroller.handleTimer(dt);
    engine::Layout* page = getPage(getCurPageIndex());
    if (page) {
        // Measured from where the page really is, so rounding cannot build up: with the scroller
        // at 390 and the page at 400, all pages move by -10.
        const float offset = autoScroller.currentValue - axisOf(page->getPosition());
        movePages(getDirection() == Direction::VERTICAL ? engine::Vec2(0, offset) : engine::Vec2(offset, 0));
    }
    if (!autoScroller.isConstantScrolling) {
        // The timer is removed before the event, so a settle started by a handler of the event
        // keeps its new timer under the same key.
        stop();
        pageTurningEvent();
    }
}

void ImprovedPageView::update(float dt) {
    PageView::update(dt);
    const std::int64_t current = getCurPageIndex();
    if (current == lastNotifiedPage) return;
    // The code is 1 for forward and 0 for back, plus 2 in vertical mode: a horizontal 2 to 3 gives
    // 1, a vertical 3 to 2 gives 2. The initial -1 makes the first report count as forward.
    int code = current >= lastNotifiedPage ? 1 : 0;
    if (getDirection() == Direction::VERTICAL) code += 2;
    lastNotifiedPage = current;
    if (pageChangedCallback) pageChangedCallback(current, code);
}

void ImprovedPageView::scrollToPage(ssize_t index) {
    const ssize_t previous = getCurPageIndex();
    PageView::scrollToPage(index);
    // Passes the index the page view holds after the call, which need not be the one asked for.
    if (pageChangeStartCallback) pageChangeStartCallback(getCurPageIndex(), previous);
}

void ImprovedPageView::setupVerticalScrollMode() {
    // Both scrollers get the same functions, so drag and settle measure along the same axis, with
    // upward movement positive.
    for (ScrollingUtil* s : {&autoScroller, &touchScroller}) {
        s->tangentFunction = [](const engine::Vec2&, const engine::Vec2&) { return engine::Vec2(0, -1); };
        s->dependentValueFunction = [](const engine::Vec2& from, const engine::Vec2& to) {
            return to.y - from.y;
        };
    }
    setDirection(Direction::VERTICAL);
    _touchMoveDirection = TouchDirection::UP;
    _autoScrollDirection = TouchDirection::UP;
}

// --- looping ---

void LoopPageView::onEnter() {
    PageView::onEnter();
}

void LoopPageView::scrollToPageImmediately(ssize_t index) {
    setCurPageIndex(index);
    updatePagesForLoop();
}

// Keeps the current page away from both ends of the list. A single page cannot loop and is left
// alone. Two pages are cloned to A B A B, since one neighbour cannot stand on both sides at once.
void LoopPageView::updatePagesForLoop() {
    const std::size_t count = _pages.size();
    if (count < 2) return;
    if (count == 2) {
        for (std::size_t i = 0; i < 2; ++i)
            if (auto* copy = dynamic_cast<engine::Layout*>(_pages[i]->clone())) addPage(copy);
        doLayout();
    }
    const ssize_t last = static_cast<ssize_t>(_pages.size()) - 1;
    // With A B C D on index 0, D moves to the front and A, still current, is now index 1. The last
    // notified index shifts too, so update() does not take the renumbering for a page change.
    if (_curPageIdx == 0) {
        engine::Layout* page = _pages.back();
        // The extra reference keeps the page alive between its removal from the list and its
        // return.
        page->retain();
        removePage(page);
        insertPage(page, 0);
        page->release();
        ++_curPageIdx;
        if (lastNotifiedPage != -1) ++lastNotifiedPage;
        doLayout();
    } else if (_curPageIdx == last) {
        // The mirror case: A B C D on index 3 becomes B C D A, and D is current at index 2.
        engine::Layout* page = _pages.front();
        page->retain();
        removePage(page); // clamps the index to the shorter list already
        addPage(page);
        page->release();
        _curPageIdx = last - 1;
        if (lastNotifiedPage != -1) --lastNotifiedPage;
        doLayout();
    }
}

void LoopPageView::pageTurningEvent() {
    // The rotation comes before the base event, so its handlers see the final page indices.
    updatePagesForLoop();
    PageView::pageTurningEvent();
}
