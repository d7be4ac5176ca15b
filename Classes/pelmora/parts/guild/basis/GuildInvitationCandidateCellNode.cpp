/*
 * Shows one player who can be invited and switches between two buttons according to the outbox.
 * The player block is a nested node that keeps the player; this cell stores no copy and asks the
 * block for it whenever a button is tapped. Bound nodes must be in place before onNodeLoaded links
 * the block's info button to this cell's callback.
 */
#include "Classes/pelmora/parts/guild/basis/GuildInvitationCandidateCellNode.h"

#include <algorithm>
#include <string>

#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "Classes/pelmora/parts/guild/basis/GuildInvitationBaseCellNode.h"

GuildInvitationCandidateCellNode* GuildInvitationCandidateCellNode::create() {
    return engine::createAutoreleased<GuildInvitationCandidateCellNode>();
}

// Gives null when the loaded root is of another type, so the result needs a check before use.
GuildInvitationCandidateCellNode* GuildInvitationCandidateCellNode::createFromFile() {
    return dynamic_cast<GuildInvitationCandidateCellNode*>(PartsBase::loadUI(kLayout));
}

GuildInvitationCandidateCellNode::~GuildInvitationCandidateCellNode() {
    // The cast on the first entry gives the braced list a single element type; the other two are
    // Node pointers already.
    for (engine::Node* node :
         {static_cast<engine::Node*>(_invitationBaseNode), _inviteButton, _disabledButton})
        if (node) node->release();
}

bool GuildInvitationCandidateCellNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                                 engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "_invitationBaseNode")
        return guildcell::bindRetained(_invitationBaseNode, node, name, kSourcePath, __LINE__);
    if (n == "_inviteButton")
        return guildcell::bindRetained(_inviteButton, node, name, kSourcePath, __LINE__);
    if (n == "_disabledButton")
        return guildcell::bindRetained(_disabledButton, node, name, kSourcePath, __LINE__);
    return false;
}

engine::SEL_CCControlHandler
GuildInvitationCandidateCellNode::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<GuildInvitationCandidateCellNode> kButtons[] = {
        {"onClickedInviteButton", &GuildInvitationCandidateCellNode::onClickedInviteButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void GuildInvitationCandidateCellNode::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Without the player block there is nothing to link, and the info callback then stays silent.
    if (!_invitationBaseNode) return;
    // Both _onInfo and the player are read at the tap, so the opener may set its callback after
    // loading and a refilled cell reports its present player.
    _invitationBaseNode->setCallbackOnClickedInfoButton([this] {
        if (_onInfo && _invitationBaseNode) _onInfo(_invitationBaseNode->getDispData());
    });
}

void GuildInvitationCandidateCellNode::setDispData(const GuildUser& user) {
    if (_invitationBaseNode) _invitationBaseNode->setDispData(user);
    // The outbox is searched again on each fill, so an invitation sent while the cell is on show
    // changes the buttons only at the next setDispData.
    const auto& outbox = GuildInvitationOutboxDao::getInstance()->findAll();
    const bool invited =
        std::any_of(outbox.begin(), outbox.end(), [&](const GuildInvitationOutbox& invitation) {
            return invitation.userInfo.accountId == user.accountId;
        });
    // Exactly one of the two is visible: with accounts 5 and 8 in the outbox, player 8 gets the
    // disabled button and player 9 the invite button.
    if (_disabledButton) _disabledButton->setVisible(invited);
    if (_inviteButton) _inviteButton->setVisible(!invited);
}

void GuildInvitationCandidateCellNode::onClickedInviteButton(engine::Ref*, unsigned int) {
    if (_onInvite && _invitationBaseNode) _onInvite(_invitationBaseNode->getDispData());
}
