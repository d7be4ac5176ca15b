#pragma once
// One received invitation: the inviting guild (master's face, name, master, members over
// the limit, playing policy) and an accept button that hands the invitation back.
#include <functional>

#include "Classes/pelmora/data/guild/GuildInvitationInboxDao.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/guild/nonmember/GuildBasisRowParts.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"

class GuildInvitationInboxCellNode : public CoreCCBNode, public ListboxCell<GuildInvitationInbox> {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/nonmember/GuildInvitationInboxCellNode";
    static constexpr const char* kSourcePath =
        "Classes/pelmora/parts/guild/nonmember/GuildInvitationInboxCellNode";
    using AcceptCallback = std::function<void(const GuildInvitationInbox&)>;

    static GuildInvitationInboxCellNode* create();
    static GuildInvitationInboxCellNode* createFromFile();
    const char* getTypeName() const override { return "GuildInvitationInboxCellNode"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setDispData(const GuildInvitationInbox& invitation) override;
    void setCallbackOnClickedAcceptButton(const AcceptCallback& callback) { _onAccept = callback; }
    void onClickedAcceptButton(engine::Ref* sender, unsigned int event);

private:
    GuildBasisRowParts _guildParts;
    GuildInvitationInbox _invitation;
    AcceptCallback _onAccept;
};
