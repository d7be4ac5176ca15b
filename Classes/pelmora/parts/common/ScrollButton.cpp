/*
 * Feeds each touch event first to the attached container and then to the ClipButton base, so one
 * finger can both scroll and press. m_moved links the handlers: a touch begins with it false, a
 * long drag sets it, and isTouchInside() then denies the hit until the touch ends or is cancelled.
 */
#include "Classes/pelmora/parts/common/ScrollButton.h"

#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/events/Touch.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr float kDragDistance = 25.f;

} // namespace

ScrollButton* ScrollButton::create() {
    return engine::createAutoreleased<ScrollButton>();
}

bool ScrollButton::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    m_moved = false;
    // The scroll view wins when both containers are set; the page view is used only without one.
    // All four handlers keep this order, so one container sees the whole touch.
    if (m_scrollView)
        m_scrollView->onTouchBegan(touch, event);
    else if (m_pageView)
        m_pageView->onTouchBegan(touch, event);
    const bool taken = ClipButton::onTouchBegan(touch, event);
    // A touch the button does not take sends it nothing more, so the view would keep it (and
    // read it once it is freed, at the next touch): the view lets it go again.
    if (!taken) {
        if (m_scrollView)
            m_scrollView->onTouchCancelled(touch, event);
        else if (m_pageView)
            m_pageView->onTouchCancelled(touch, event);
    }
    return taken;
}

void ScrollButton::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    // Measured from the start point, not the last event, and never unset during the touch:
    // dragging 30 points out and back still counts as moved. Exactly 25 does not.
    if (!m_moved && touch->getStartLocation().distance(touch->getLocation()) > kDragDistance) m_moved = true;
    if (m_scrollView)
        m_scrollView->onTouchMoved(touch, event);
    else if (m_pageView)
        m_pageView->onTouchMoved(touch, event);
    ClipButton::onTouchMoved(touch, event);
}

void ScrollButton::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (m_scrollView)
        m_scrollView->onTouchEnded(touch, event);
    else if (m_pageView)
        m_pageView->onTouchEnded(touch, event);
    ClipButton::onTouchEnded(touch, event);
    // Cleared only after the base call, which may still ask isTouchInside() about this touch.
    m_moved = false;
}

void ScrollButton::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    if (m_scrollView)
        m_scrollView->onTouchCancelled(touch, event);
    else if (m_pageView)
        m_pageView->onTouchCancelled(touch, event);
    ClipButton::onTouchCancelled(touch, event);
    m_moved = false;
}

bool ScrollButton::isTouchInside(engine::Touch* touch) {
    return !m_moved && ClipButton::isTouchInside(touch);
}
