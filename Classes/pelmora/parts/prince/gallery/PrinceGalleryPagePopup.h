#pragma once
// The page-jump popup of the paged prince screens: the page numbers in a list, three to a
// row; a chosen page is reported by its index (0 first) and the popup hides itself.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/ui/TableView.h"

class PrinceGalleryPageItem;
class SpriteBuilderScrollBar;

class PrinceGalleryPagePopup : public PartsBase,
                               public engine::TableViewDataSource,
                               public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/gallery/PrinceGalleryPagePopup";
    static constexpr int kColumns = 3;
    static constexpr float kCellWidth = 220.0f;
    static constexpr float kCellHeight = 65.0f;
    static constexpr int kItemTagBase = 100;
    using Callback = std::function<void(int page)>;

    static PrinceGalleryPagePopup* create();
    // Null when the layout cannot be read or its root is another class.
    static PrinceGalleryPagePopup* createFromFile();
    ~PrinceGalleryPagePopup() override;
    const char* getTypeName() const override { return "PrinceGalleryPagePopup"; }
    void completedAnimationSequenceNamed(const char* sequence) override;

    // Stores the count and builds the list (once).
    void setDispData(int pageCount);
    virtual Callback getCallbackOnClick() const { return _onClick; }
    virtual void setCallbackOnClick(Callback f) { _onClick = std::move(f); }
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void cellTouched(PrinceGalleryPageItem* item);
    void createTableView();
    void hide(float delay) override;
    int getPageCount() const { return _pageCount; }
    engine::TableView* getTableView() const { return _tableView; }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

private:
    engine::TableView* _tableView = nullptr;      // a child of "node_scroll"
    SpriteBuilderScrollBar* _scrollBar = nullptr; // a child of "node_scroll"
    int _pageCount = 0;
    Callback _onClick;
};
