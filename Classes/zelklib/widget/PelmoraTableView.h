#pragma once
// The game's lists: the engine's table view with row slide-in and slide-out, row
// showing and hiding, a scroll-position reading, the cells in use and an optional
// touch listener of chosen priority; a horizontal form that can fill from the right;
// and a data source and delegate made of settable callbacks.
#include <functional>
#include <vector>

#include "engine/ui/TableView.h"

class PelmoraTableViewDataSource : public engine::TableViewDataSource {
public:
    std::function<engine::Size(engine::TableView*, ssize_t)> cellSizeCallback;
    std::function<engine::TableViewCell*(engine::TableView*, ssize_t)> cellAtIndexCallback;
    std::function<ssize_t(engine::TableView*)> cellCountCallback;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
};

class PelmoraTableViewDelegate : public engine::TableViewDelegate {
public:
    using CellCallback = std::function<void(engine::TableView*, engine::TableViewCell*)>;
    using ScrollCallback = std::function<void(engine::ScrollView*)>;

    CellCallback callbackOnTouched;
    CellCallback callbackOnHighlight;
    CellCallback callbackOnUnhilight;
    CellCallback callbackOnWillRecycle;
    ScrollCallback callbackOnDidScroll;
    ScrollCallback callbackOnDidZoom;

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellWillRecycle(engine::TableView* table, engine::TableViewCell* cell) override;

    virtual CellCallback getCallbackOnTouched() const { return callbackOnTouched; }
    virtual void setCallbackOnTouched(CellCallback cb) { callbackOnTouched = std::move(cb); }
    virtual CellCallback getCallbackOnHighlight() const { return callbackOnHighlight; }
    virtual void setCallbackOnHighlight(CellCallback cb) { callbackOnHighlight = std::move(cb); }
    virtual CellCallback getCallbackOnUnhilight() const { return callbackOnUnhilight; }
    virtual void setCallbackOnUnhilight(CellCallback cb) { callbackOnUnhilight = std::move(cb); }
    virtual CellCallback getCallbackOnWillRecycle() const { return callbackOnWillRecycle; }
    virtual void setCallbackOnWillRecycle(CellCallback cb) { callbackOnWillRecycle = std::move(cb); }
    virtual ScrollCallback getCallbackOnDidScroll() const { return callbackOnDidScroll; }
    virtual void setCallbackOnDidScroll(ScrollCallback cb) { callbackOnDidScroll = std::move(cb); }
    virtual ScrollCallback getCallbackOnDidZoom() const { return callbackOnDidZoom; }
    virtual void setCallbackOnDidZoom(ScrollCallback cb) { callbackOnDidZoom = std::move(cb); }
};

class PelmoraTableView : public engine::TableView {
public:
    // Fixed int: callers hand an int; values other than 0 and 1 rest at 0.
    enum CellOrigin : int { kCellOriginCenter = 0, kCellOriginLeft = 1 };

    static PelmoraTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize,
                                    engine::Node* container);
    static PelmoraTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);
    static PelmoraTableView* create();
    ~PelmoraTableView() override;
    const char* getTypeName() const override { return "PelmoraTableView"; }

    bool initWithViewSize(const engine::Size& viewSize, engine::Node* container = nullptr) override;
    void setCellOriginType(int origin) { cellOriginType = static_cast<CellOrigin>(origin); }
    void showListItem();
    void hideListItem();
    void setListItemVisible(bool visible);
    float getScrollPosition() const;
    std::vector<engine::TableViewCell*> getCellList();
    void setTouchPriority(int priority);

    CellOrigin cellOriginType = kCellOriginLeft;
    bool listItemMoving = false;
    engine::EventListenerTouchOneByOne* priorityTouchListener = nullptr;

protected:
    // Start and resting coordinates of a row's content node along the slide axis.
    static void slideCoordinates(int origin, float extent, float nodeExtent, float& start, float& rest);
    void finishLayout(engine::TableViewDataSource* dataSource);
    // A table of kind T over the source, laid out once (null when its init fails).
    template <class T>
    static T* make(engine::TableViewDataSource* dataSource, const engine::Size& viewSize,
                   engine::Node* container);
};

class PelmoraHorizontalTableView : public PelmoraTableView {
public:
    // Fixed int too: their setters take a caller's int.
    enum HorizontalCellOrigin : int { kHorizontalOriginCenter = 0, kHorizontalOriginBottom = 1 };
    enum HorizontalFillOrder : int { kFillFromLeft = 0, kFillFromRight = 1 };

    static PelmoraHorizontalTableView* create(engine::TableViewDataSource* dataSource,
                                              const engine::Size& viewSize, engine::Node* container);
    static PelmoraHorizontalTableView* create(engine::TableViewDataSource* dataSource,
                                              const engine::Size& viewSize);
    static PelmoraHorizontalTableView* create();
    const char* getTypeName() const override { return "PelmoraHorizontalTableView"; }

    bool initWithViewSize(const engine::Size& viewSize, engine::Node* container = nullptr) override;
    void setHorizontalCellOriginType(int origin) {
        horizontalCellOriginType = static_cast<HorizontalCellOrigin>(origin);
    }
    void setHorizontalFillOrder(int order);
    HorizontalFillOrder getHorizontalFillOrder() const { return horizontalFillOrder; }
    // Shadow, not override, the vertical view's slides (these run on the y axis): call them
    // through a PelmoraHorizontalTableView*.
    void showListItem();
    void hideListItem();

    void scrollViewDidScroll(engine::ScrollView* view) override;

    HorizontalCellOrigin horizontalCellOriginType = kHorizontalOriginCenter;
    HorizontalFillOrder horizontalFillOrder = kFillFromLeft;

protected:
    engine::Vec2 _offsetFromIndex(ssize_t index) override;
    ssize_t _indexFromOffset(engine::Vec2 offset) override;
};
