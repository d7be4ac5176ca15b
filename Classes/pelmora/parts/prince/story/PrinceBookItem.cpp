/*
 * Sorts the touches on "btn_select" into tap, double tap, long press and drag, and passes them on
 * to the table view or page view around the item. onTouchBeganButton starts a clock that
 * updateTapEvent advances by each frame's time. With double taps off, the clock finds the long
 * press and btnEvent reports the tap on release; with them on, the clock decides all three.
 * Verdicts go through report(), which drops them once the finger has moved past kMoveThreshold.
 */
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"

#include <cmath>

#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"

namespace {

constexpr float kLongPressTime = 0.5f;

} // namespace

PrinceBookItem* PrinceBookItem::create() {
    return engine::createAutoreleased<PrinceBookItem>();
}

PrinceBookItem* PrinceBookItem::createFromFile() {
    return dynamic_cast<PrinceBookItem*>(PartsBase::loadUI(kLayout));
}

PrinceBookItem::~PrinceBookItem() {
    // The timer's lambda captures this, so it must not outlive the item.
    unschedule(kTapTimerKey);
    stopAllActions();
    _elapsed = 0;
}

void PrinceBookItem::onEnter() {
    PartsBase::onEnter();
    selectbutton::takeOver(this, selectButton(), _listener, &PrinceBookItem::onTouchBeganButton,
                           &PrinceBookItem::onTouchMovedButton, &PrinceBookItem::onTouchEndedButton,
                           &PrinceBookItem::onTouchCancelledButton);
}

engine::ControlButton* PrinceBookItem::selectButton() {
    return getObjectAs<engine::ControlButton>("btn_select");
}

void PrinceBookItem::setButtonEnable(bool enable) {
    if (engine::ControlButton* button = selectButton()) button->setEnabled(enable);
}

// The retain and autorelease pair matters to the callers as well: updateTapEvent still writes a
// field after the callback has returned.
void PrinceBookItem::report(const Callback& callback) {
    if (!callback || _moved) return;
    retain();
    autorelease();
    callback(this);
}

void PrinceBookItem::startTapTimer() {
    schedule([this](float dt) { updateTapEvent(dt); }, kTapTimerKey);
}

void PrinceBookItem::stopTapTimer() {
    unschedule(kTapTimerKey);
}

bool PrinceBookItem::onTouchBeganButton(engine::Touch* touch, engine::Event* event) {
    if (_tableView) {
        // A prince scrolled out of the list's view takes no touch. The point, in the table's
        // space, is tested against the view's rectangle in that same space: the bounding box is
        // in the parent's space, so for a table away from its parent's origin it would refuse
        // princes on view and take touches below the view.
        const engine::Vec2 inTable = _tableView->convertToNodeSpace(touch->getStartLocation());
        const engine::Size size = _tableView->getViewSize();
        if (!engine::Rect(0, 0, size.width, size.height).containsPoint(inTable)) return false;
    }
    engine::ControlButton* button = selectButton();
    // A touch the button refuses is refused here too, before a container has seen it, so none is
    // left with a drag that gets no end.
    if (!button || !button->onTouchBegan(touch, event)) return false;
    auto pageBegan = [&] {
        if (!_pageView) return;
        if (_callScrollTouchBegan) _pageView->handlePressLogic(touch);
        _pageView->onTouchBegan(touch, event);
    };
    if (_inPageView) {
        if (_tableView) _tableView->onTouchBegan(touch, event);
        pageBegan();
    } else if (_tableView) {
        _tableView->onTouchBegan(touch, event);
    } else {
        pageBegan();
    }
    // On this path each touch starts a fresh clock, stopped by the release in btnEvent, by a
    // cancel, or by the long press at 0.5 seconds.
    if (!_doubleTapEnable) {
        _touchStart = touch->getLocation();
        _moved = false;
        _longPressFired = false;
        _elapsed = 0;
        startTapTimer();
        return true;
    }
    // A third tap inside the window is taken and ignored.
    if (_tapCount > 1 && _elapsed != 0 && _elapsed < kDoubleTapWindow) return true;
    if (_tapCount > 1) _tapCount = 0;
    _touchStart = touch->getLocation();
    _moved = false;
    _releasedAfterFirstTap = false;
    _longPressFired = false;
    // Only the first tap zeroes the clock, so time runs from the first touch down, not from its
    // release. A second touch at 0.15 seconds raises the count to 2, and the next tick reports the
    // double tap.
    if (++_tapCount == 1) {
        _elapsed = 0;
        startTapTimer();
    }
    return true;
}

