#include "Classes/pelmora/parts/guild/nonmember/GuildInvitationInboxCellNode.h"

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

GuildInvitationInboxCellNode* GuildInvitationInboxCellNode::create() {
    return engine::createAutoreleased<GuildInvitationInboxCellNode>();
}

GuildInvitationInboxCellNode* GuildInvitationInboxCellNode::createFromFile() {
    return dynamic_cast<GuildInvitationInboxCellNode*>(PartsBase::loadUI(kLayout));
}

bool GuildInvitationInboxCellNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                             engine::Node* node) {
    return target == this && _guildParts.bind(name, node, kSourcePath);
}

engine::SEL_CCControlHandler GuildInvitationInboxCellNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                         const char* name) {
    static constexpr handlertable::Button<GuildInvitationInboxCellNode> kButtons[] = {
        {"onClickedAcceptButton", &GuildInvitationInboxCellNode::onClickedAcceptButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void GuildInvitationInboxCellNode::setDispData(const GuildInvitationInbox& invitation) {
    _invitation = invitation;
    _guildParts.show(_invitation.guildInfo);
}

void GuildInvitationInboxCellNode::onClickedAcceptButton(engine::Ref*, unsigned int) {
    if (_onAccept) _onAccept(_invitation);
}
