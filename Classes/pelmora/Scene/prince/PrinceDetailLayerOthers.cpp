// Another player's prince on the detail: the friend request, the end of a friendship, and the
// guild's invitation and its withdrawal, each confirmed first and reported after the answer.
#include "Classes/pelmora/Config/ConfigFriendAction.h"
#include "Classes/pelmora/Config/ConfigGuildInvitation.h"
#include "Classes/pelmora/Config/ConfigOthersStatus.h"
#include "Classes/pelmora/Scene/prince/PrinceDetailLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "Classes/pelmora/logic/GuildRoleLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/actions/ActionInstant.h"

namespace {

using cnlang::lang;

// The texts of each action's question and of its report.
struct OthersActionTexts {
    // Serves twice: sendOthersAction() sends to this path, and actionOfPath() compares an answer's
    // path with it to find the action again.
    const char* apiPath;
    const char* question;
    const char* cancel;
    const char* accept;
    const char* report;
};

// The action's enum value is the row index, so the rows must stand in the order of OthersAction,
// and a new action needs its row at the same place. The table is built at the first call and the
// guild rows keep c_str() pointers, so those path strings must stay alive and unchanged from then
// on.
const OthersActionTexts& textsOf(PrinceDetailLayer::OthersAction action) {
    static const OthersActionTexts kTexts[] = {
        {ConfigFriendApproach::API_PATH, "00869", "00870", "00871", "00887"},
        {ConfigFriendDissolve::API_PATH, "00872", "00870", "00871", "00888"},
        {ConfigGuildInvitationExec::API_PATH.c_str(), "00875", "00876", "10001", "00889"},
        {ConfigGuildInvitationReply::API_CANCEL.c_str(), "00877", "00876", "10001", "00890"},
    };
    return kTexts[static_cast<int>(action)];
}

// Tries the actions from 0 up to GuildDisinvite, which therefore has to stay the last enumerator,
// or later ones would not be recognised. When no path matches, `action` is left unset and only the
// return value may be used.
bool actionOfPath(const std::string& apiPath, PrinceDetailLayer::OthersAction& action) {
    for (int i = 0; i <= static_cast<int>(PrinceDetailLayer::OthersAction::GuildDisinvite); ++i) {
        const auto candidate = static_cast<PrinceDetailLayer::OthersAction>(i);
        if (apiPath == textsOf(candidate).apiPath) {
            action = candidate;
            return true;
        }
    }
    return false;
}

// Makes the request object at its first use and hands the same one back afterwards. The pointer
// returned is borrowed: the RefPtr member stays the owner.
template <class Config> Config* madeOnce(engine::RefPtr<Config>& member) {
    if (!member) {
        auto* made = new Config();
        made->init();
        // The new object starts with one reference and this assignment adds a second. The
        // release() below gives back the first, so the object goes when the member lets go of it.
        member = made;
        made->release(); // the member keeps it
    }
    return member.get();
}

} // namespace

// Hides both buttons before any test, so each early exit leaves neither on view. A friend can be
// dissolved only when the detail was opened from the friends, and a non-friend can be approached
// only from the guild members; a friend opened from the guild members gets neither button.
void PrinceDetailLayer::refreshFriendButton() {
    setNodeVisible("_friendApproachButtonNode", false);
    setNodeVisible("_friendDissolveButtonNode", false);
    if (_parameter->dispType != PrinceDetailLayerParameter::kDispOthersPrince || !_othersStatus) return;
    if (_othersStatus->isFriend)
        setNodeVisible("_friendDissolveButtonNode",
                       _parameter->openReason == PrinceDetailLayerParameter::kOpenReasonFriend);
    else
        setNodeVisible("_friendApproachButtonNode",
                       _parameter->openReason == PrinceDetailLayerParameter::kOpenReasonGuildMember);
}

