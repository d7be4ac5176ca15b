/*
 * Turns touches on one grid cell into tap, double tap and long tap reports. The listener set up on
 * entry passes each touch to the cell's button and on to the surrounding scroll view or page view,
 * so a drag that starts on a cell still scrolls. Presses start a keyed timer; its ticks and the
 * button's release event then decide the gesture from shared state: tap count, elapsed time,
 * moved, released and long tap fired. The Names parameter maps these steps to the delegate's
 * functions. The remaining methods show or hide named nodes of the layout.
 */
#pragma once
// The thumbnail cell's members; included only by the files that instantiate a family's item.
#include <cmath>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/ThumbnailGridItem.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/SceneDump.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

namespace thumbnailgrid {
// Scheduling and unscheduling must use the same key, or a running tap timer could not be removed.
inline constexpr const char* kTapTimerKey = "ThumbnailViewItem.tap";
}

// Null when the layout's root is not a Self; the delegate is set only on a successful cast.
template <class Self, class Names>
Self* ThumbnailGridItem<Self, Names>::createFromFile(const char* layoutPath, Delegate* delegate) {
    auto* item = dynamic_cast<Self*>(PartsBase::loadUI(layoutPath));
    if (item) item->setDelegate(delegate);
    return item;
}

// The timer's callback captures a raw this, so it must be unscheduled before the item is gone.
template <class Self, class Names> ThumbnailGridItem<Self, Names>::~ThumbnailGridItem() {
    if (m_delegate) m_delegate->release();
    deleteUpdateTapEvent();
    m_tapTimer = 0;
    stopAllActions();
}

// The item holds one reference to its delegate. Retaining the new one before releasing the old
// keeps a delegate alive when it is set again and the item has its last reference. Null just drops
// the old one.
template <class Self, class Names> void ThumbnailGridItem<Self, Names>::setDelegate(Delegate* delegate) {
    if (delegate) delegate->retain();
    if (m_delegate) m_delegate->release();
    m_delegate = delegate;
}

// Looked up by name at each call; null if that object is not a ControlButton, so callers check the
// result.
template <class Self, class Names> engine::ControlButton* ThumbnailGridItem<Self, Names>::getTouchButton() {
    return dynamic_cast<engine::ControlButton*>(getObject("btn_select"));
}

template <class Self, class Names> void ThumbnailGridItem<Self, Names>::onEnter() {
    PartsBase::onEnter();
    engine::ControlButton* button = getTouchButton();
    // The item routes the button's touches itself.
    if (button) button->setTouchEnabled(false);
    // One listener for the item's life: the dispatcher drops a node's listeners only when the
    // node goes, so one per entry would stack another each time a reused cell comes back, and a
    // press would then count twice towards a double tap.
    if (button && !m_listener) {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // The item claims the touch for itself, so the scroll view and page view get it through
        // the forwarding in the handlers below.
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
            return onTouchBeganButton(t, e);
        };
        listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMovedButton(t, e); };
        listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEndedButton(t, e); };
        listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
            onTouchCancelledButton(t, e);
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        m_listener = listener;
    }
    // A reused cell starts with no half-finished gesture from its last use.
    initTouch();
}

// Leaving the scene in mid-press drops the timer and tap count, so no gesture is reported for a
// cell that has left.
template <class Self, class Names> void ThumbnailGridItem<Self, Names>::onExit() {
    PartsBase::onExit();
    initTouch();
}

// Back to idle: no timer, no counted press and no movement.
template <class Self, class Names> void ThumbnailGridItem<Self, Names>::initTouch() {
    deleteUpdateTapEvent();
    m_moved = false;
    m_longTapFired = false;
    m_touchStart = engine::Vec2::ZERO;
    m_tapCount = 0;
    m_released = false;
    m_tapTimer = 0;
}

template <class Self, class Names> void ThumbnailGridItem<Self, Names>::deleteUpdateTapEvent() {
    unschedule(thumbnailgrid::kTapTimerKey);
}

// Each tick adds to m_tapTimer in updateTap(); callers set that to zero first so the time counts
// from the press.
template <class Self, class Names> void ThumbnailGridItem<Self, Names>::startTapTimer() {
    schedule([this](float dt) { updateTap(dt); }, thumbnailgrid::kTapTimerKey);
}

// Null without a delegate, when its function is unset, or when the function returns null. The
// function is bound by reference, so it is not copied for each touch event.
template <class Self, class Names> engine::ScrollView* ThumbnailGridItem<Self, Names>::scrollView() const {
    if (!m_delegate) return nullptr;
    const auto& get = Names::getScrollView(*m_delegate);
    return get ? get() : nullptr;
}

