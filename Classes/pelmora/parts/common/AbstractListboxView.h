#pragma once
// A vertical list of arbitrary row nodes: the owner's callbacks answer the row count,
// sizes, content nodes and taps; a scroll bar, clamped offsets and a staggered
// slide-in and slide-out of the visible rows come on top.
#include <functional>
#include <map>
#include <vector>

#include "engine/ui/TableView.h"

class SpriteBuilderScrollBar;

namespace testsupport {
struct TestAccess;
}

class AbstractListboxView : public engine::Node,
                            public engine::TableViewDataSource,
                            public engine::TableViewDelegate {
public:
    static constexpr float kSlideTime = 0.2f;
    enum ListState { kHidden = 0, kShown = 1, kSliding = 2 };

    ~AbstractListboxView() override = default;
    const char* getTypeName() const override { return "AbstractListboxView"; }
    bool initWithViewSize(const engine::Size& viewSize);

    // The full height of all rows, not the node's own size.
    const engine::Size& getContentSize() const override;
    void setVisible(bool visible) override;
    void onExit() override { Node::onExit(); }
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void setCellCount(long long count) { m_cellCount = count; }
    void setCellNodeLoader(std::function<engine::Node*(long long)> loader) { m_loader = std::move(loader); }
    void setCellNodeLoader(std::function<engine::Node*()> loader);
    void setCellNodeSetupper(std::function<void(engine::Node*, long long)> setupper) {
        m_setupper = std::move(setupper);
    }
    void setCallbackTableCellSizeForIndex(std::function<engine::Size(engine::TableView*, long long)> f) {
        m_sizeForIndex = std::move(f);
    }
    void setCallbackCellTag(std::function<int(long long, int)> f) { m_cellTag = std::move(f); }
    void setCallbackGetTagList(std::function<std::vector<int>(int)> f) { m_tagList = std::move(f); }
    void _setCallbackOnCellTouched(std::function<void(long long)> f) { m_onTouched = std::move(f); }
    void _setCallbackOnCellHighlight(std::function<void(long long)> f) { m_onHighlight = std::move(f); }
    void _setCallbackOnCellUnhighlight(std::function<void(long long)> f) { m_onUnhighlight = std::move(f); }
    void setCallbackCompletedShowList(std::function<void()> f) { m_onShown = std::move(f); }
    void setCallbackCompletedHideList(std::function<void()> f) { m_onHidden = std::move(f); }

    void reloadData();
    void updateCellAtIndex(long long index);
    void showList();
    void hideList();
    bool isNowAnimation() const { return m_state == kSliding; }
    void setListVisible(bool visible);
    void setBounceable(bool bounceable);
    void setScrollEnable(bool enable);
    void setScrollBarVisible(bool visible);
    void setScrollBarOffset(const engine::Vec2& offset);
    bool isNeedScrollBar() const;
    void forceStopScrolling(bool animated);
    bool isScrolling() const;
    bool isTouchMoved() const;
    const engine::Size& getViewSize() const { return m_viewSize; }
    engine::Vec2 getContentOffset() const;
    engine::Vec2 getMinContentOffset() const;
    engine::Vec2 getMaxContentOffset() const;
    void setContentOffset(const engine::Vec2& offset, bool animated);
    std::vector<engine::Node*> getRunningCellNodes() const;
    // The table itself, for an owner's tap check on its motion: the table reports a tap while
    // the finger is still down, when its dragging flag is already set, so the check reads the
    // table's own decelerating and animating flags rather than isScrolling, which counts the drag.
    engine::TableView* getTableView() const { return m_table; }

private:
    friend struct testsupport::TestAccess;

    int rowTag(long long index) const;
    std::vector<engine::Node*> orderedContainers() const;
    void slide(bool in);

    engine::TableView* m_table = nullptr;          // child
    SpriteBuilderScrollBar* m_scrollBar = nullptr; // child
    engine::Size m_viewSize;
    long long m_cellCount = 0;
    engine::Size m_defaultCellSize{-1, -1};
    std::function<engine::Node*(long long)> m_loader;
    std::function<void(engine::Node*, long long)> m_setupper;
    bool m_listVisible = true;
    bool m_scrollBarVisible = true;
    engine::Vec2 m_scrollBarBase;
    engine::Vec2 m_scrollBarOffset;
    std::function<void(long long)> m_onTouched, m_onHighlight, m_onUnhighlight;
    std::map<long long, engine::Node*> m_running; // containers on stage, not owned
    std::function<void()> m_onShown, m_onHidden;
    std::function<engine::Size(engine::TableView*, long long)> m_sizeForIndex;
    std::function<int(long long, int)> m_cellTag;
    std::function<std::vector<int>(int)> m_tagList;
    int m_state = kHidden;
};
