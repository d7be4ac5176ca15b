/*
 * Fills one guild member's row and decides which management button it offers. Some nodes are bound
 * to members while the layout loads; others are looked up by name through PartsBaseObj when the
 * row is filled. setDispData rewrites all of these for each member, so a reused cell carries
 * nothing over from its former row. The control type, the member's role and whether the row is the
 * player's own together pick the button, and a tap goes through press to the matching callback.
 */
#include "Classes/pelmora/parts/guild/basis/GuildMemberCellNode.h"

#include <string>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MTitleDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/UserCellGuild.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"

namespace {
// Lets setDispData switch nodes that the layout may not contain.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
} // namespace

GuildMemberCellNode* GuildMemberCellNode::create() {
    return engine::createAutoreleased<GuildMemberCellNode>();
}

GuildMemberCellNode* GuildMemberCellNode::createFromFile() {
    // Null when the loaded root is not a GuildMemberCellNode.
    return dynamic_cast<GuildMemberCellNode*>(PartsBase::loadUI(kLayout));
}

GuildMemberCellNode::~GuildMemberCellNode() {
    for (engine::Node* node :
         {static_cast<engine::Node*>(_userCellBase), static_cast<engine::Node*>(_nickNameLabel),
          static_cast<engine::Node*>(_titleLabel), static_cast<engine::Node*>(_profileLabel),
          static_cast<engine::Node*>(_lastLoginLabel), _masterIcon, _submasterIcon, _dismissButton,
          _releaseButton, _assignButton, _changeButton})
        if (node) node->release();
}

