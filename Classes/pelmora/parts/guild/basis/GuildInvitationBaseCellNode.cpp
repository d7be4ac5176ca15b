/*
 * Ties the layout's named nodes to typed members and fills them from one GuildUser. While the
 * layout is read, nodes come in by name and button handlers are resolved by name; setDispData then
 * copies the player and writes the texts into whichever nodes were bound. The copy is what
 * getDispData hands back later, so an owning cell can ask at the tap which player is shown. The
 * info button only runs the stored callback, if one is set.
 */
#include "Classes/pelmora/parts/guild/basis/GuildInvitationBaseCellNode.h"

#include <string>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/logic/GuildOptionLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/UserCellGuild.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "engine/2d/Label.h"

GuildInvitationBaseCellNode* GuildInvitationBaseCellNode::create() {
    return engine::createAutoreleased<GuildInvitationBaseCellNode>();
}

GuildInvitationBaseCellNode::~GuildInvitationBaseCellNode() {
    // A member stays null until the layout binds it, so a node built by create() alone has nothing
    // to give back here.
    for (engine::Node* node :
         {static_cast<engine::Node*>(_userCellBase), static_cast<engine::Node*>(_nickName),
          static_cast<engine::Node*>(_favoriteCardLabel), static_cast<engine::Node*>(_playingPolicyLabel),
          static_cast<engine::Node*>(_lastLoginLabel)})
        if (node) node->release();
}

bool GuildInvitationBaseCellNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                            engine::Node* node) {
    // The null check must come before the std::string is built, since constructing one from a null
    // pointer is undefined.
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "_userCellBase")
        return guildcell::bindRetained(_userCellBase, node, name, kSourcePath, __LINE__);
    if (n == "_nickName") return guildcell::bindRetained(_nickName, node, name, kSourcePath, __LINE__);
    if (n == "_favoriteCardLabel")
        return guildcell::bindRetained(_favoriteCardLabel, node, name, kSourcePath, __LINE__);
    if (n == "_playingPolicyLabel")
        return guildcell::bindRetained(_playingPolicyLabel, node, name, kSourcePath, __LINE__);
    if (n == "_lastLoginLabel")
        return guildcell::bindRetained(_lastLoginLabel, node, name, kSourcePath, __LINE__);
    return false;
}

engine::SEL_CCControlHandler GuildInvitationBaseCellNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                        const char* name) {
    static constexpr handlertable::Button<GuildInvitationBaseCellNode> kButtons[] = {
        {"onClickedInfoButton", &GuildInvitationBaseCellNode::onClickedInfoButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void GuildInvitationBaseCellNode::setDispData(const GuildUser& user) {
    // The whole record is kept, so getDispData still answers once the caller's object is gone.
    _user = user;
    if (_userCellBase) {
        _userCellBase->setCardId(user.leaderCardId, user.isLeaderLimitBreakMax, user.isLove);
        _userCellBase->setRank(user.lv);
    }
    if (_nickName) _nickName->setString(user.nickName);
    // The record holds an option id, not a text; the group constant says which set of options that
    // id is looked up in.
    if (_favoriteCardLabel)
        _favoriteCardLabel->setString(
            GuildOptionLogic::findGuildOption(GUILD_OPTION_GROUP_FAVORITE_CARD, user.favoriteCardId).name);
    if (_playingPolicyLabel)
        _playingPolicyLabel->setString(
            GuildOptionLogic::findGuildOption(GUILD_OPTION_GROUP_PLAYING_POLICY, user.playingPolicy).name);
    // The elapsed time is worked out once, here, so the text stands still until the next
    // setDispData.
    if (_lastLoginLabel)
        _lastLoginLabel->setString(
            DateUtil::pastTimeString(user.lastLoginDate, TimeSyncLogic::getInstance()->getSyncedUnixTime()));
}

void GuildInvitationBaseCellNode::onClickedInfoButton(engine::Ref*, unsigned int) {
    if (_onInfo) _onInfo();
}
