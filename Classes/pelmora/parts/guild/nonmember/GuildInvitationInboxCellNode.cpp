#include "Classes/pelmora/parts/guild/nonmember/GuildInvitationInboxCellNode.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/logic/GuildOptionLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/UserCell.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "engine/2d/Label.h"

GuildInvitationInboxCellNode* GuildInvitationInboxCellNode::create() {
    return engine::createAutoreleased<GuildInvitationInboxCellNode>();
}

GuildInvitationInboxCellNode* GuildInvitationInboxCellNode::createFromFile() {
    return dynamic_cast<GuildInvitationInboxCellNode*>(PartsBase::loadUI(kLayout));
}

GuildInvitationInboxCellNode::~GuildInvitationInboxCellNode() {
    if (_userCellBase) _userCellBase->release();
    for (engine::Label* label : {_guildName, _masterNameLabel, _memberCountLabel, _playingPolicyLabel})
        if (label) label->release();
}

bool GuildInvitationInboxCellNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                             engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "_userCellBase")
        return guildcell::bindRetained(_userCellBase, node, name, kSourcePath, __LINE__);
    if (n == "_guildName") return guildcell::bindRetained(_guildName, node, name, kSourcePath, __LINE__);
    if (n == "_masterNameLabel")
        return guildcell::bindRetained(_masterNameLabel, node, name, kSourcePath, __LINE__);
    if (n == "_memberCountLabel")
        return guildcell::bindRetained(_memberCountLabel, node, name, kSourcePath, __LINE__);
    if (n == "_playingPolicyLabel")
        return guildcell::bindRetained(_playingPolicyLabel, node, name, kSourcePath, __LINE__);
    return false;
}

engine::SEL_CCControlHandler GuildInvitationInboxCellNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                         const char* name) {
    if (target == this && name && std::string(name) == "onClickedAcceptButton")
        return cccontrol_selector(GuildInvitationInboxCellNode::onClickedAcceptButton);
    return nullptr;
}

void GuildInvitationInboxCellNode::setDispData(GuildInvitationInbox invitation) {
    _invitation = std::move(invitation);
    const GuildBasis& guild = _invitation.guildInfo;
    if (_userCellBase) {
        _userCellBase->setCardId(guild.masterLeaderCardId);
        _userCellBase->setBackgroundImage("images/ui/tab_00261.png");
    }
    if (_guildName) _guildName->setString(guild.guildName);
    if (_masterNameLabel) _masterNameLabel->setString(guild.masterNickName);
    if (_memberCountLabel)
        _memberCountLabel->setString(
            PelmoraFormat::format("%d/%d", guild.memberCount, guild.memberCountLimit));
    if (_playingPolicyLabel)
        _playingPolicyLabel->setString(
            GuildOptionLogic::findGuildOption(GUILD_OPTION_GROUP_PLAYING_POLICY, guild.playingPolicy).name);
}

void GuildInvitationInboxCellNode::onClickedAcceptButton(engine::Ref*, unsigned int) {
    if (_onAccept) _onAccept(_invitation);
}