// Run this after refreshFriendButton(), because it reads the visibility that method has set to
// learn whether the friend row is free.
void PrinceDetailLayer::refreshCommunityButton() {
    setNodeVisible("_communityButtonNode", false);
    setNodeVisible("_disinviteButtonNode", false);
    setNodeVisible("_communityGrayButtonNode", false);
    const bool friendRowUsed =
        getNodeVisible("_friendApproachButtonNode") || getNodeVisible("_friendDissolveButtonNode");
    if (_othersStatus && _parameter->openReason == PrinceDetailLayerParameter::kOpenReasonFriend &&
        _parameter->dispType == PrinceDetailLayerParameter::kDispOthersPrince &&
        GuildRoleLogic::canOperateInvite()) {
        // The order of the tests matters: a prince's owner who is already in a guild gets the gray
        // button even if an invitation of ours is still in the outbox. Only without a guild does
        // the outbox decide between withdrawing and inviting.
        if (_othersStatus->guildJoined) {
            // The own guild id only picks the caption image: one for a member of the same guild,
            // the other for a member of a different one.
            const std::int64_t ownGuild =
                GuildMemberDao::getInstance()->findMember(PlatformUtils::getAccountId<long long>()).guildId;
            setImg("_imgCommunityGrayButtonName", _othersStatus->guildId == ownGuild
                                                      ? "images/ui/txt_btn_00006.png"
                                                      : "images/ui/txt_btn_00005.png");
            setNodeVisible("_communityGrayButtonNode", true);
        } else if (GuildInvitationOutboxDao::getInstance()->containsAccountId(
                       _othersStatus->targetAccountId)) {
            setNodeVisible("_disinviteButtonNode", true);
        } else {
            setNodeVisible("_communityButtonNode", true);
        }
    }
    if (friendRowUsed) return;
    // The guild buttons take the friend row; once moved the difference is 0.
    const float d = getNodePositionY("_communityButtonNode") - getNodePositionY("_friendApproachButtonNode");
    // The same d goes to all three, so their distances to each other stay as they were. With the
    // community node at 120 and the friend node at 200, d is -80 and each node rises by 80.
    for (const char* node : {"_communityGrayButtonNode", "_disinviteButtonNode", "_communityButtonNode"})
        setNodePositionY(node, getNodePositionY(node) - d);
}

// Picks the request object for the action, fills in its target and sends it. False means that
// nothing was sent and neither the sending flag nor the loading display was touched.
bool PrinceDetailLayer::sendOthersAction(OthersAction action) {
    // A kept-callback accept pressed twice in one frame reaches here twice; one answer first.
    if (!_othersStatus || _othersActionSending) return false;
    const std::int64_t account = _othersStatus->targetAccountId;
    ConfigBase* config = nullptr;
    switch (action) {
    case OthersAction::FriendApproach:
        madeOnce(_friendApproach)->setAccountId(_parameter->targetId);
        config = _friendApproach.get();
        break;
    case OthersAction::FriendDissolve:
        madeOnce(_friendDissolve)->setAccountId(account);
        config = _friendDissolve.get();
        break;
    case OthersAction::GuildInvite:
        madeOnce(_guildInvitationExec)->setTargetAccountId(account);
        config = _guildInvitationExec.get();
        break;
    case OthersAction::GuildDisinvite: {
        // A withdrawal names the invitation, not the account, so its id is looked up in the
        // outbox. If several rows exist for the account, the first is taken.
        const auto sent = GuildInvitationOutboxDao::getInstance()->findByAccountId(account);
        if (sent.empty()) return false; // nothing of ours to withdraw
        madeOnce(_guildInvitationReply)->setGuildInviteId(sent.front().guildInviteId);
        config = _guildInvitationReply.get();
        break;
    }
    }
    // Delegate, flag and loading display are set before sendTo(). Set afterwards, the flag could
    // overwrite the reset made by an answer that came during the call, and later taps would be
    // refused.
    config->setDelegate(this);
    _othersActionSending = true;
    showLoadingConnect();
    config->sendTo(textsOf(action).apiPath, false, false);
    return true;
}

