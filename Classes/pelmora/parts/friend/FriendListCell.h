#pragma once
// One row of the friend lists: the friend's user cell, message, leader prince's attribute,
// rarity and heart, the dearness level, and the button groups the friend's status allows.
// Every button hands the row to a callback of its screen; the info button also opens the
// friend's favourite princes.
#include <functional>

#include "Classes/pelmora/friend/FriendData.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/base/Ref.h"

class PelmoraCoreLayer;
class UserCellFriend;

class FriendListCell : public PartsBase {
public:
    using Callback = std::function<void(FriendListCell*)>;
    static constexpr const char* kLayout = "ccbi/parts/friend/FriendListCell";

    static FriendListCell* create();
    ~FriendListCell() override;
    const char* getTypeName() const override { return "FriendListCell"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setDispData(FriendData data);
    void setInfoButtonVisible(bool visible);
    void impossiblePushMotionBtn();
    void initErrorPopup(PelmoraCoreLayer* layer);
    void hideErrorPopup();
    // The friend the row shows (the user cell's copy).
    const FriendData* getFriendData() const;

    virtual engine::Node* getTableView() const { return _tableView; }
    virtual void setTableView(engine::Node* view) { _tableView = view; }
    virtual Callback getCallbackMotion() const { return _onMotion; }
    virtual void setCallbackMotion(Callback f) { _onMotion = std::move(f); }
    virtual Callback getCallbackCheck() const { return _onCheck; }
    virtual void setCallbackCheck(Callback f) { _onCheck = std::move(f); }
    virtual Callback getCallbackInfo() const { return _onInfo; }
    virtual void setCallbackInfo(Callback f) { _onInfo = std::move(f); }
    virtual Callback getCallbackSupportList() const { return _onSupportList; }
    virtual void setCallbackSupportList(Callback f) { _onSupportList = std::move(f); }
    virtual Callback getCallbackCell() const { return _onCell; }
    virtual void setCallbackCell(Callback f) { _onCell = std::move(f); }
    virtual Callback getCallbackRelieve() const { return _onRelieve; }
    virtual void setCallbackRelieve(Callback f) { _onRelieve = std::move(f); }

    void btnInfo(engine::Ref* sender, unsigned int event);

private:
    void btnMotion(engine::Ref* sender, unsigned int event);
    void btnCheck(engine::Ref* sender, unsigned int event);
    void btnSupportDetail(engine::Ref* sender, unsigned int event);
    void btnCell(engine::Ref* sender, unsigned int event);
    void btnRelieve(engine::Ref* sender, unsigned int event);
    void press(engine::Ref* sender, const Callback& callback);

    engine::Node* _tableView = nullptr; // not owned
    Callback _onMotion;
    Callback _onCheck;
    Callback _onInfo;
    Callback _onSupportList;
    Callback _onCell;
    Callback _onRelieve;
    engine::RefPtr<UserCellFriend> _userCell;
};

// One address of the friend invitation mail list: a name, an address and a delete button.
class FriendMailListItem : public PartsBase {
public:
    using Callback = std::function<void(FriendMailListItem*)>;
    static constexpr const char* kLayout = "ccbi/parts/friend/FriendMailListItem";

    static FriendMailListItem* create();
    const char* getTypeName() const override { return "FriendMailListItem"; }

    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void setDispData(const std::string& name, const std::string& mail, int index);
    virtual int getIdx() const { return _idx; }
    virtual void setIdx(int idx) { _idx = idx; }
    virtual Callback getCallbackOnDel() const { return _onDel; }
    virtual void setCallbackOnDel(Callback f) { _onDel = std::move(f); }

private:
    int _idx = 0;
    Callback _onDel;
};