bool GuildMemberCellNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                    engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "_userCellBase")
        return guildcell::bindRetained(_userCellBase, node, name, kSourcePath, __LINE__);
    // The name is tried against the labels first, then the plain nodes; the two groups are
    // separate because each call binds pointers of one type.
    if (guildcell::bindNamed<engine::Label>({{"_nickNameLabel", &_nickNameLabel},
                                             {"_titleLabel", &_titleLabel},
                                             {"_profileLabel", &_profileLabel},
                                             {"_lastLoginLabel", &_lastLoginLabel}},
                                            node, name, kSourcePath, __LINE__))
        return true;
    if (guildcell::bindNamed<engine::Node>({{"_masterIcon", &_masterIcon},
                                            {"_submasterIcon", &_submasterIcon},
                                            {"_dismissButton", &_dismissButton},
                                            {"_releaseButton", &_releaseButton},
                                            {"_assignButton", &_assignButton},
                                            {"_changeButton", &_changeButton}},
                                           node, name, kSourcePath, __LINE__))
        return true;
    // Names without a member here go to the PartsBaseObj side, so this call must stay last.
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler GuildMemberCellNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    static constexpr handlertable::Button<GuildMemberCellNode> kButtons[] = {
        {"onClickedDismissButton", &GuildMemberCellNode::onClickedDismissButton},
        {"onClickedReleaseButton", &GuildMemberCellNode::onClickedReleaseButton},
        {"onClickedAssignButton", &GuildMemberCellNode::onClickedAssignButton},
        {"onClickedChangeButton", &GuildMemberCellNode::onClickedChangeButton},
        {"onClickedInfoButton", &GuildMemberCellNode::onClickedInfoButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void GuildMemberCellNode::setDispData(const GuildMemberDto& member) {
    _member = member;
    if (_userCellBase) {
        _userCellBase->setCardId(_member.leaderCardId, _member.isLeaderLimitBreakMax, _member.isLove);
        _userCellBase->setRank(_member.lv);
        // Style id 0 means no style. The image has to be hidden explicitly, or a cell reused after
        // a styled member would keep showing that member's style.
        if (_member.princeStyleId != 0)
            _userCellBase->applyStyle(_member.princeStyleId);
        else
            _userCellBase->setStyleImgVisible(false);
    }
    if (_nickNameLabel) _nickNameLabel->setString(_member.nickName);
    if (_titleLabel) _titleLabel->setString(std::string(MTitleDao::selectById(_member.titleId).titleName));
    if (_profileLabel) _profileLabel->setString(_member.profileMessage);
    if (_lastLoginLabel)
        _lastLoginLabel->setString(DateUtil::pastTimeString(
            _member.lastLoginDate, TimeSyncLogic::getInstance()->getSyncedUnixTime()));
    // Role 1 is the master and role 2 the sub-master; with any other value both icons are hidden.
    show(_masterIcon, _member.guildRole == 1);
    show(_submasterIcon, _member.guildRole == 2);

    const MCard& card = MCardDao::selectById(_member.leaderCardId);
    const bool limitBreak = _member.isLeaderLimitBreakMax;
    // Nodes reached by name are tested with getObject first, so a layout may leave them out.
    if (getObject("img_attr")) setImg("img_attr", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
    if (getObject("node_limit_break_rare")) setNodeVisible("node_limit_break_rare", limitBreak);
    if (getObject("node_rare")) setNodeVisible("node_rare", !limitBreak);
    // Lights the stars up to the card's rarity, in the set that fits the limit break state. A card
    // of rarity 5 without limit break shows img_rare1 to img_rare5 and hides img_rare6 and
    // img_rare7. The other set's stars are not touched; node_rare and node_limit_break_rare above
    // are switched so that just one of them is visible.
    for (int i = 1; i <= 7; ++i) {
        const std::string name =
            PelmoraFormat::format(limitBreak ? "img_limit_break_rare%d" : "img_rare%d", i);
        if (getObject(name.c_str())) setNodeVisible(name, i <= card.rare);
    }
    if (getObject("img_heart")) setNodeVisible("img_heart", _member.isLove);
    if (getObject("_dearnessLevelLabel")) {
        // At level 0 the label is hidden, though its text is still written.
        setNodeVisible("_dearnessLevelLabel", _member.dearnessLevel > 0);
        setText("_dearnessLevelLabel", std::to_string(_member.dearnessLevel));
    }

    // All four are hidden first, because the switch below only shows buttons or sets the one
    // belonging to its own mode; a reused cell could otherwise keep a button from its former
    // member.
    for (engine::Node* button : {_changeButton, _releaseButton, _assignButton, _dismissButton})
        show(button, false);
    // Compares with the account on this device; the player's own row offers no info button, no
    // hand-over and no dismissal.
    const bool own = _member.accountId == PlatformUtils::getAccountId<long long>();
    if (getObject("btn_info")) setNodeVisible("btn_info", !own);
    switch (_controlType) {
    case ChangeMaster:
        show(_changeButton, !own);
        break;
    // Here the role alone decides: role 2 gets the release button, role 1 gets none, and any other
    // role gets the assign button.
    case AssignSubmaster:
        if (_member.guildRole == 2)
            show(_releaseButton, true);
        else if (_member.guildRole != 1)
            show(_assignButton, true);
        break;
    case DismissMember:
        // The master's row never offers dismissal, nor does the player's own, so a sub-master
        // viewing the list sees the button on neither of those two rows.
        show(_dismissButton, !own && _member.guildRole != 1);
        break;
    // ViewOnly ends here, with the four management buttons left hidden.
    default:
        break;
    }
}

// Common path of the five buttons. Without a callback the tap does nothing at all, not even the
// sound.
void GuildMemberCellNode::press(const Callback& callback) {
    if (!callback) return;
    // The callback receives a reference to the stored member, not a copy; one that needs the data
    // after this cell is refilled or gone must copy it.
    callback(_member);
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
}

void GuildMemberCellNode::onClickedDismissButton(engine::Ref*, unsigned int) {
    press(_onDismiss);
}

void GuildMemberCellNode::onClickedReleaseButton(engine::Ref*, unsigned int) {
    press(_onRelease);
}

void GuildMemberCellNode::onClickedAssignButton(engine::Ref*, unsigned int) {
    press(_onAssign);
}

void GuildMemberCellNode::onClickedChangeButton(engine::Ref*, unsigned int) {
    press(_onChange);
}

void GuildMemberCellNode::onClickedInfoButton(engine::Ref*, unsigned int) {
    press(_onInfo);
}
