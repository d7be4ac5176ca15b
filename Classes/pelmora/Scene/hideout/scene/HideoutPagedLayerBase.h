/*
 * Keeps a page view, its arrows and its touch lock in step for a screen class passed in as Self.
 * State such as pageView and touchEnabled lives in the screen and is reached through self(), so
 * this template adds no fields of its own. A screen first calls buildPageView() and
 * setupPageButtons(); after that, page changes reported by the view reach changePage(), which has
 * the screen create content for the current page and its neighbours. The screen's
 * createPageContent() can hand that work to fillPage(), which leaves pages that already have
 * content alone.
 */
#pragma once
// The paging the hideout's page screens (the gift collection, the date history) share: a page
// view of empty pages filled as they come near, the previous/next arrows and the scroll lock.
// The screen (Self) holds `pageView` and gives `getPageCount()` and `createPageContent(index)`;
// it may give its own `updatePageIndex()`.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "Classes/pelmora/Scene/hideout/scene/HideoutCaptionLayerBase.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/ui/LayoutWidget.h"

template <class Self> class HideoutPagedLayerBase : public HideoutCaptionLayerBase<Self> {
public:
    // The flag is stored even without a view, because the arrows and scroll() check it themselves;
    // the view gets the same value so that dragging is locked together with the arrows.
    void setTouchEnabled(bool enabled) override {
        this->self().touchEnabled = enabled;
        if (ImprovedPageView* view = this->self().pageView) view->setTouchEnabled(enabled);
    }

    // The callbacks look the view up at each tap instead of capturing it, so they keep working
    // after buildPageView() has replaced it.
    void setupPageButtons() {
        if (auto* prev = this->template getObjectAs<SwipeLeft>("_prevPageButton"))
            prev->callback = [this](SwipeLeft*) {
                ImprovedPageView* view = this->self().pageView;
                if (!this->self().touchEnabled || !view) return;
                const int current = static_cast<int>(view->getCurPageIndex());
                scroll(current > 0 ? current - 1 : 0);
            };
        if (auto* next = this->template getObjectAs<SwipeRight>("_nextPageButton"))
            next->callback = [this](SwipeLeft*) {
                ImprovedPageView* view = this->self().pageView;
                if (!this->self().touchEnabled || !view) return;
                const int current = static_cast<int>(view->getCurPageIndex());
                const int pages = this->self().getPageCount();
                scroll(current < pages - 1 ? current + 1 : pages - 1);
            };
    }
    // A request during a running page move is dropped, not queued, so quick taps on an arrow do
    // not add up. Indexes outside 0 to getPageCount() - 1 are ignored.
    void scroll(int index) {
        ImprovedPageView* view = this->self().pageView;
        if (!this->self().touchEnabled || !view || view->isMovingPage()) return;
        if (index < 0 || index >= this->self().getPageCount()) return;
        view->scrollToPage(index);
    }
    void changePage(int index) {
        const int first = std::max(index - 1, 0);
        const int last = std::min(index + 1, this->self().getPageCount() - 1);
        for (int i = first; i <= last; ++i)
            this->self().createPageContent(i);
        // Called through self() so that a screen's own updatePageIndex() replaces the one below.
        this->self().updatePageIndex();
    }
    void updatePageIndex() {
        ImprovedPageView* view = this->self().pageView;
        if (!view) {
            this->setNodeVisible("_prevPageButton", false);
            this->setNodeVisible("_nextPageButton", false);
            return;
        }
        const int current = static_cast<int>(view->getCurPageIndex());
        this->setNodeVisible("_prevPageButton", current > 0);
        this->setNodeVisible("_nextPageButton", current < this->self().getPageCount() - 1);
    }

protected:
    // Puts a fresh view of that many empty pages into "_scrollArea", in place of the last one.
    bool buildPageView(int pages) {
        engine::Node* area = this->getObject("_scrollArea");
        if (!area) return false;
        // A reference to the screen's own pointer, so clearing or setting kept changes pageView
        // itself. The pointer does not own the view; the scroll area holds it as a child.
        ImprovedPageView*& kept = this->self().pageView;
        if (kept) {
            kept->removeFromParent();
            kept = nullptr;
        }
        const engine::Size size = area->getContentSize();
        ImprovedPageView* view = ImprovedPageView::create();
        if (!view) return false;
        view->setTouchEnabled(true);
        view->setContentSize(size);
        view->pageChangedCallback = [this](std::int64_t page, int) { changePage(static_cast<int>(page)); };
        view->pageChangeStartCallback = [](std::int64_t, std::int64_t) {};
        // The pages are only sized here. The number passed in should match getPageCount(), because
        // scroll(), changePage() and fillPage() check their indexes against that count.
        for (int i = 0; i < pages; ++i) {
            engine::Layout* page = engine::Layout::create();
            if (!page) continue;
            page->setContentSize(size);
            view->addPage(page);
        }
        area->addChild(view);
        kept = view;
        return true;
    }

    // Fills an empty page with its share of the rows; bind gives each item its tap callback.
    template <class Page, class Item, class Data, class Bind>
    void fillPage(int index, const std::vector<std::shared_ptr<Data>>& rows, Bind bind) {
        ImprovedPageView* pageView = this->self().pageView;
        if (!pageView || index < 0 || index >= this->self().getPageCount()) return;
        engine::Layout* page = pageView->getPage(index);
        // Neighbouring pages are asked for again on later page changes; a page that already has a
        // child is left as it is, so its items are not built twice.
        if (!page || !page->getChildren().empty()) return;
        const int per = Page::getMaxItemCount();
        const int n = static_cast<int>(rows.size());
        std::vector<Item*> items;
        // With 6 items a page and 14 rows, page 2 starts at 12 and stops at 14, so it gets two
        // items.
        for (int i = per * index; i < std::min(per * index + per, n); ++i) {
            Item* item = Item::createFromCcb();
            if (!item) continue;
            // The data is set before bind runs, so the tap callback can be built from the item's
            // own row.
            item->setData(rows[static_cast<std::size_t>(i)]);
            bind(item);
            items.push_back(item);
        }
        Page* view = Page::createFromCcb();
        if (!view) return;
        const engine::Size size = pageView->getContentSize();
        // The middle of the page, since buildPageView() gave each page the same size as the view:
        // 600 by 400 gives (300, 200).
        view->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
        view->setDispData(items);
        page->addChild(view);
    }
};
