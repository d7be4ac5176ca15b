#pragma once
// Choosing how a memory-piece list is ordered and filtered: eight sort keys (all starting
// descending), the order, two toggles and the filter tab. It reads the list's state and never
// writes it; the opener builds a new state from the getters in its yes callback.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/pelmora/logic/ConfigSortMemopi.h"
#include "Classes/pelmora/parts/common/SortPopupBase.h"

enum MemoryPieceRarityType : int;
class MemopiSortPopupFilterCellNode;

class MemopiSortPopup : public SortPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/memopi/MemopiSortPopup";
    using SortType = ConfigSortMemopi::SortType;
    using Callback = std::function<void(MemopiSortPopup*)>;

    // Where the filter sheet was last, shared by every memory-piece sort popup; -1 is the top.
    static float s_filterScrollOffsetY;
    // A screen that goes forgets the offset: back to the top, and a popup still among its children
    // (released only after the screen's own destructor) no longer writes its offset back.
    static void forgetFilterScrollOffset(engine::Node* screen);

    static MemopiSortPopup* create();
    // Null when the layout's root is not a memory-piece sort popup.
    static MemopiSortPopup* createFromFile(ConfigSortMemopi* state);
    ~MemopiSortPopup() override;
    const char* getTypeName() const override { return "MemopiSortPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    // "_scrollView" left out of the layout is the assertion line (one offered as none or of
    // another kind was reported when it came).
    void reportMissingMembers() const;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    virtual void btnEvent(engine::Ref* sender, unsigned int event);

    void initPopup(ConfigSortMemopi* state);
    void loadData();
    void setYesCallback(Callback f) { _yesCallback = std::move(f); }
    void setNoCallback(Callback f) { _noCallback = std::move(f); }
    void selectDisplayBtn(SortType type);
    void pressedResetButton();
    // Also remembers the offset for every memory-piece sort popup.
    void setScrollViewOffsetY(float y) override;
    void setCategoryButtonDisable() const;

    SortType getMemopiSortType() const { return _sortType; }
    std::vector<MemoryPieceRarityType> getMemopiRarityFilter() const;
    std::vector<ConfigSortMemopi::CategoryType> getMemopiCategory() const;
    std::vector<ConfigSortMemopi::MemopiSkillFilterType> getMemopiSkillFilterType() const;
    std::vector<int> getSkillStatusAttr() const;
    std::vector<int> getSkillChangeGuardReduce() const;
    std::vector<int> getSkillProbGuardReduce() const;
    std::vector<int> getSkillDamageCutAttr() const;
    std::string getInputSkillText() const;
    long getSelectEventId() const;
    long getRelationShipCardId() const;

private:
    bool isFilterNode(engine::Node* node) const override;
    void resetFilter() override;
    void showDefaultKey() override;
    void filterSheetShown() override { setScrollViewOffsetY(s_filterScrollOffsetY); }
    void filterSheetHidden() override { s_filterScrollOffsetY = _scrollView->getContentOffset().y; }

    SortType _sortType = SortType::Level;
    bool _keepsOffset = true;                             // false once its screen has forgotten the offset
    MemopiSortPopupFilterCellNode* _filterNode = nullptr; // the scroll view's content
    Callback _yesCallback;
    Callback _noCallback; // kept for the caller; the popup never runs it
    std::unordered_map<std::string, SortType> _keyButtons;
    std::map<SortType, std::string> _keyMarkers;
    std::map<SortType, bool> _defaultOrders;
    ConfigSortMemopi* _sortState = nullptr; // not owned
    bool _scrollViewOffered = false;        // the layout gave "_scrollView", for the check after loading
};
