#pragma once
// Choosing how a prince list is ordered and filtered: a sort tab (one key, the order, two
// toggles) and a filter tab. The popup reads the list's sort state and never writes it;
// the opener builds a new state from the getters and asks isDirty whether anything changed.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/SortPopupBase.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class CallFunc;
class ControlButton;
} // namespace engine
class PrinceSortPopupFilterCellNode;

class PrinceSortPopup : public SortPopupBase {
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
    // The remembered filter offsets, by screen and warehouse; -1 is the top.
    static std::unordered_map<std::string, float> s_filterScrollOffsetYMap;

    static PrinceSortPopup* create();
    // Null when the layout's root is not a sort popup.
    static PrinceSortPopup* createFromFile(ConfigSortPrince* state, long warehouseId);
    ~PrinceSortPopup() override;
    const char* getTypeName() const override { return "PrinceSortPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    // Each member the layout left out is the assertion line (one offered as none or of another
    // kind was reported when it came).
    void reportMissingMembers() const;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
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
    long getWarehouseId() const { return static_cast<long>(_warehouseId); }

    void allReset();
    bool isDirty() const;
    void setCategoryBtnState(bool) {}
    void selectExclusiveBtn(SortType type);
    void setupExclusiveButton(const SortType& type) { selectExclusiveBtn(type); }
    void pressedOk();
    void onClickedCancel();

    static std::string createKeyString(PelmoraSceneType sceneType, long id);
    static std::string createKeyStringAuto(long id);
    void storeScrollViewOffsetY(float y);
    float restoreScrollViewOffsetY() const;
    static void resetScrollViewOffsetY(PelmoraSceneType sceneType, long id);

    void onClickedOkButton(engine::Ref*, unsigned int);
    void onClickedCancelButton(engine::Ref*, unsigned int);

private:
    // Every key the popup offers, by sort type.
    static const std::vector<SortKey>& sortKeyTable();
    // Control handlers.
    template <int Type> void onClickedKey(engine::Ref*, unsigned int) {
        pressKey(static_cast<SortType>(Type));
    }
    bool isFilterNode(engine::Node* node) const override;
    void resetFilter() override;
    void showDefaultKey() override;
    void pressKey(SortType type);

    SortType _sortType = SortType::Level;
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
    PrinceSortPopupFilterCellNode* _filterNode = nullptr; // the scroll view's content
    std::string _offsetKey;
    bool _keepsOffset = true;              // false once its screen has forgotten the offset
    std::set<std::string> _offeredMembers; // the names the layout gave, for the check after loading
};
