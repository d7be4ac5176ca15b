#pragma once
// What the story list screens share: the screen with its layout members and one list table
// (its data source and delegate), the story music, the caption opened once it shows, and the
// list's scroll bar following the table.
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/ui/TableView.h"

class PelmoraTableView;
class SpriteBuilderScrollBar;

class PrinceStoryListScreen : public PelmoraCoreLayer,
                              public PartsBaseObj,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
public:
    void buildViews() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    // The list's operations, in this order: cell size, cell at index, number of cells, cell
    // touched, scroll, zoom. Each screen gives its own cells.
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override {
        return engine::TableViewDataSource::tableCellSizeForIndex(table, idx);
    }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override = 0;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override = 0;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

protected:
    PelmoraTableView* _tableView = nullptr;       // child of "node_position"
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of "node_position"; only for a long list
};
