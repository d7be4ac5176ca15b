#pragma once
// Choosing how a prince list is ordered and filtered: a sort tab (one key, the order, two
// toggles) and a filter tab. The popup reads the list's sort state and never writes it;
// the opener builds a new state from the getters and asks isDirty whether anything changed.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/pelmora/Config/ConfigSortPrince.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class CallFunc;
class ControlButton;
} // namespace engine
class PrinceSortPopupFilterCellNode;
class SpriteBuilderScrollBar;

// The popup base comes first so that the Ref of the control handlers sits at the start.
class PrinceSortPopup : public PelmoraPopupBase, public PartsBaseObj, public engine::ScrollViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceSortPopup3";
    using SortType = ConfigSortPrince::SortType;
    using Callback = std::function<void(PrinceSortPopup*)>;

    struct SortKey {
        SortType type;
        const char* button;
        const char* selector;
        const char* marker;
        bool ascending; // the order a key starts with
    };
    // Every key the popup offers, by sort type.
    static const std::vector<SortKey>& sortKeyTable();
    // The remembered filter offsets, by screen and warehouse; -1 is the top.
    static std::unordered_map<std::string, float> s_filterScrollOffsetYMap;

    static PrinceSortPopup* create();
    // Null when the layout's root is not a sort popup.
    static PrinceSortPopup* createFromFile(ConfigSortPrince* state, long warehouseId);
    ~PrinceSortPopup() override;
    const char* getTypeName() const override { return "PrinceSortPopup"; }

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void initPopup(ConfigSortPrince* state, long warehouseId);
    void setYesCallback(Callback f) { _yesCallback = std::move(f); }
    void setNoCallback(Callback f) { _noCallback = std::move(f); }
    // Both retained; only the closed action is ever run.
    void setCallback(engine::CallFunc* opened, engine::CallFunc* closed);
    void close();
    void completeClose();

    SortType getPrinceSortType() const { return _sortType; }
    std::vector<CardRarity> getPrinceSortRareType() const;
    std::vector<CardAttr> getSelectCardAttrList() const;
    std::vector<ConfigSortPrince::CardTypeN> getSelectCardTypeNList() const;
    std::vector<CardEnhanceClassificationType> getSelectBattleSkillList() const;
    std::vector<CharacterType> getSelectPrinceEvolutionTypeList() const;
    std::vector<ConfigSortPrince::LeaderSkillFilterType> getSelectLeaderSkillFilterTypeList() const;
    long getPrinceBaseCardId() const;
    long getSelectEventId() const;
    std::string getSelectCountryName() const;
    std::string getInputBattleSkillText() const;
    std::string getInputLeaderSkillText() const;
    bool isSelectAsc() const { return _ascending; }
    bool isSelectHighPriorityMembar() const { return _highPriorityMembers; }
    bool isSelectGrowLimit() const { return _growLimit; }
    bool isSelectFilterTab() const { return _filterTabShown; }
    long getWarehouseId() const { return static_cast<long>(_warehouseId); }

    void allReset();
    bool isDirty() const;
    void setCategoryBtnState(bool) {}
    void selectExclusiveBtn(SortType type);
    void setupExclusiveButton(const SortType& type) { selectExclusiveBtn(type); }
    void selectAscButton(bool ascending);
    void setupOrderButton(bool ascending) { selectAscButton(ascending); }
    void selectFilterTabButton();
    void selectSortTabButton();
    void setupTabButton(bool filterTab);
    void switchTabButtonActive();
    void pressedOk();
    void onClickedCancel();

    static std::string createKeyString(PelmoraSceneType sceneType, long id);
    static std::string createKeyStringAuto(long id);
    float getScrollViewOffsetY() const;
    void setScrollViewOffsetY(float y);
    void storeScrollViewOffsetY(float y);
    float restoreScrollViewOffsetY() const;
    static void resetScrollViewOffsetY(PelmoraSceneType sceneType, long id);

    PrinceSortPopupFilterCellNode* getFilterNode() const { return _filterNode; }
    engine::ScrollView* getScrollView() const { return _scrollView.get(); }
    SpriteBuilderScrollBar* getScrollBar() const { return _scrollBar; }

    // Control handlers.
    template <int Type> void onClickedKey(engine::Ref*, unsigned int) {
        pressKey(static_cast<SortType>(Type));
    }
    void onClickedAscButton(engine::Ref*, unsigned int);
    void onClickedDescButton(engine::Ref*, unsigned int);
    void onClickedFilterTabButton(engine::Ref*, unsigned int);
    void onClickedSortTabButton(engine::Ref*, unsigned int);
    void onClickedHighPriorityMemberButton(engine::Ref*, unsigned int);
    void onClickedGrowLimitButton(engine::Ref*, unsigned int);
    void onClickedOkButton(engine::Ref*, unsigned int);
    void onClickedCancelButton(engine::Ref*, unsigned int);

private:
    void runTimeline(const char* name);
    void adoptFilterNode();
    void pressKey(SortType type);

    SortType _sortType = SortType::Level;
    bool _ascending = true;
    bool _filterTabShown = true;
    bool _highPriorityMembers = false;
    bool _growLimit = false;
    engine::RefPtr<engine::Node> _background;
    Callback _yesCallback;
    Callback _noCallback; // kept for the caller; the popup never runs it
    engine::RefPtr<engine::CallFunc> _openedAction;
    engine::RefPtr<engine::CallFunc> _closedAction;
    std::vector<engine::RefPtr<engine::ControlButton>> _sortKeyButtons;
    engine::RefPtr<engine::Node> _windowFrame;
    std::vector<engine::RefPtr<engine::Node>> _labels;
    ConfigSortPrince* _sortState = nullptr; // not owned
    std::int64_t _warehouseId = 0;
    engine::RefPtr<engine::ScrollView> _scrollView;
    SpriteBuilderScrollBar* _scrollBar = nullptr;         // owned by "_filterArea"
    PrinceSortPopupFilterCellNode* _filterNode = nullptr; // the scroll view's content
    std::string _offsetKey;
};
