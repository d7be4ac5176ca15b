#pragma once
// Pages side by side (or stacked, vertically) of which one shows. A drag moves the
// pages with the finger, never past the first or the last page; on release the view
// settles on the page that covers more than half of it, moving at a constant speed
// for AUTO_SCROLL_DURATION, and then fires the page-turning event. A tap also
// settles (on the current page) and fires it.
#include <functional>
#include <vector>

#include "engine/ui/LayoutWidget.h"

namespace engine {

enum PageViewEventType { PAGEVIEW_EVENT_TURNING };
using SEL_PageViewEvent = void (Ref::*)(Ref*, PageViewEventType);

class PageView : public Layout {
public:
    enum class EventType { TURNING };
    enum class Direction { HORIZONTAL = 0, VERTICAL = 1 };
    enum class TouchDirection { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };
    using ccPageViewCallback = std::function<void(Ref*, EventType)>;

    static constexpr float AUTO_SCROLL_DURATION = 0.2f;
    // A child's touch that travels further than this turns into a page drag.
    static constexpr float CHILD_FOCUS_CANCEL_OFFSET = 5.f;

    PageView();
    ~PageView() override;
    static PageView* create();
    bool init() override;

    // --- pages ---
    void addPage(Layout* page); // retains the page until it is removed
    // The current index stays as it is (the page shown may change).
    void insertPage(Layout* page, int idx); // retains the page until it is removed
    void removePage(Layout* page);
    void removePageAtIndex(ssize_t idx);
    void removeAllPages();
    const std::vector<Layout*>& getPages() const { return _pages; }
    Layout* getPage(ssize_t idx) const;
    ssize_t getCurPageIndex() const { return _curPageIdx; }
    // Shows the page at once.
    void setCurrentPageIndex(ssize_t idx);
    // Settles on the page with the automatic scroll; out-of-range indices are ignored.
    virtual void scrollToPage(ssize_t idx);

    void setDirection(Direction direction);
    Direction getDirection() const { return _direction; }
    TouchDirection getTouchMoveDirection() const { return _touchMoveDirection; }
    bool isAutoScrolling() const { return _isAutoScrolling; }

    void addEventListener(const ccPageViewCallback& callback) { _eventCallback = callback; }
    // The target is not retained.
    void addEventListenerPageView(Ref* target, SEL_PageViewEvent selector);

    // Moves the pages by the offset as far as the first and last page allow;
    // false when nothing could move.
    virtual bool scrollPages(Vec2 offset);
    // Moves every page by the offset.
    virtual void movePages(Vec2 offset);
    // Every page at its place for the current index.
    void updateAllPagesPosition();
    void updateAllPagesSize();
    void doLayout() override;
    void setContentSize(const Size& size) override;

    // --- hooks ---
    virtual void handlePressLogic(Touch* touch);
    virtual void handleMoveLogic(Touch* touch);
    virtual void handleReleaseLogic(Touch* touch);
    virtual void pageTurningEvent();
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;
    void update(float dt) override;
    void onEnter() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    const char* getTypeName() const override { return "PageView"; }
    void dumpProperties(DumpWriter& out) const override;

protected:
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    void copyClonedWidgetChildren(Widget* model) override;
    virtual void autoScroll(float dt);
    Vec2 pagePosition(ssize_t idx) const;

    std::vector<Layout*> _pages; // retained, also children
    ssize_t _curPageIdx = 0;
    Direction _direction = Direction::HORIZONTAL;
    TouchDirection _touchMoveDirection = TouchDirection::LEFT;
    TouchDirection _autoScrollDirection = TouchDirection::LEFT;
    bool _isAutoScrolling = false;
    float _autoScrollDistance = 0.f; // still to go, signed, along the paging axis
    float _autoScrollSpeed = 0.f;    // points per second
    float _childFocusCancelOffset = CHILD_FOCUS_CANCEL_OFFSET;
    ccPageViewCallback _eventCallback;
    Ref* _pageViewEventListener = nullptr;
    SEL_PageViewEvent _pageViewEventSelector = nullptr;
};

} // namespace engine