void PrinceBookItem::onTouchMovedButton(engine::Touch* touch, engine::Event* event) {
    if (engine::ControlButton* button = selectButton()) button->onTouchMoved(touch, event);
    const engine::Vec2 p = touch->getLocation();
    const float dx = std::fabs(p.x - _touchStart.x);
    const float dy = std::fabs(p.y - _touchStart.y);
    // Here the container gets even the moves below the threshold. _moved stays set when the finger
    // comes back, so a drag cannot turn into a tap again.
    if (!_inPageView) {
        if (dx > kMoveThreshold || dy > kMoveThreshold) _moved = true;
        if (_tableView)
            _tableView->onTouchMoved(touch, event);
        else if (_pageView)
            _pageView->onTouchMoved(touch, event);
        return;
    }
    if (dx <= kMoveThreshold && dy <= kMoveThreshold) return;
    // Distances are totals from the start point. A first crossing at 14 across and 6 down locks
    // axis 0 and feeds the page view; whenever the vertical total is the longer one after that,
    // neither view gets the move.
    const int axis = dx >= dy ? 0 : 1;
    if (!_moved) _lockedAxis = axis;
    if (axis == _lockedAxis) {
        if (axis == 0 && _pageView) _pageView->onTouchMoved(touch, event);
        if (axis == 1 && _tableView) _tableView->onTouchMoved(touch, event);
    }
    _moved = true;
}

void PrinceBookItem::onTouchEndedButton(engine::Touch* touch, engine::Event* event) {
    // The button may report the tap and the list drop this item.
    engine::RefPtr<PrinceBookItem> keep(this);
    if (engine::ControlButton* button = selectButton()) button->onTouchEnded(touch, event);
    _releasedAfterFirstTap = _tapCount == 1;
    if (_inPageView) {
        if (_tableView) _tableView->onTouchEnded(touch, event);
        if (_pageView) _pageView->onTouchEnded(touch, event);
    } else if (_tableView) {
        _tableView->onTouchEnded(touch, event);
    } else if (_pageView) {
        _pageView->onTouchEnded(touch, event);
    }
}

void PrinceBookItem::onTouchCancelledButton(engine::Touch* touch, engine::Event* event) {
    // A cancelled touch raises no release, so nothing else would stop the tap clock: it would
    // report a long press (or a tap) with no finger down.
    stopTapTimer();
    _tapCount = 0;
    _elapsed = 0;
    if (engine::ControlButton* button = selectButton()) button->onTouchCancelled(touch, event);
    if (_inPageView) {
        // Both containers end their drag as if the finger were lifted.
        if (_tableView) _tableView->onTouchEnded(touch, event);
        if (_pageView) _pageView->onTouchEnded(touch, event);
    } else if (_tableView) {
        _tableView->onTouchCancelled(touch, event);
    } else if (_pageView) {
        _pageView->onTouchCancelled(touch, event);
    }
}

void PrinceBookItem::updateTapEvent(float dt) {
    _elapsed += dt;
    if (!_doubleTapEnable) {
        if (_elapsed < kLongPressTime) return;
        stopTapTimer();
        _tapCount = 0;
        _elapsed = 0;
        // Read by btnEvent, so that the release after a long press is not reported as a tap too.
        _longPressFired = true;
        report(_onLongClick);
        return;
    }
    // A single tap has to wait for a possible second one: lifted at 0.1 seconds, it is reported by
    // the first tick at or after 0.2. A finger still down then stays undecided until it lifts or
    // 0.5 is reached.
    if (_tapCount == 2 && _elapsed < kLongPressTime) {
        stopTapTimer();
        _tapCount = 0;
        _elapsed = 0;
        report(_onDoubleClick);
    } else if (_elapsed >= kDoubleTapWindow && _elapsed < kLongPressTime && _tapCount == 1 &&
               _releasedAfterFirstTap) {
        stopTapTimer();
        _tapCount = 0;
        _elapsed = 0;
        report(_onClick);
    } else if (_elapsed >= kLongPressTime) {
        stopTapTimer();
        _longPressFired = true;
        _elapsed = 0;
        // Besides a held finger, a long frame can lead here: a jump from 0.1 to 0.6 seconds with
        // the finger already lifted is a tap. The count is read before it is cleared below.
        const bool held = _tapCount == 1 && !_releasedAfterFirstTap;
        report(held ? _onLongClick : _onClick);
        _tapCount = 0;
    }
}

void PrinceBookItem::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || button->getName() != "btn_select") return;
    if (event != kTouchUpInside && event != kTouchUpOutside) return;
    // With double taps on, the timer decides.
    if (_doubleTapEnable || _longPressFired) return;
    // Without this the clock would run on to 0.5 seconds and report a long press for a finger
    // already lifted.
    stopTapTimer();
    _elapsed = 0;
    report(_onClick);
}
