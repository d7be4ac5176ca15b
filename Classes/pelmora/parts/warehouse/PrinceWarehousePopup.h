#pragma once
// The box list: every box the player can have, two to a row (owned, the next one to buy,
// locked), with the all-members button above. The opener decides what a tap leads to.
#include <functional>
#include <set>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseItem.h"
#include "engine/ui/TableView.h"

class SpriteBuilderScrollBar;

class PrinceWarehousePopup : public PartsBase,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/warehouse/PrinceWarehousePopup2.ccbi";
    static constexpr float kRowWidth = 275.f;
    static constexpr float kRowHeight = 74.f;
    static constexpr int kItemTag = 100;
    using Callback = std::function<void(PrinceWarehousePopup*)>;
    using IndexCallback = std::function<void(PrinceWarehousePopup*, int)>;

    static PrinceWarehousePopup* create();
    // Null when the layout cannot be read or its root is another class.
    static PrinceWarehousePopup* createPopup();
    ~PrinceWarehousePopup() override;
    const char* getTypeName() const override { return "PrinceWarehousePopup"; }

    void onEnter() override;
    void onExit() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void reportMissingMembers() const;
    void completedAnimationSequenceNamed(const char* sequence) override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    virtual Callback getCallbackOnCancel() const { return _onCancel; }
    virtual void setCallbackOnCancel(Callback f) { _onCancel = std::move(f); }
    virtual IndexCallback getCallbackOnEdit() const { return _onEdit; }
    virtual void setCallbackOnEdit(IndexCallback f) { _onEdit = std::move(f); }
    virtual IndexCallback getCallbackOnJump() const { return _onJump; }
    virtual void setCallbackOnJump(IndexCallback f) { _onJump = std::move(f); }
    virtual Callback getCallbackOnExpand() const { return _onExpand; }
    virtual void setCallbackOnExpand(Callback f) { _onExpand = std::move(f); }
    virtual Callback getCallbackOnClosed() const { return _onClosed; }
    virtual void setCallbackOnClosed(Callback f) { _onClosed = std::move(f); }
    virtual Callback getCallbackOnMemberAll() const { return _onMemberAll; }
    virtual void setCallbackOnMemberAll(Callback f) { _onMemberAll = std::move(f); }
    virtual IndexCallback getCallbackOnReplace() const { return _onReplace; }
    virtual void setCallbackOnReplace(IndexCallback f) { _onReplace = std::move(f); }
    virtual IndexCallback getCallbackOnGetPresent() const { return _onGetPresent; }
    virtual void setCallbackOnGetPresent(IndexCallback f) { _onGetPresent = std::move(f); }

    void onClickedCancel();
    void invokeButtonEventCancel() { onClickedCancel(); }
    void updateButtonInfo();
    void setupScrollBar();
    void onClickedCloseButton(engine::Ref*, unsigned int);

    engine::TableView* getTableView() const { return _tableView; }
    SpriteBuilderScrollBar* getScrollBar() const { return _scrollBar; }

private:
    void onClickedAllButton(engine::Ref*, unsigned int);
    // Boxes the list shows: "card_warehouse_max_house_num".
    static int boxCount();
    Callback _onCancel;
    IndexCallback _onEdit;
    IndexCallback _onJump;
    Callback _onExpand;
    Callback _onClosed;
    Callback _onMemberAll;
    IndexCallback _onReplace;
    IndexCallback _onGetPresent;
    engine::TableView* _tableView = nullptr;        // a child of node_list_area
    SpriteBuilderScrollBar* _scrollBar = nullptr;   // a child of node_list_area
    engine::Node* _nodeListArea = nullptr;          // retained
    engine::Node* _imgWindow = nullptr;             // retained
    engine::Label* _numAllMember = nullptr;         // retained
    engine::Label* _capaAllMember = nullptr;        // retained
    engine::ControlButton* _btnMemberAll = nullptr; // retained
    engine::Node* _nodeAllMask = nullptr;           // retained
    engine::Node* _nodeAll = nullptr;               // retained
    engine::Node* _nodeClose = nullptr;             // retained
    engine::Node* _nodeDec = nullptr;               // retained
    engine::Label* _labelTitle = nullptr;           // retained

public:
    // Set by the opener before the popup is added.
    PrinceWarehouseItem::DispType _dispType = PrinceWarehouseItem::DISP_TYPE_JUMP;
    int _currentIndex = -1;

private:
    // The taps of the item at row r, column c.
    void onHouseTapped(int row, int column);
    void onEditTapped(int row, int column);

    std::set<std::string> _offeredMembers; // the names the layout gave, for the check after loading
};
