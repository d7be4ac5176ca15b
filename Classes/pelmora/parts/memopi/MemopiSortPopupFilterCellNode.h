/*
 * Pairs a set of chosen values with a map from button name to value for each toggle group, and the
 * buttons carry a selected flag of their own that must agree with the set. The popup hands in its
 * state and scroll view through initCellNodeData, taps then change the sets, and the getters
 * return copies for building a new state. Nothing here writes to the state that was passed in.
 */
#pragma once
// The filter tab of the memory-piece sort popup: nine groups of toggles, the event and the
// related prince chosen in popups of their own, and a free skill text. It records and shows
// choices; the sort state decides what they do to a list.
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/pelmora/logic/ConfigSortMemopi.h"
#include "Classes/pelmora/parts/common/SortFilterCellNode.h"

// The fixed underlying type lets the sets and maps below hold the enum without its list of values;
// it has to match the type in the full definition.
enum MemoryPieceRarityType : int;

class MemopiSortPopupFilterCellNode : public SortFilterCellNode {
public:
    using SkillType = ConfigSortMemopi::MemopiSkillFilterType;
    using Category = ConfigSortMemopi::CategoryType;

    // The node is autoreleased, so a caller that wants to keep it must retain it or add it to a
    // parent.
    static MemopiSortPopupFilterCellNode* create();
    MemopiSortPopupFilterCellNode();
    const char* getTypeName() const override { return "MemopiSortPopupFilterCellNode"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    virtual void btnEvent(engine::Ref* sender, unsigned int event);
    void onClickedAnySkillButton(engine::Ref* sender, unsigned int event);
    void editBoxEditingDidBegin(engine::EditBox* box) override;

    // Has to run before the buttons can be used, as it fills the name maps that the handlers and
    // resets look in. The scroll view may be null; the sheet then stays put when text editing
    // begins.
    void initCellNodeData(ConfigSortMemopi* state, engine::ScrollView* scrollView);
    std::vector<MemoryPieceRarityType> getMemopiRarityFilter() const;
    std::vector<Category> getMemopiCategory() const { return {categoryFilter.begin(), categoryFilter.end()}; }
    std::vector<SkillType> getMemopiSkillFilterType() const {
        return {skillFilterTypes.begin(), skillFilterTypes.end()};
    }
    std::vector<int> getSkillStatusAttr() const { return {skillStatusAttrs.begin(), skillStatusAttrs.end()}; }
    std::vector<int> getSkillChangeGuardReduce() const {
        return {skillChangeGuardReduces.begin(), skillChangeGuardReduces.end()};
    }
    std::vector<int> getSkillProbGuardReduce() const {
        return {skillProbGuardReduces.begin(), skillProbGuardReduces.end()};
    }
    std::vector<int> getSkillDamageCutAttr() const {
        return {skillDamageCutAttrs.begin(), skillDamageCutAttrs.end()};
    }
    // Not const, because it also stores the text it read in inputSkillText.
    std::string getInputSkillText();
    void setInputSkillText(const std::string& text);

    void allReset();
    void resetRarity();
    void resetCategory();
    void resetSkill();
    void resetSkillStatusAttr();
    void resetSkillChangeGuardReduce();
    void resetSkillProbGuardReduce();
    void resetSkillDamageCutAttr();
    void resetRelationShipCardId();
    void pressedResetButton();
    void setCategoryButtonDisable();

    void setupButtonTouch();
    bool isAttrButton(const std::string& name) const;
    static bool isSearchButton(const std::string& name);
    const char* getTargetTextureName(engine::ControlButton* button) const;
    // Public because the reset helper in the source file is a free function. Called by itself it
    // puts the button out of step with its set.
    void selectBtn(const std::string& name);
    void selectRarityBtn(MemoryPieceRarityType value, const std::string& name);
    void selectCategoryBtn(Category value, const std::string& name);
    void selectSkillFilterTypeBtn(SkillType value, const std::string& name);
    void selectHasSubTypeSkill(std::set<int>& set, int value, const std::string& name);
    void pressedEventSkill();
    void pressedPrinceSelectButton();

private:
    // Ordered sets, so the vectors built from them come out ascending with no value twice.
    std::set<MemoryPieceRarityType> rarityFilter;
    std::set<Category> categoryFilter;
    std::set<SkillType> skillFilterTypes;
    std::set<int> skillStatusAttrs;
    std::set<int> skillChangeGuardReduces;
    std::set<int> skillProbGuardReduces;
    std::set<int> skillDamageCutAttrs;

public:
    // The card of the chosen related prince, read by the popup; 0 for none.
    std::int64_t relationShipCardId = 0;

private:
    // The text as last read from the edit box, not necessarily what the box shows now.
    std::string inputSkillText;
    // These maps are empty until initCellNodeData; the keys must equal the names the buttons carry
    // in the layout.
    std::unordered_map<std::string, MemoryPieceRarityType> rarityButtons;
    std::unordered_map<std::string, Category> categoryButtons;
    std::unordered_map<std::string, SkillType> skillFilterTypeButtons;
    std::unordered_map<std::string, int> statusAttrButtons;
    std::unordered_map<std::string, int> changeGuardReduceButtons;
    std::unordered_map<std::string, int> probGuardReduceButtons;
    std::unordered_map<std::string, int> damageCutAttrButtons;
    // Read only while initCellNodeData restores the choices; later taps do not change it.
    ConfigSortMemopi* sortState = nullptr; // not owned
};