template <class Self, class Names> ImprovedPageView* ThumbnailGridItem<Self, Names>::pageView() const {
    if (!m_delegate) return nullptr;
    const auto& get = Names::getPageView(*m_delegate);
    return get ? get() : nullptr;
}

// A true result also means pageView() is not null, which the touch handlers rely on when they use
// it directly.
template <class Self, class Names> bool ThumbnailGridItem<Self, Names>::pageViewEnabled() const {
    ImprovedPageView* page = pageView();
    return page && page->isEnabled();
}

// An unset function counts as no lock.
template <class Self, class Names> bool ThumbnailGridItem<Self, Names>::directionLock() const {
    if (!m_delegate) return false;
    const auto& lock = Names::isDirectionLock(*m_delegate);
    return lock && lock();
}

// Calls one of the delegate's gesture functions with the item as its own class and its grid
// position; an unset function is skipped. The downcast holds because Self derives from this
// template.
template <class Self, class Names>
template <class G>
void ThumbnailGridItem<Self, Names>::report(const G& gesture) {
    if (gesture) gesture(static_cast<Self*>(this), m_column, m_row);
}

template <class Self, class Names>
bool ThumbnailGridItem<Self, Names>::onTouchBeganButton(engine::Touch* touch, engine::Event* event) {
    // The refusals come before any gesture state changes, so a refused touch leaves a pending tap
    // count as it was.
    if (!m_delegate) return false;
    engine::ScrollView* scroll = scrollView();
    if (scroll) {
        // The start point in the parent's space, where the bounding box lies: taken in the view's
        // own space it would refuse visible items whenever the view is not at its parent's origin.
        engine::Node* parent = scroll->getParent();
        const engine::Vec2 start =
            parent ? parent->convertToNodeSpace(touch->getStartLocation()) : touch->getStartLocation();
        if (!scroll->getBoundingBox().containsPoint(start)) return false;
    }
    engine::ControlButton* button = getTouchButton();
    if (!button || !button->onTouchBegan(touch, event)) return false;
    const bool lock = directionLock();
    // The press logic runs before the page view sees the touch, and only if the delegate asks for
    // it. Callers check pageViewEnabled() first because the page is used without a test here.
    auto beganPage = [&] {
        ImprovedPageView* page = pageView();
        const auto& press = Names::isPageViewPress(*m_delegate);
        if (press && press()) page->handlePressLogic(touch);
        page->onTouchBegan(touch, event);
    };
    // Under a direction lock both views get the start, since the drag's axis is not known yet.
    // Without it just one does, and the scroll view comes before the page view.
    if (lock) {
        if (scroll) scroll->onTouchBegan(touch, event);
        if (pageViewEnabled()) beganPage();
    } else if (scroll) {
        scroll->onTouchBegan(touch, event);
    } else if (pageViewEnabled()) {
        beganPage();
    }
    const engine::Vec2 at = touch->getLocation();
    // Without double taps each press starts afresh: the release reports the tap through btnEvent()
    // and the timer is left to find a long tap.
    if (!m_doubleTapEnabled) {
        m_touchStart = at;
        m_moved = false;
        m_longTapFired = false;
        m_tapTimer = 0;
        startTapTimer();
        return true;
    }
    // The count is above one only until the next tick handles the double tap. A further touch in
    // that gap is claimed but not counted; later on it starts a new count.
    if (m_tapCount > 1) {
        if (m_tapTimer != 0 && m_tapTimer < kDoubleTapWindow) return true; // a third touch in the window
        m_tapCount = 0;
    }
    m_touchStart = at;
    m_moved = false;
    m_released = false;
    m_longTapFired = false;
    // Only the first press starts the timer, so the double tap window runs from that press. A
    // second press makes the count 2 and the next tick reports the double tap, without waiting for
    // the release.
    if (++m_tapCount == 1) {
        m_tapTimer = 0;
        startTapTimer();
    }
    return true;
}

