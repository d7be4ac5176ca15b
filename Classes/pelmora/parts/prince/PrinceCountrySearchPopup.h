#pragma once
// Choosing one country out of those of the owned princes: a list by reading, narrowed by a
// keyword; OK reports the highlighted name and whether it is one of the countries listed.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/ui/TableView.h"

class PrinceCountrySearchPopup : public PartsBase,
                                 public engine::TableViewDataSource,
                                 public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceCountrySearchPopup";
    static constexpr const char* kNodeName = "pelmora-popup-PrinceCountrySearchPopup";
    static constexpr int kItemTag = 100;
    using Callback = std::function<void(std::string, bool)>;

    static PrinceCountrySearchPopup* create();
    static PrinceCountrySearchPopup* createFromFile();
    ~PrinceCountrySearchPopup() override;
    const char* getTypeName() const override { return "PrinceCountrySearchPopup"; }

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    // Countries by reading, and the name chosen now.
    void setDispData(const std::map<std::string, std::string>& countries, const std::string& current);
    void setTextbox();
    void setCallbackOnClick(Callback f) { _callbackOnClick = std::move(f); }

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    const std::vector<std::string>& getDispNames() const { return _dispNames; }
    const std::string& getSelectedName() const { return _selected; }
    engine::TableView* getTableView() const { return _tableView; }

private:
    void rebuild();

    std::vector<std::pair<std::string, std::string>> _countries; // reading, name
    std::vector<std::string> _dispNames;
    std::string _selected;
    Callback _callbackOnClick;
    engine::TableView* _tableView = nullptr; // a child of "node_scroll"
};
