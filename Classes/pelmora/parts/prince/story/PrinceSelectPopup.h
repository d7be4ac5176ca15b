/*
 * The popup is the data source and delegate of its own table: it keeps the texts, and the table
 * asks it for the row count, the row size and the cells. Setting the texts also builds the table,
 * so that call is what makes the rows appear. Taps travel from a tile's button through the tile's
 * callback to the popup's callback, which gets the row index.
 */
#pragma once
// A titled column of plain texts that reports the index of the entry tapped and closes; its
// close button closes it without a report. One entry is a PrinceSelectItem.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/ui/TableView.h"

class PelmoraTableView;
class SpriteBuilderScrollBar;

// One row's content: it holds a text and a callback without arguments, and leaves the index to
// whoever sets that callback.
class PrinceSelectItem : public PartsBase {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kLayout = "ccbi/parts/prince/story/PrinceSelectItem";
    static PrinceSelectItem* create();
    const char* getTypeName() const override { return "PrinceSelectItem"; }

    void setDispData(const std::string& text);
    virtual const std::string& getDispText() const { return dispText; }
    // Changes the stored string alone; setDispData also redraws the label.
    virtual void setDispText(const std::string& text) { dispText = text; }
    virtual Callback getCallbackOnClick() const { return callbackOnClick; }
    virtual void setCallbackOnClick(Callback f) { callbackOnClick = std::move(f); }
    void btnEvent(engine::Ref* sender, unsigned int event) override;

private:
    std::string dispText;
    Callback callbackOnClick;
};

class PrinceSelectPopup : public PartsBase,
                          public engine::TableViewDataSource,
                          public engine::TableViewDelegate {
public:
    using Callback = std::function<void(long index)>;
    static constexpr const char* kLayout = "ccbi/parts/prince/story/PrinceSelectPopup";
    static constexpr const char* kPopupName = "pelmora-popup-PrinceSelectPopup";
    // The tag a tile gets inside its cell; a reused cell finds its tile by it.
    static constexpr int kItemTag = 100;

    static PrinceSelectPopup* create();
    static PrinceSelectPopup* createFromFile();
    const char* getTypeName() const override { return "PrinceSelectPopup"; }

    void setDispData(const std::string& title, const std::vector<std::string>& texts);
    void createTableView();
    virtual Callback getCallbackOnClick() const { return callbackOnClick; }
    // Tiles read this callback at the moment of the tap, so it may be set before or after the
    // texts. The index is the zero-based place in the texts passed to setDispData.
    virtual void setCallbackOnClick(Callback f) { callbackOnClick = std::move(f); }

    // The same size for each row, whatever its text: six entries make a column 210 high.
    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return engine::Size(220, 35); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override {
        return static_cast<ssize_t>(items.size());
    }
    // Empty because the tap arrives through the tile's own button.
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    // Null until setDispData has built the table.
    PelmoraTableView* getTableView() const { return tableView; }
    SpriteBuilderScrollBar* getScrollBar() const { return scrollBar; }

private:
    PelmoraTableView* tableView = nullptr;       // child of "node_scroll"
    SpriteBuilderScrollBar* scrollBar = nullptr; // child of "node_scroll"; only for a long list
    // A copy of the caller's texts; row n shows items[n].
    std::vector<std::string> items;
    Callback callbackOnClick;
};
