#pragma once
// The friend-list row: the base cell plus the friend's name, rank, leader level, the
// time since the last play and a background for how far the leader's special skill
// is raised.
#include <functional>

#include "Classes/pelmora/friend/FriendData.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/base/Ref.h"

class PelmoraCoreLayer;
class PelmoraPopupBase;
class UserCell;

class UserCellFriend : public PartsBase {
public:
    static UserCellFriend* create();
    ~UserCellFriend() override;
    const char* getTypeName() const override { return "UserCellFriend"; }

    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setDispData(const FriendData& data);
    void pressedPrinceFaceButton(const FriendData& data);
    void setCallbackOnClickInfoBtn(std::function<void()> callback) {
        m_callbackOnClickInfo = std::move(callback);
    }
    void initErrorPopup(PelmoraCoreLayer* layer) { m_errorPopupLayer = layer; }
    // The row opens no error popup of its own, so there is never one to close.
    bool hideErrorPopup();

    // The friend-list row's info button reads the friend back from here.
    const FriendData& getFriendData() const { return m_friendData; }

private:
    engine::RefPtr<UserCell> m_baseCell;
    FriendData m_friendData;
    std::function<void()> m_callbackOnClickInfo;
    PelmoraPopupBase* m_errorPopup = nullptr;
    PelmoraCoreLayer* m_errorPopupLayer = nullptr; // not owned
};
