#pragma once
// What the archive's lists share: a table that is its own data source, filled from the top,
// with a delegate made of callbacks, and a scroll bar beside it (under the list's parent)
// only while its rows are taller than the view.
#include <memory>

#include "Classes/zelklib/widget/PelmoraTableView.h"

class SpriteBuilderScrollBar;

class ArchiveTableViewBase : public PelmoraTableView, protected engine::TableViewDataSource {
public:
    ~ArchiveTableViewBase() override;

    // After a reload: the bar added or taken away, then the rows shown `distanceFromTop` below
    // their top (at most down to their bottom); rows shorter than the view sit at its top.
    void setupScrollBar(float distanceFromTop);
    // The bar goes with the list.
    void setVisible(bool visible) override;
    SpriteBuilderScrollBar* getScrollBar() const { return _scrollBar; }

protected:
    // `barInset`: how far left of the view's right edge the bar stands.
    explicit ArchiveTableViewBase(float barInset) : _barInset(barInset) {}
    template <class T> static T* createList(const engine::Size& viewSize) {
        auto* view = new T();
        if (!view->initList(viewSize)) {
            delete view;
            return nullptr;
        }
        view->autorelease();
        return view;
    }
    bool initList(const engine::Size& viewSize);

    std::unique_ptr<PelmoraTableViewDelegate> _delegate;

private:
    SpriteBuilderScrollBar* _scrollBar = nullptr; // a sibling under the view's parent
    float _barInset = 0;
};
