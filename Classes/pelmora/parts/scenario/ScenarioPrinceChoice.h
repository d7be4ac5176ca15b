#pragma once
// The prince choice of a story line: the princes offered at the line in a grid of four a row,
// narrowed by the prince search, each confirmed in a popup before the story follows him. A
// choice kept on the device for a line lets later readings take it without asking.
#include "Classes/pelmora/constants/NameConstants.h"
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/story/MStoryPrinceChoice.h"
#include "Classes/pelmora/logic/SearchParameter.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/prince/SelectButtonTouches.h"
#include "engine/ui/TableView.h"

class SpriteBuilderScrollBar;

// One prince offered: the row, his card, and whether the player chose him here before.
class PrincechoiceData {
public:
    MStoryPrinceChoice choice;
    MCard card;
    bool selected = false;
};

// One prince of the grid (also shown in the confirm popups). A drag that starts on him still
// scrolls the grid and picks nobody.
class ScenarioPrinceChoiceCell : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/scenario/ScenarioPrinceChoiceCell";
    static constexpr float kMoveThreshold = 10.0f;
    using Callback = std::function<void(ScenarioPrinceChoiceCell*)>;

    static ScenarioPrinceChoiceCell* createFromFile();
    const char* getTypeName() const override { return "ScenarioPrinceChoiceCell"; }

    // tableView: the grid the cell scrolls, or null outside a grid.
    void setDispData(const PrincechoiceData* data, engine::TableView* tableView, bool nameOn);
    void setupPrinceName(const std::string& name);
    const PrincechoiceData& getCellInfo() const { return _cellInfo; }
    virtual engine::TableView* getTableView() const { return _tableView; }
    virtual void setTableView(engine::TableView* view) { _tableView = view; }
    virtual Callback getCallbackOnClick() const { return _callbackOnClick; }
    virtual void setCallbackOnClick(Callback f) { _callbackOnClick = std::move(f); }

    void onExit() override;
    bool onTouchBeganButton(engine::Touch* touch, engine::Event* event);
    void onTouchMovedButton(engine::Touch* touch, engine::Event* event);
    void onTouchEndedButton(engine::Touch* touch, engine::Event* event);
    void onTouchCancelledButton(engine::Touch* touch, engine::Event* event);
    void btnEvent(engine::Ref* sender, unsigned int event) override;

private:
    void click();

    engine::Vec2 _touchBeganPoint;
    bool _isMoved = false;
    PrincechoiceData _cellInfo;
    engine::TableView* _tableView = nullptr; // not owned
    Callback _callbackOnClick;
    selectbutton::Listener _listener;
};

// The rarity badge of a prince: the timeline "Rarity%d" when the layout has it.
class ScenarioPrinceChoiceRarityLabel : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/scenario/ScenarioPrinceChoiceRarityLabel";
    static ScenarioPrinceChoiceRarityLabel* createFromFile();
    const char* getTypeName() const override { return "ScenarioPrinceChoiceRarityLabel"; }
    void setup(int rarity);
};

namespace testsupport {
struct TestAccess;
}

class ScenarioPrinceChoice : public PartsBase,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/scenario/ScenarioPrinceChoice";
    static constexpr const char* kRowLayout = "ccbi/parts/scenario/ScenarioPrinceChoiceTableCell";
    static constexpr const char* kLastConfirmLayout =
        "ccbi/parts/scenario/ScenarioPrinceChoiceLastConfirmPopup";
    static inline const std::string& kConfirmPopupName = names::ScenarioPrinceChoice::CONFIRM_POPUP;
    static constexpr const char* kLastConfirmPopupName = "ScenarioPrinceChoiceLastConfirmPopup";
    static inline const std::string& kSearchPopupName = names::ScenarioPrinceChoice::SEARCH_POPUP;
    static constexpr int kPerRow = 4;

    static ScenarioPrinceChoice* createFromFile();
    ~ScenarioPrinceChoice() override;
    const char* getTypeName() const override { return "ScenarioPrinceChoice"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // openAllChoices false: only the princes chosen here before. onceChoice: final, confirmed twice.
    void setDispData(const MStoryText& line, bool openAllChoices, bool onceChoice);
    void createTableViewData(const MStoryText& line, bool openAllChoices);
    void convertToCellData();
    void setupScrollBar();
    void onClickedFilterButton(engine::Ref* sender, unsigned int event);
    // The candidate confirmed: its unit follows, the quest keeps the choice, the reader goes on.
    void confirm(const PrincechoiceData& candidate, PelmoraPopupBase* confirmPopup);

    virtual std::function<void()> getCallbackOnConfirm() const { return callbackOnConfirm; }
    virtual void setCallbackOnConfirm(std::function<void()> f) { callbackOnConfirm = std::move(f); }
    engine::TableView* getTableView() const { return _tableView; }
    SpriteBuilderScrollBar* getScrollBar() const { return _scrollBar; }

    // The choice kept for a line: its choicePrinceStoryId, 0 for none.
    static int loadPrinceChoiceId(std::int64_t unitId);
    // Keeps the quest's choice at the line when none is kept, else clears what is kept.
    static void savePrinceChoiceId(std::int64_t unitId);

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return engine::Size(320, 90); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override {
        return static_cast<ssize_t>(_cellDataList.size());
    }
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

private:
    friend struct testsupport::TestAccess;

    // The prince a candidate tap offers: the confirm popup over the picker's parent.
    void openConfirm(const PrincechoiceData& candidate);
    engine::TableView* _tableView = nullptr;      // child of "_princeListArea"
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of "_princeListArea"; only for a long grid
    SearchParameter _searchParameter;
    MStoryText _storyText;
    bool _openAllChoices = false;
    bool _onceChoice = false;
    engine::RefPtr<PartsBase> _rowTemplate; // never shown: the cells' places in a row
    std::vector<PrincechoiceData> _choiceDataList;
    std::vector<std::vector<PrincechoiceData>> _cellDataList;
    std::function<void()> callbackOnConfirm;
};

// Asks to confirm the prince tapped in the prince choice. Only the first OK counts.
class ScenarioPrinceChoiceConfirmPopup : public PelmoraPopupBase, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/parts/scenario/ScenarioPrinceChoiceConfirmPopup";

    static ScenarioPrinceChoiceConfirmPopup* createFromFile(bool onceChoice);
    const char* getTypeName() const override { return "ScenarioPrinceChoiceConfirmPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setDispData(const PrincechoiceData& data, bool openAllChoices, bool onceChoice);
    void setCallbackOnOkButton(const std::function<void()>& cb) { _callbackOnOkButton = cb; }
    void setCallbackOnCancelButton(const std::function<void()>& cb) { _callbackOnCancelButton = cb; }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    using PartsBaseObj::getObject;

private:
    std::function<void()> _callbackOnOkButton;
    std::function<void()> _callbackOnCancelButton;
    bool _isDecided = false;
};
