/*
 * Fills a list cell with one request to join the guild and passes button presses on to callbacks.
 * Loading the layout binds the labels and resolves the button handlers by name; setDispData then
 * copies the request and shows it. The handlers give that same copy to whichever callback has been
 * set, so the cell decides nothing itself.
 */
#include "Classes/pelmora/parts/guild/basis/GuildEntryInboxCellNode.h"

#include <string>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/UserCellGuild.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kUserBackground = "images/ui/tab_00261.png";

} // namespace

namespace {
// Takes the line from the caller, so that it identifies the member being bound and not this
// helper.
bool bindMember(auto*& field, engine::Node* node, const char* name, int line) {
    return guildcell::bindRetained(field, node, name, GuildEntryInboxCellNode::kSourcePath, line);
}
} // namespace

GuildEntryInboxCellNode* GuildEntryInboxCellNode::create() {
    return engine::createAutoreleased<GuildEntryInboxCellNode>();
}

GuildEntryInboxCellNode* GuildEntryInboxCellNode::createFromFile() {
    return dynamic_cast<GuildEntryInboxCellNode*>(PartsBase::loadUI(kLayout));
}

// Gives back the references taken when the members were bound; one the layout did not supply is
// still null.
GuildEntryInboxCellNode::~GuildEntryInboxCellNode() {
    if (_userCellBase) _userCellBase->release();
    if (_nickName) _nickName->release();
    if (_commentLabel) _commentLabel->release();
    if (_lastLoginLabel) _lastLoginLabel->release();
}

engine::SEL_CCControlHandler GuildEntryInboxCellNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const char* name) {
    static constexpr handlertable::Button<GuildEntryInboxCellNode> kButtons[] = {
        {"onClickedConfirmButton", &GuildEntryInboxCellNode::onClickedConfirmButton},
        {"onClickedInfoButton", &GuildEntryInboxCellNode::onClickedInfoButton},
    };
    // Names aimed at another target are left unresolved, so a nested node's buttons do not end up
    // on this cell.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool GuildEntryInboxCellNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                        engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "_userCellBase") return bindMember(_userCellBase, node, name, __LINE__);
    if (n == "_nickName") return bindMember(_nickName, node, name, __LINE__);
    if (n == "_commentLabel") return bindMember(_commentLabel, node, name, __LINE__);
    if (n == "_lastLoginLabel") return bindMember(_lastLoginLabel, node, name, __LINE__);
    return false;
}

// Needs the layout loaded first: a member not bound yet is skipped and is not filled in later. A
// further call replaces the request, and with it what the buttons report.
void GuildEntryInboxCellNode::setDispData(const GuildEntryInbox& request) {
    _request = request;
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // Refers to the cell's own copy, so it stays valid whatever becomes of the argument.
    const GuildUser& user = _request.userInfo;
    if (_userCellBase) {
        _userCellBase->setCardId(user.leaderCardId, user.isLeaderLimitBreakMax, user.isLove);
        _userCellBase->setRank(user.lv);
        _userCellBase->setBackgroundImage(kUserBackground);
    }
    if (_nickName) _nickName->setString(user.nickName);
    if (_commentLabel) _commentLabel->setString(_request.entryComment);
    // The elapsed time is counted up to the synced time read above, not the device's own clock.
    if (_lastLoginLabel) _lastLoginLabel->setString(DateUtil::pastTimeString(user.lastLoginDate, now));
}

// The callback receives a reference to the cell's copy, which the next setDispData overwrites, so
// it must copy whatever it keeps for longer. Without a callback the press does nothing.
void GuildEntryInboxCellNode::onClickedConfirmButton(engine::Ref*, unsigned int) {
    if (_onConfirm) _onConfirm(_request);
}

void GuildEntryInboxCellNode::onClickedInfoButton(engine::Ref*, unsigned int) {
    if (_onInfo) _onInfo(_request);
}
