#pragma once
// The shared condition list: one row per label, a tap only moves the highlight, OK reports
// the highlighted label's position in the full list. With conditions it also offers a
// keyword box over their names and readings.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/ui/TableView.h"

class PrinceGallerySelectPopup : public PartsBase,
                                 public engine::TableViewDataSource,
                                 public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/gallery/PrinceGallerySelectPopup";
    static constexpr const char* kNodeName = "pelmora-popup-PrinceSelectPopup";
    static constexpr int kItemTag = 100;
    using Callback = std::function<void(long, bool)>;

    static PrinceGallerySelectPopup* create();
    static PrinceGallerySelectPopup* createFromFile();
    ~PrinceGallerySelectPopup() override;
    const char* getTypeName() const override { return "PrinceGallerySelectPopup"; }

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    void setDispData(const std::string& title, const std::vector<std::string>& labels,
                     const std::string& current);
    void setDispData(const std::string& title, const std::vector<CardSelectCondtion>& conditions,
                     const std::string& current);
    void setTextbox();
    void setCallbackOnClick(Callback f) { _callbackOnClick = std::move(f); }

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    const std::vector<std::string>& getDispLabels() const { return _dispLabels; }
    const std::string& getSelectedLabel() const { return _selected; }
    engine::TableView* getTableView() const { return _tableView; }

private:
    void rebuild();
    long indexOfSelected() const;

    std::vector<std::string> _labels;     // the full list, in the opener's order
    std::vector<std::string> _dispLabels; // those the keyword leaves
    std::vector<CardSelectCondtion> _conditions;
    std::string _selected;
    Callback _callbackOnClick;
    engine::TableView* _tableView = nullptr; // a child of "node_scroll"
};
