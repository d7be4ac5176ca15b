#pragma once
// The page view of the paged screens: a drag threshold, a flick decided over the last
// few touch points, a fixed-time settle, page-change callbacks and a vertical mode.
// LoopPageView moves pages from one end to the other so paging never ends.
#include <cstdint>
#include <functional>

#include "Classes/zelklib/utils/ScrollingUtil.h"
#include "engine/ui/PageView.h"

class ImprovedPageView : public engine::PageView {
public:
    static ImprovedPageView* create();
    const char* getTypeName() const override { return "ImprovedPageView"; }

    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void interceptTouchEvent(TouchEventType event, engine::Widget* sender, engine::Touch* touch) override;
    void scrollToPage(ssize_t index) override;
    void handleMoveLogic(engine::Touch* touch) override;
    void handleReleaseLogic(engine::Touch* touch) override;

    void setupVerticalScrollMode();
    bool isMovingPage() const;
    void handlePressLogic(engine::Touch* touch) override;
    void startAutoScrollTo(ssize_t index);
    void autoScrolling(float dt);

protected:
    float axisOf(const engine::Vec2& p) const { return getDirection() == Direction::VERTICAL ? p.y : p.x; }

    ScrollingUtil autoScroller;

public:
    std::function<void(std::int64_t page, int moveCode)> pageChangedCallback;
    std::function<void(std::int64_t newPage, std::int64_t previousPage)> pageChangeStartCallback;

protected:
    ScrollingUtil touchScroller;
    std::int64_t lastNotifiedPage = -1;
};

class LoopPageView : public ImprovedPageView {
public:
    const char* getTypeName() const override { return "LoopPageView"; }
    void onEnter() override;
    void pageTurningEvent() override;
    void setCurPageIndex(ssize_t index) { _curPageIdx = index; }
    void scrollToPageImmediately(ssize_t index);
    void updatePagesForLoop();
};
