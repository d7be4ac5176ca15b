#pragma once
// A popup that lists one-line rows (PrinceGallerySelectItem) in "node_scroll" with one of them
// highlighted; "node_info" shows while the list is empty, a tap moves the highlight, "_btnOk"
// answers once and an "end" timeline takes it away. Subclasses hold what the rows stand for,
// what OK reports and what their other buttons do.
#include <cstddef>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/ui/TableView.h"

class PrinceGallerySelectItem;
class SpriteBuilderScrollBar;
namespace testsupport {
struct TestAccess;
}

class SelectListPopup : public PartsBase,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate {
public:
    static constexpr int kItemTag = 100;

    ~SelectListPopup() override;
    void onEnter() override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    engine::TableView* getTableView() const { return _tableView; }
    // Builds the list once; nothing when it is already there.
    void createTableView();
    SpriteBuilderScrollBar* getScrollBar() const { return _scrollBar; }

protected:
    // A refresh empties "node_scroll" first; the first build adds to what the layout put there.
    void rebuild(bool showInfo = true, bool emptyArea = true);
    // The text the keyword box "input_field" holds.
    std::string typedKeyword();
    // The row's item, found by its tag.
    PrinceGallerySelectItem* itemOf(engine::TableViewCell* cell, int tag = kItemTag) const;

    virtual int rowTag(std::size_t) const { return kItemTag; }
    // By default the highlight follows the row's text (_selected).
    virtual bool isRowSelected(std::size_t row, const PrinceGallerySelectItem& item) const;
    // Moves the highlight to the touched row; false leaves the list as it is.
    virtual bool selectRow(engine::TableViewCell* cell);
    // Tells the opener what is chosen (OK).
    virtual void answer() = 0;
    // Other buttons of the popup: which it answers (with the same sound), and what they do.
    virtual bool handlesButton(const std::string&) const { return false; }
    virtual void pressButton(const std::string&) {}

    std::vector<std::string> _rows;               // the texts shown, in order
    std::string _selected;                        // the highlighted row's text
    engine::TableView* _tableView = nullptr;      // a child of "node_scroll"
    SpriteBuilderScrollBar* _scrollBar = nullptr; // beside it, in "node_scroll", only when it scrolls

private:
    friend struct testsupport::TestAccess;
};
