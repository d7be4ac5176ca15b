#pragma once
// Choosing one name out of a list, narrowed by typed text and initial-letter rows; OK hands
// the opener the chosen name's position in the list it gave, and closes.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/ui/TableView.h"

class SpriteBuilderScrollBar;

namespace testsupport {
struct TestAccess;
}

class PrinceNameSearchPopup : public PartsBase,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceNameSearchPopup";
    static constexpr const char* kNodeName = "pelmora-popup-PrinceNameSearchPopup";
    static constexpr int kItemTag = 100;
    using KanaRowType = StrUtil::KanaRowType;
    using Callback = std::function<void(std::int64_t, bool)>;

    // The nine row buttons and their rows, in row order.
    static const std::vector<std::pair<std::string, KanaRowType>> kanaRowButtonMap;
    // The row of a row button's name; -1 for any other name.
    static int kanaRowOfButton(const std::string& name);
    // The row and prefix rule: no row on or one of them holds the kana name's first letter,
    // and the label begins with the typed text or the kana name with its normalised form.
    static bool isMatchRowAndPrefix(const std::vector<KanaRowType>& rows, const std::string& kanaName,
                                    const std::string& label, const std::string& typed);

    static PrinceNameSearchPopup* create();
    // Null when the layout cannot be read or its root is another class.
    static PrinceNameSearchPopup* createFromFile();
    PrinceNameSearchPopup();
    ~PrinceNameSearchPopup() override;
    const char* getTypeName() const override { return "PrinceNameSearchPopup"; }

    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void completedAnimationSequenceNamed(const char* sequence) override;

    void setDispData(const std::string& title, const std::vector<CardSelectCondtion>& conditions,
                     const std::string& currentName);
    void setDispDataByCardStorySelectCondition(const std::string& title,
                                               const std::vector<CardStorySelectCondition>& conditions,
                                               const std::string& currentName);
    void setDispData(const std::string& title, const std::vector<std::string>& names,
                     const std::string& currentName);
    void setTextbox();
    void setCallbackOnClick(Callback callback) { _callbackOnClick = std::move(callback); }
    std::int64_t getItemListIndex(const std::string& name) const;

    void filter();
    void refleshTableView();
    void createTableView();
    void resetInputTextField();
    void resetSelectKanaRowButton();
    void selectButton(const std::string& buttonName);
    void pressedToggleButton(std::vector<KanaRowType>& rowList, KanaRowType row,
                             const std::string& buttonName);
    static std::string findButtonNameByKanaRowType(KanaRowType row);
    static bool hasElement(const std::vector<KanaRowType>& rowList, KanaRowType row);
    void updateFilteringListBySelectCondition(const std::vector<CardSelectCondtion>& conditions);
    void updateFilteringListBySelectCondition(const std::vector<CardStorySelectCondition>& conditions);

    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void onClickedRowButton(engine::Ref* sender, unsigned int event);

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    const std::string& getSelectedName() const { return _selectedName; }
    engine::TableView* getTableView() const { return _tableView; }
    SpriteBuilderScrollBar* getScrollBar() const { return _scrollBar; }

private:
    friend struct testsupport::TestAccess;

    template <class Condition> void filterConditions(const std::vector<Condition>& conditions);

    engine::TableView* _tableView = nullptr;      // a child of "node_scroll"
    SpriteBuilderScrollBar* _scrollBar = nullptr; // a child of "node_scroll"
    std::vector<CardSelectCondtion> _selectConditionList;
    std::vector<CardStorySelectCondition> _storySelectConditionList;
    std::vector<std::string> _allNameList;
    std::vector<std::string> _dispNameList;
    std::string _selectedName;
    Callback _callbackOnClick;
    std::vector<KanaRowType> _selectedKanaRowList;
};