template <class Self, class Names>
void ThumbnailGridItem<Self, Names>::onTouchMovedButton(engine::Touch* touch, engine::Event* event) {
    if (engine::ControlButton* button = getTouchButton()) button->onTouchMoved(touch, event);
    const engine::Vec2 at = touch->getLocation();
    // Distances are measured from the press, not from the last move, so slow drags add up to the
    // threshold too.
    const float dx = std::fabs(at.x - m_touchStart.x);
    const float dy = std::fabs(at.y - m_touchStart.y);
    engine::ScrollView* scroll = scrollView();
    if (directionLock()) {
        if (dx <= kMoveThreshold && dy <= kMoveThreshold) return;
        // 1 is vertical and 0 horizontal: dx 10 and dy 40 give 1, while equal distances give 0.
        const int axis = dx < dy ? 1 : 0;
        if (!m_moved) {
            // The first move past the threshold decides the drag's axis; in a family that says so
            // it only decides it, elsewhere it goes that way too.
            m_dragAxis = axis;
            m_moved = true;
            if (Names::kFirstMoveOnlyDecidesAxis) return;
        }
        // Once the axis is fixed, moves that lean the other way are dropped, so the two views do
        // not move at the same time.
        if (axis != m_dragAxis) return;
        if (axis == 1) {
            if (scroll) scroll->onTouchMoved(touch, event);
        } else if (pageViewEnabled()) {
            pageView()->onTouchMoved(touch, event);
        }
        return;
    }
    // m_moved stays set for the rest of the press, so dragging back to the start does not turn the
    // drag into a tap.
    if (dx > kMoveThreshold || dy > kMoveThreshold) m_moved = true;
    if (scroll)
        scroll->onTouchMoved(touch, event);
    else if (pageViewEnabled())
        pageView()->onTouchMoved(touch, event);
}

template <class Self, class Names>
void ThumbnailGridItem<Self, Names>::onTouchEndedButton(engine::Touch* touch, engine::Event* event) {
    // The scroll view and page view may remove this cell: keep it for the whole call.
    engine::RefPtr<ThumbnailGridItem> keep(this);
    if (engine::ControlButton* button = getTouchButton()) button->onTouchEnded(touch, event);
    // Tells updateTap() that a single press has ended, so it can report a tap and not a long tap.
    // During a second press the count is 2 and this stays false.
    m_released = m_tapCount == 1;
    if (engine::ScrollView* scroll = scrollView()) scroll->onTouchEnded(touch, event);
    if (pageViewEnabled()) pageView()->onTouchEnded(touch, event);
}

template <class Self, class Names>
void ThumbnailGridItem<Self, Names>::onTouchCancelledButton(engine::Touch* touch, engine::Event* event) {
    // As in the release handler, the views may drop this cell while they handle the cancel.
    engine::RefPtr<ThumbnailGridItem> keep(this);
    if (engine::ControlButton* button = getTouchButton()) button->onTouchCancelled(touch, event);
    if (engine::ScrollView* scroll = scrollView()) scroll->onTouchCancelled(touch, event);
    if (pageViewEnabled()) pageView()->onTouchCancelled(touch, event);
}

// A release outside the button counts as well; a real drag is filtered out later by m_moved.
template <class Self, class Names>
void ThumbnailGridItem<Self, Names>::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (button && (event == kTouchUpInside || event == kTouchUpOutside)) btnEvent(button);
}

// Reports the plain tap when double taps are off; with them on, updateTap() does it after the
// window. A release that follows a long tap is ignored, so one press does not report both.
// m_buttonEnabled holds back taps only, not long or double taps.
template <class Self, class Names>
void ThumbnailGridItem<Self, Names>::btnEvent(engine::ControlButton* button) {
    if (!m_delegate || button != getTouchButton() || m_doubleTapEnabled || m_longTapFired) return;
    deleteUpdateTapEvent();
    m_tapTimer = 0;
    if (!m_moved && m_buttonEnabled) report(Names::onTap(*m_delegate));
}

template <class Self, class Names> void ThumbnailGridItem<Self, Names>::updateTap(float dt) {
    if (!m_delegate || !m_longTapEnabled) return;
    // The gesture callback may release the last outside reference to this cell. Timer and state
    // are also cleared before each report, so a callback that touches the cell finds it idle.
    engine::RefPtr<ThumbnailGridItem> keep(this);
    const Delegate& d = *m_delegate;
    m_tapTimer += dt;
    if (!m_doubleTapEnabled) {
        if (m_tapTimer < kLongTapTime) return;
        deleteUpdateTapEvent();
        m_tapCount = 0;
        // Set even when the finger moved, so the later release is not taken for a tap.
        m_longTapFired = true;
        m_tapTimer = 0;
        if (!m_moved) report(Names::onLongTap(d));
        return;
    }
    if (m_tapTimer < kLongTapTime) {
        if (m_tapCount == 2) {
            deleteUpdateTapEvent();
            m_tapCount = 0;
            m_tapTimer = 0;
            if (!m_moved) report(Names::onDoubleTap(d));
        } else if (m_tapTimer >= kDoubleTapWindow && m_tapCount == 1 && m_released) {
            deleteUpdateTapEvent();
            m_tapCount = 0;
            m_tapTimer = 0;
            if (!m_moved && m_buttonEnabled) report(Names::onTap(d));
        }
        return;
    }
    deleteUpdateTapEvent();
    m_tapTimer = 0;
    m_longTapFired = true;
    // Still down at the long tap time means a long tap. A press already released by then, as when
    // one long frame skips past the window, is reported as a plain tap.
    const bool held = m_tapCount == 1 && !m_released;
    m_tapCount = 0;
    if (held) {
        if (!m_moved) report(Names::onLongTap(d));
    } else if (!m_moved && m_buttonEnabled) {
        report(Names::onTap(d));
    }
}

