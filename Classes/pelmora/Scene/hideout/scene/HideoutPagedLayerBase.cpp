/*
 * Drives a page view whose pages start out empty and get their content when a page change comes
 * near them. The arrows ask scroll() for a neighbouring page; the view then reports the new page
 * through pageChangedCallback, and changePage() fills the pages around it and refreshes the
 * arrows. A null pageView means there is nothing to page, and the methods here check for it before
 * using it.
 */
#include "Classes/pelmora/Scene/hideout/scene/HideoutPagedLayerBase.h"

#include "Classes/pelmora/parts/common/SwipeLeft.h"

void HideoutPagedLayerBase::setTouchEnabled(bool enabled) {
    touchEnabled = enabled;
    if (pageView) pageView->setTouchEnabled(enabled);
}

bool HideoutPagedLayerBase::buildPageView(int pages) {
    engine::Node* area = getObject("_scrollArea");
    if (!area) return false;
    // The old view leaves the area before its pointer is cleared, so a failed create() below
    // leaves pageView null rather than pointing at a removed node.
    if (pageView) {
        pageView->removeFromParent();
        pageView = nullptr;
    }
    const engine::Size size = area->getContentSize();
    ImprovedPageView* view = ImprovedPageView::create();
    if (!view) return false;
    view->setTouchEnabled(true);
    view->setContentSize(size);
    view->pageChangedCallback = [this](std::int64_t page, int) { changePage(static_cast<int>(page)); };
    view->pageChangeStartCallback = [](std::int64_t, std::int64_t) {};
    for (int i = 0; i < pages; ++i) {
        engine::Layout* page = engine::Layout::create();
        if (!page) continue;
        page->setContentSize(size);
        view->addPage(page);
    }
    area->addChild(view);
    pageView = view;
    return true;
}

void HideoutPagedLayerBase::setupPageButtons() {
    if (auto* prev = getObjectAs<SwipeLeft>("_prevPageButton"))
        prev->callback = [this](SwipeLeft*) {
            if (!touchEnabled || !pageView) return;
            const int current = static_cast<int>(pageView->getCurPageIndex());
            scroll(current > 0 ? current - 1 : 0);
        };
    if (auto* next = getObjectAs<SwipeRight>("_nextPageButton"))
        next->callback = [this](SwipeLeft*) {
            if (!touchEnabled || !pageView) return;
            const int current = static_cast<int>(pageView->getCurPageIndex());
            // On the last of five pages current is 4, so the target stays 4 instead of running
            // past the end.
            scroll(current < getPageCount() - 1 ? current + 1 : getPageCount() - 1);
        };
}

void HideoutPagedLayerBase::scroll(int index) {
    if (!touchEnabled || !pageView || pageView->isMovingPage()) return;
    if (index < 0 || index >= getPageCount()) return;
    pageView->scrollToPage(index);
}

void HideoutPagedLayerBase::changePage(int index) {
    // With five pages, index 0 fills pages 0 and 1, and index 4 fills 3 and 4. With no pages last
    // is -1 and the loop does not run.
    const int first = std::max(index - 1, 0);
    const int last = std::min(index + 1, getPageCount() - 1);
    for (int i = first; i <= last; ++i)
        createPageContent(i);
    updatePageIndex();
}

void HideoutPagedLayerBase::updatePageIndex() {
    if (!pageView) {
        setNodeVisible("_prevPageButton", false);
        setNodeVisible("_nextPageButton", false);
        return;
    }
    const int current = static_cast<int>(pageView->getCurPageIndex());
    setNodeVisible("_prevPageButton", current > 0);
    setNodeVisible("_nextPageButton", current < getPageCount() - 1);
}
