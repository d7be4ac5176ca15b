#pragma once
// The paging the hideout's page screens (the gift collection, the date history) share: a page
// view of empty pages filled as they come near, the previous/next arrows and the scroll lock.
#include <algorithm>
#include <memory>
#include <vector>

#include "Classes/pelmora/Scene/hideout/scene/HideoutCaptionLayerBase.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/ui/LayoutWidget.h"

class HideoutPagedLayerBase : public HideoutCaptionLayerBase {
public:
    void setTouchEnabled(bool enabled) override;

    void setupPageButtons();
    void scroll(int index);
    void changePage(int index);
    virtual void updatePageIndex();
    virtual int getPageCount() const = 0;
    virtual void createPageContent(int index) = 0;

    ImprovedPageView* pageView = nullptr; // owned by "_scrollArea"

protected:
    // Puts a fresh view of that many empty pages into "_scrollArea", in place of the last one.
    bool buildPageView(int pages);

    // Fills an empty page with its share of the rows; bind gives each item its tap callback.
    template <class Page, class Item, class Data, class Bind>
    void fillPage(int index, const std::vector<std::shared_ptr<Data>>& rows, Bind bind) {
        if (!pageView || index < 0 || index >= getPageCount()) return;
        engine::Layout* page = pageView->getPage(index);
        if (!page || !page->getChildren().empty()) return;
        const int per = Page::getMaxItemCount();
        const int n = static_cast<int>(rows.size());
        std::vector<Item*> items;
        for (int i = per * index; i < std::min(per * index + per, n); ++i) {
            Item* item = Item::createFromCcb();
            if (!item) continue;
            item->setData(rows[static_cast<std::size_t>(i)]);
            bind(item);
            items.push_back(item);
        }
        Page* view = Page::createFromCcb();
        if (!view) return;
        const engine::Size size = pageView->getContentSize();
        view->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
        view->setDispData(items);
        page->addChild(view);
    }
};