template <class Self, class Names>
void ThumbnailGridItem<Self, Names>::dumpProperties(engine::DumpWriter& out) const {
    PartsBase::dumpProperties(out);
    out.add("tap", m_buttonEnabled);
    out.add("doubleTap", m_doubleTapEnabled);
    out.add("longTap", m_longTapEnabled);
}

// The number is set only while the badge is shown, so a hidden badge keeps its old text.
template <class Self, class Names> void ThumbnailGridItem<Self, Names>::showBadge(bool shown, int num) {
    setNodeVisible("node_badge_base", shown);
    setNodeVisible("node_badge", shown);
    if (!shown) return;
    if (auto* badge = getObjectAs<PartsBase>("node_badge")) {
        DispUtils::PartsRunSequenceNamed(badge, "");
        badge->setText("num_badge", PelmoraFormat::format("%d", num));
    }
}

// Remove wins when both flags are set. Each branch sets text, image and scale, so a reused cell
// that changes from one to the other keeps nothing of the former.
template <class Self, class Names>
void ThumbnailGridItem<Self, Names>::showRemoveReplace(bool remove, bool replace, const char* removeTextId,
                                                       const char* replaceTextId) {
    setNodeVisible("node_name", remove || replace);
    if (!remove && !replace) return;
    auto* name = getObjectAs<PartsBase>("node_name");
    if (!name) return;
    auto* lang = CCINIParserManager::getInstance();
    if (remove) {
        name->setText("txt_name", lang->getCNLang(removeTextId));
        name->setImg("btnImage", "images/ui/btn_00253.png");
        name->setNodeScale("btnImage", 0.85f, 0.75f);
    } else {
        name->setText("txt_name", lang->getCNLang(replaceTextId));
        name->setImg("btnImage", "images/ui/btn_00015.png");
        name->setNodeScale("btnImage", 0.85f, 0.85f);
    }
    DispUtils::PartsRunSequenceNamed(name, "Default Timeline");
}

template <class Self, class Names> void ThumbnailGridItem<Self, Names>::showNewIcon(bool shown) {
    setNodeVisible("ccb_new", shown);
    if (shown) DispUtils::PartsRunSequenceNamed(getObjectAs<PartsBase>("ccb_new"), "idle");
}

// A count of 3 is shown as "×3".
template <class Self, class Names>
void ThumbnailGridItem<Self, Names>::showSelectedCount(bool shown, int count) {
    setNodeVisible("node_selected_count_base", shown);
    setNodeVisible("node_selected_count", shown);
    if (!shown) return;
    if (auto* counter = getObjectAs<PartsBase>("node_selected_count"))
        counter->setText("txt_count", PelmoraFormat::format("×%d", count));
}

// Shows or hides a part and runs its sequence each time it is shown, even if it was visible
// already.
template <class Self, class Names>
void ThumbnailGridItem<Self, Names>::setPartsVisible(const char* member, bool visible) {
    setNodeVisible(member, visible);
    if (visible) DispUtils::PartsRunSequenceNamed(getObjectAs<PartsBase>(member), "");
}

template <class Self, class Names> void ThumbnailGridItem<Self, Names>::setMask(bool mask) {
    setNodeVisible("node_mask", mask);
}

// One text node serves both messages, and the first has priority when both apply.
template <class Self, class Names>
void ThumbnailGridItem<Self, Names>::setMessage(bool firstMessage, bool secondMessage,
                                                const MarkTexts& texts) {
    setNodeVisible("txt_msg", firstMessage || secondMessage);
    if (firstMessage || secondMessage)
        setText("txt_msg", CCINIParserManager::getInstance()->getCNLang(
                               firstMessage ? texts.sameMessage : texts.overCostMessage));
}
