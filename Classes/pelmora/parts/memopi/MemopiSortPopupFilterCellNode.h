#pragma once
// The filter tab of the memory-piece sort popup: nine groups of toggles, the event and the
// related prince chosen in popups of their own, and a free skill text. It records and shows
// choices; the sort state decides what they do to a list.
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/pelmora/Config/ConfigSortMemopi.h"
#include "Classes/pelmora/core/PelmoraBaseNode.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/layer/CCBInterfaceHandler.h"
#include "engine/ui/EditBox.h"

namespace engine {
class ControlButton;
class ScrollView;
class Touch;
} // namespace engine

enum MemoryPieceRarityType : int;

class MemopiSortPopupFilterCellNode : public PelmoraBaseNode,
                                      public CCBInterfaceHandler,
                                      public PartsBaseObj,
                                      public engine::EditBoxDelegate {
public:
    static constexpr float kDragThreshold = 6.f;
    static constexpr int kPopupZOrder = 2147483647;
    using SkillType = ConfigSortMemopi::MemopiSkillFilterType;
    using Category = ConfigSortMemopi::CategoryType;

    static MemopiSortPopupFilterCellNode* create();
    ~MemopiSortPopupFilterCellNode() override;
    const char* getTypeName() const override { return "MemopiSortPopupFilterCellNode"; }

    void onEnter() override;
    void onExitTransitionDidStart() override { engine::Node::onExitTransitionDidStart(); }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void completedAnimationSequenceNamed(const char* name) override {
        PelmoraBaseNode::completedAnimationSequenceNamed(name);
    }
    virtual void btnEvent(engine::Ref* sender, unsigned int event);
    void onClickedAnySkillButton(engine::Ref* sender, unsigned int event);
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox*, const std::string&) override {}
    void editBoxReturn(engine::EditBox*) override {}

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
    long getSelectEventId() const { return static_cast<long>(selectEventId); }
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
    void resetEventId();
    void resetRelationShipCardId();
    void pressedResetButton();
    void setCategoryButtonDisable();

    void setupButtonTouch();
    void setSwallowsButton(const std::string& name);
    void searchButtonSelectEnable(const std::string& name, bool on);
    bool isAttrButton(const std::string& name) const;
    static bool isSearchButton(const std::string& name);
    const char* getTargetTextureName(engine::ControlButton* button) const;
    void selectBtn(const std::string& name);
    void selectRarityBtn(MemoryPieceRarityType value, const std::string& name);
    void selectCategoryBtn(Category value, const std::string& name);
    void selectSkillFilterTypeBtn(SkillType value, const std::string& name);
    void selectHasSubTypeSkill(std::set<int>& set, int value, const std::string& name);
    void pressedEventSkill();
    void pressedPrinceSelectButton();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    bool getIsTouchMoved() const { return isTouchMoved; }

    // The card of the chosen related prince, read by the popup; 0 for none.
    std::int64_t relationShipCardId = 0;

private:
    void addChoicePopup(engine::Node* popup);
    void resumeOwnListeners();

    std::set<int> rarityFilter; // MemoryPieceRarityType values
    std::set<Category> categoryFilter;
    std::set<SkillType> skillFilterTypes;
    std::set<int> skillStatusAttrs;
    std::set<int> skillChangeGuardReduces;
    std::set<int> skillProbGuardReduces;
    std::set<int> skillDamageCutAttrs;
    std::int64_t selectEventId = 0;
    std::string inputSkillText;
    std::unordered_map<std::string, int> rarityButtons;
    std::unordered_map<std::string, Category> categoryButtons;
    std::unordered_map<std::string, SkillType> skillFilterTypeButtons;
    std::unordered_map<std::string, int> statusAttrButtons;
    std::unordered_map<std::string, int> changeGuardReduceButtons;
    std::unordered_map<std::string, int> probGuardReduceButtons;
    std::unordered_map<std::string, int> damageCutAttrButtons;
    ConfigSortMemopi* sortState = nullptr;    // not owned
    engine::ScrollView* scrollView = nullptr; // not owned
    bool isTouchMoved = false;
    engine::Vec2 touchBeganPosition;
};
