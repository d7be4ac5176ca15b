#pragma once
// The present list of the box and the history: one fixed-size cell per present from the
// owner's list getter, a scroll bar while the list is taller than its area, and the scroll
// position kept across a rebuild.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/Config/ConfigPresent.h"
#include "engine/scene/Node.h"
#include "engine/ui/TableView.h"

class PelmoraTableView;
class PresentListItem;
class SpriteBuilderScrollBar;
namespace testsupport {
struct TestAccess;
}

class PresentListBox : public engine::Node,
                       public engine::TableViewDataSource,
                       public engine::TableViewDelegate {
public:
    static constexpr int kCellTag = 1001;
    static constexpr float kCellWidth = 320, kCellHeight = 85;
    using ListGetFunc = std::function<std::vector<ConfigPresent::PresentInfo>()>;
    using Callback = std::function<void(PresentListItem*)>;

    static PresentListBox* create();
    const char* getTypeName() const override { return "PresentListBox"; }

    void setListGetFunc(ListGetFunc f) { _listGetFunc = std::move(f); }
    void setCallbackOnReceive(Callback f) { _onReceive = std::move(f); }
    void setCallbackOnTouch(Callback f) { _onTouch = std::move(f); }
    void buildListView(const engine::Size& size);
    float getScrollOffsetY() const;
    void setScrollOffsetY(float y);
    PelmoraTableView* getTableView() const { return _tableView; }

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

private:
    friend struct testsupport::TestAccess;

    ListGetFunc _listGetFunc;
    Callback _onReceive;
    Callback _onTouch;
    PelmoraTableView* _tableView = nullptr;       // child of the list box
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of the list box
    std::int64_t _presentCount = 0;
};