void PrinceDetailLayer::confirmOthersAction(OthersAction action) {
    // One answer before the next request: the tap is refused before anything is asked, so an
    // action the player has confirmed is always sent.
    if (_othersActionSending) return;
    playSound("11001");
    if (!_othersStatus) return;
    const OthersActionTexts& texts = textsOf(action);
    // The question for ending a friendship is also given the level; the other three are given the
    // nickname alone.
    const std::string message =
        action == OthersAction::FriendDissolve
            ? PelmoraFormat::format(lang(texts.question), _othersStatus->nickName, _othersStatus->lv)
            : PelmoraFormat::format(lang(texts.question), _othersStatus->nickName);
    viewDoubleButtonPopup(message, lang(texts.cancel), engine::CallFunc::create([this] {
                              playSound("11002");
                              hidePopup(false);
                          }),
                          lang(texts.accept), engine::CallFunc::create([this, action] {
                              playSound("11001");
                              hidePopup(false);
                              // The action is captured by value because this runs long after
                              // confirmOthersAction() has returned. The question is dismissed
                              // first, then sendOthersAction() brings up the loading display.
                              sendOthersAction(action);
                          }),
                          "");
}

void PrinceDetailLayer::onClickedFriendApproachButton(engine::Ref*, unsigned int) {
    confirmOthersAction(OthersAction::FriendApproach);
}

void PrinceDetailLayer::onClickedFriendDissolveButton(engine::Ref*, unsigned int) {
    confirmOthersAction(OthersAction::FriendDissolve);
}

void PrinceDetailLayer::onClickedCommunityButton(engine::Ref*, unsigned int) {
    confirmOthersAction(OthersAction::GuildInvite);
}

void PrinceDetailLayer::onClickedDisinviteButton(engine::Ref*, unsigned int) {
    confirmOthersAction(OthersAction::GuildDisinvite);
}

// Returns false for a path that belongs to none of the four actions and changes nothing then, so
// the caller can tell that the answer is still to be handled.
bool PrinceDetailLayer::othersActionArrived(const std::string& apiPath) {
    OthersAction action;
    if (!actionOfPath(apiPath, action)) return false;
    _othersActionSending = false;
    hideLoadingConnect();
    // Assigned on each answer, not just set for a dissolved friendship, so a value left from an
    // earlier answer cannot send the player to the friend list.
    _leaveForFriendsOnClose = action == OthersAction::FriendDissolve;
    // The same button callback serves all four reports. leaveForFriends() does nothing unless the
    // flag above is set.
    viewSingleButtonPopup(lang(textsOf(action).report), lang("10001"), engine::CallFunc::create([this] {
                              playSound("11001");
                              hidePopup(false);
                              leaveForFriends();
                          }),
                          "");
    // The buttons are worked out again from _othersStatus and the outbox, which must hold the new
    // state by now. A dissolved friendship refreshes nothing, since closing its report leaves the
    // scene.
    if (action == OthersAction::FriendApproach) refreshFriendButton();
    if (action == OthersAction::GuildInvite || action == OthersAction::GuildDisinvite)
        refreshCommunityButton();
    return true;
}

void PrinceDetailLayer::leaveForFriends() {
    // The flag is cleared before the scene changes, so a second press on the report's button does
    // not ask for the change again.
    if (!_leaveForFriendsOnClose) return;
    _leaveForFriendsOnClose = false;
    // No longer friends: back to the friend list.
    changeSceneNow(SCENE_FRIEND);
}

// Undoes what sendOthersAction() switched on. Without the reset of the flag here,
// confirmOthersAction() would refuse each further tap after one failed request.
void PrinceDetailLayer::othersActionFailed(const std::string& apiPath) {
    OthersAction action;
    if (!actionOfPath(apiPath, action)) return;
    _othersActionSending = false;
    hideLoadingConnect();
}
