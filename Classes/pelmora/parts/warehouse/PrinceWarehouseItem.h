#pragma once
// One box of the box list: its picture, name and fill, or the next box to buy, or a locked
// box. Its buttons sit on a scrolling list: a drag of more than 6 points is no tap.
#include <functional>
#include <set>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/math/Geometry.h"

namespace engine {
class ControlButton;
class TableView;
class Touch;
} // namespace engine

class PrinceWarehouseItem : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/warehouse/PrinceWarehouseItem";
    // A touch that moved more than this in x or in y is a drag.
    static constexpr float kDragThreshold = 6.f;
    // The box list's modes.
    // Fixed int: a host may hand the module any number as the mode.
    enum DispType : int { DISP_TYPE_JUMP = 0, DISP_TYPE_REPLACE = 1, DISP_TYPE_GET_PRESENT = 2 };
    using Callback = std::function<void()>;

    static PrinceWarehouseItem* create();
    static PrinceWarehouseItem* createFromFile();
    ~PrinceWarehouseItem() override;
    const char* getTypeName() const override { return "PrinceWarehouseItem"; }

    void onEnter() override;
    void onExit() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void reportMissingMembers() const;

    void setCallbackOnClickHouse(Callback f) { _onClickHouse = std::move(f); }
    void setCallbackOnClickEdit(Callback f) { _onClickEdit = std::move(f); }
    void setDispData(engine::TableView* view, int index, int currentIndex);
    static void setButtonImage(engine::ControlButton* button, const char* image);
    virtual engine::TableView* getTableView() const { return _tableView; }
    virtual void setTableView(engine::TableView* view) { _tableView = view; }

    void onClickedHouseButton(engine::Ref*, unsigned int);
    void onClickedEditButton(engine::Ref*, unsigned int);
    bool isMoved() const { return _moved; }
    engine::Label* getNameLabel() const { return _txtWarehouse; }

private:
    void listenFor(engine::ControlButton* button, bool isHouse);
    bool isInTableView(engine::Touch* touch) const;

    Callback _onClickHouse;
    Callback _onClickEdit;
    engine::Vec2 _touchStart;
    bool _moved = false;
    engine::ControlButton* _btnWarehouse = nullptr; // retained
    engine::ControlButton* _btnEditName = nullptr;  // retained
    engine::Node* _nodeMember = nullptr;            // retained
    engine::Node* _nodeMemberNum = nullptr;         // retained
    engine::Node* _nodeAdd = nullptr;               // retained
    engine::Label* _numWarehouse = nullptr;         // retained
    engine::Label* _capaWarehouse = nullptr;        // retained
    engine::Label* _txtWarehouse = nullptr;         // retained
    float _txtLayoutX = 0;                          // where the layout puts the name
    bool _txtLayoutXKnown = false;
    engine::Sprite* _editImg = nullptr; // retained
    engine::Node* _nodeMask = nullptr;  // retained

public:
    DispType _dispType = DISP_TYPE_JUMP;

private:
    engine::TableView* _tableView = nullptr; // not owned: the list holding the cell
    std::set<std::string> _offeredMembers;   // the names the layout gave, for the check after loading
};
