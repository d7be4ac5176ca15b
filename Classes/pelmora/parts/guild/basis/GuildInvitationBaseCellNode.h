#pragma once
// The player block of the invitation rows: face and level, nickname, favourite prince,
// playing policy and the time since the last login, with an info button.
#include <functional>

#include "Classes/pelmora/data/guild/GuildMemberDto.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"

class UserCellGuild;
namespace engine {
class Label;
}

class GuildInvitationBaseCellNode : public CoreCCBNode {
public:
    static constexpr const char* kSourcePath =
        "Classes/pelmora/parts/guild/basis/GuildInvitationBaseCellNode";
    static GuildInvitationBaseCellNode* create();
    ~GuildInvitationBaseCellNode() override;
    const char* getTypeName() const override { return "GuildInvitationBaseCellNode"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setDispData(const GuildUser& user);
    const GuildUser& getDispData() const { return _user; }
    void setCallbackOnClickedInfoButton(const std::function<void()>& callback) { _onInfo = callback; }
    void onClickedInfoButton(engine::Ref* sender, unsigned int event);

private:
    UserCellGuild* _userCellBase = nullptr;       // retained
    engine::Label* _nickName = nullptr;           // retained
    engine::Label* _favoriteCardLabel = nullptr;  // retained
    engine::Label* _playingPolicyLabel = nullptr; // retained
    engine::Label* _lastLoginLabel = nullptr;     // retained
    GuildUser _user;
    std::function<void()> _onInfo;
};
