/*
 * Shows one sent invitation and hands the whole invitation, not just the player, to the cancel and
 * info callbacks. Loading binds the player block and then links its info button; setDispData
 * stores the row and passes its player part on to the block. Both buttons read the stored row, so
 * a tap before the first fill would report a default one.
 */
#include "Classes/pelmora/parts/guild/basis/GuildInvitationOutboxCellNode.h"

#include <string>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "Classes/pelmora/parts/guild/basis/GuildInvitationBaseCellNode.h"

GuildInvitationOutboxCellNode* GuildInvitationOutboxCellNode::create() {
    return engine::createAutoreleased<GuildInvitationOutboxCellNode>();
}

GuildInvitationOutboxCellNode* GuildInvitationOutboxCellNode::createFromFile() {
    return dynamic_cast<GuildInvitationOutboxCellNode*>(PartsBase::loadUI(kLayout));
}

GuildInvitationOutboxCellNode::~GuildInvitationOutboxCellNode() {
    // The player block is the one node this cell holds a reference to.
    if (_invitationBaseNode) _invitationBaseNode->release();
}

bool GuildInvitationOutboxCellNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                              engine::Node* node) {
    if (target != this || !name) return false;
    if (std::string(name) == "_invitationBaseNode")
        return guildcell::bindRetained(_invitationBaseNode, node, name, kSourcePath, __LINE__);
    return false;
}

engine::SEL_CCControlHandler GuildInvitationOutboxCellNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                          const char* name) {
    static constexpr handlertable::Button<GuildInvitationOutboxCellNode> kButtons[] = {
        {"onClickedCancelButton", &GuildInvitationOutboxCellNode::onClickedCancelButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void GuildInvitationOutboxCellNode::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The block is bound by name and may be absent; the cancel button works without it.
    if (!_invitationBaseNode) return;
    // Read at the tap: a reused cell reports the row it shows now.
    _invitationBaseNode->setCallbackOnClickedInfoButton([this] {
        if (_onInfo) _onInfo(_invitation);
    });
}

void GuildInvitationOutboxCellNode::setDispData(const GuildInvitationOutbox& invitation) {
    // Stored before the block is filled and regardless of whether it exists, since the callbacks
    // depend on this copy alone.
    _invitation = invitation;
    if (_invitationBaseNode) _invitationBaseNode->setDispData(_invitation.userInfo);
}

// Only reports the request: the row and the outbox are left as they are, and any change to them is
// up to the callback.
void GuildInvitationOutboxCellNode::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (_onCancel) _onCancel(_invitation);
}
