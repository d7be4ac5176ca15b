/*
 * Searches for players who can be invited, lists them and invites one after a question.
 * onNodeLoaded makes the _candidates request, setSceneParameter fills in the search terms and
 * onEnter sends it, so these must run in that order. Replies to both requests come in through
 * eventConnectionEnd, which picks the handler by path: a search reply rebuilds the list in
 * showCandidates, an invitation reply opens a popup whose button redraws the rows. isBusy and
 * hasPendingAction keep the buttons from starting work on top of a running request or a pending
 * way out.
 */
#include "Classes/pelmora/Scene/guild/basis/GuildInvitationSearchResultLayer.h"

#include "Classes/pelmora/Config/ConfigGuildInvitation.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/navigation/GuildInvitationSearchResultLayerParameter.h"
#include "Classes/pelmora/navigation/OtherFavoritePrinceLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "Classes/pelmora/parts/guild/basis/GuildInvitationCandidateCellNode.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "engine/actions/ActionInstant.h"

namespace names::GuildInvitationSearchResultLayer {
const std::string GUILD_INVITE = "guild-invite";
const std::string INVITE_QUESTION = "invite-question";
const std::string SEARCH_NO_USER = "search-no-user";
} // namespace names::GuildInvitationSearchResultLayer

namespace {
// keyBackClicked chooses by these names what the back key does once the popup is hidden.
const std::string& kNoUserPopupName = names::GuildInvitationSearchResultLayer::SEARCH_NO_USER;
const std::string& kInvitedPopupName = names::GuildInvitationSearchResultLayer::GUILD_INVITE;
} // namespace

GuildInvitationSearchResultLayer::GuildInvitationSearchResultLayer()
    : GuildSearchLayerBase(SCENE_GUILD_INVITATION_SEARCH_RESULT) {}

GuildInvitationSearchResultLayer::~GuildInvitationSearchResultLayer() {
    // Detaches the layer from its requests before it is destroyed, as a reply may still be due.
    // _invite is null here if no invitation was ever begun.
    replytable::unhook(this, {_candidates.get(), _invite.get()});
}

GuildInvitationSearchResultLayer* GuildInvitationSearchResultLayer::create() {
    return engine::createAutoreleased<GuildInvitationSearchResultLayer>();
}

bool GuildInvitationSearchResultLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                                 engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        if (n == "_headerArea")
            return guildcell::bindRetained(_headerArea, node, name, kSourcePath, __LINE__);
        if (n == "_memberListArea")
            return guildcell::bindRetained(_memberListArea, node, name, kSourcePath, __LINE__);
    }
    return BackgroundReplacerMixin::onAssignCCBMemberVariable(target, name, node);
}

void GuildInvitationSearchResultLayer::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    PelmoraCoreLayer::onNodeLoaded(node, loader);
    // Both areas have been bound by onAssignCCBMemberVariable by now. The request is made here
    // already because setSceneParameter writes the search terms straight into it.
    fitToHeader(_memberListArea.get(), _headerArea.get());
    _candidates = engine::createAutoreleased<ConfigGuildInvitationCandidate>();
}

void GuildInvitationSearchResultLayer::setSceneParameter(
    GuildInvitationSearchResultLayerParameter* parameter) {
    // Without a parameter, or before onNodeLoaded has made the request, nothing is copied and the
    // search keeps the request's own values. The parameter is only read, not kept.
    if (!parameter || !_candidates) return;
    _candidates->playingPolicy = parameter->playingPolicy;
    _candidates->favoriteCardId = parameter->favoriteCardId;
}

void GuildInvitationSearchResultLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    enterScreen();
    doSearch();
}

void GuildInvitationSearchResultLayer::doSearch() {
    sendOnce(_candidates.get(), reqpath::Guild::inviteCandidates);
}

void GuildInvitationSearchResultLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // Comes before the handlers and for refused replies too, since those return early on an error.
    replied();
    using L = GuildInvitationSearchResultLayer;
    static const replytable::Row<L, const std::string&, engine::Ref*> kRows[] = {
        {reqpath::Guild::inviteCandidates, &L::candidatesReply},
        {reqpath::Guild::invite, &L::inviteReply},
    };
    // apiPath goes in twice: first to find the row, then as the handler's first argument.
    replytable::dispatch(*this, kRows, apiPath, apiPath, request);
}

// Result code 0 is success; any other code shows the error and stops the handler. A request that
// is no ConfigBase has no code to check and passes as accepted.
bool GuildInvitationSearchResultLayer::accepted(const std::string& apiPath, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    if (config && config->getResultCode() != 0) {
        showApiError(apiPath, *config, "00608");
        return false;
    }
    return true;
}

void GuildInvitationSearchResultLayer::candidatesReply(const std::string& apiPath, engine::Ref* request) {
    if (accepted(apiPath, request)) showCandidates();
}

// _invitedName still holds the name set when the question opened, so question and result speak of
// the same player.
void GuildInvitationSearchResultLayer::inviteReply(const std::string& apiPath, engine::Ref* request) {
    if (!accepted(apiPath, request)) return;
    viewSingleButtonPopup(PelmoraFormat::format(text("00610"), _invitedName), text("10001"),
                          engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                              // The invited player's row shows its disabled button now.
                              if (_list) _list->reloadData();
                          }),
                          kInvitedPopupName);
}

void GuildInvitationSearchResultLayer::showCandidates() {
    // The earlier list goes before the empty check, so a search that finds nobody leaves no old
    // rows behind the popup.
    if (_list) {
        _list->removeFromParent();
        _list = nullptr;
    }
    if (_candidates->userList.empty()) {
        // The popup stays up while the caption closes: the scene change takes it away.
        viewSingleButtonPopup(text("00609"), text("10001"), engine::CallFunc::create([this] {
                                  playSE("11001");
                                  leaveBack();
                              }),
                              kNoUserPopupName);
        return;
    }
    if (!_memberListArea) return;
    _list = ListboxView<GuildUser>::create(_memberListArea->getContentSize());
    if (!_list) return;
    _list->setCellLoader([this]() -> ListboxCell<GuildUser>* {
        GuildInvitationCandidateCellNode* cell = GuildInvitationCandidateCellNode::createFromFile();
        if (!cell) return nullptr;
        cell->setCallbackOnClickedInviteButton([this](const GuildUser& user) {
            // A press is ignored while a request runs or a way out is pending; the info button
            // below checks only for the pending way out.
            if (isBusy() || hasPendingAction()) return;
            playSE("11001");
            doInvite(user);
        });
        cell->setCallbackOnClickedInfoButton([this](const GuildUser& user) {
            if (hasPendingAction()) return;
            playSE("11001");
            movePrinceDetailScene(user);
        });
        return cell;
    });
    // A copy is handed over, so _candidates keeps its userList when resetRows takes the vector.
    std::vector<GuildUser> rows = _candidates->userList;
    _list->resetRows(std::move(rows));
    // Hidden while it is fitted and attached, then brought in by runListShowAnimation. The fitting
    // has to follow resetRows, as it depends on the rows.
    _list->setListVisible(false);
    guildscreen::fitScrollToRows(*_list);
    _memberListArea->addChild(_list.get());
    runListShowAnimation();
}

// Makes the request on the first invitation and reuses it afterwards. Opening the question sends
// nothing: the target id is set and the request sent only in the OK action.
void GuildInvitationSearchResultLayer::doInvite(const GuildUser& user) {
    if (!_invite) _invite = engine::createAutoreleased<ConfigGuildInvitationExec>();
    if (!_invite) return;
    _invite->setDelegate(this);
    _invitedName = user.nickName;
    // Copied because the OK action runs later, when the user reference may no longer be valid.
    const std::int64_t accountId = user.accountId;
    viewDoubleButtonPopup(PelmoraFormat::format(text("00611"), _invitedName), text("00612"),
                          engine::CallFunc::create([this] {
                              playSE("11002");
                              hidePopup(false);
                          }),
                          text("10001"), engine::CallFunc::create([this, accountId] {
                              // Checked again, since a request may have started after the question
                              // opened. The press is then ignored and the question stays up.
                              if (isBusy()) return;
                              playSE("11001");
                              hidePopup(false);
                              _invite->setTargetAccountId(accountId);
                              sendOnce(_invite.get(), reqpath::Guild::invite);
                          }),
                          kQuestionPopupName);
}

// The account id is read at once into the new parameter, so nothing refers to the row after this
// call.
void GuildInvitationSearchResultLayer::movePrinceDetailScene(const GuildUser& user) {
    leaveTo(SCENE_OTHER_FAVORITE_PRINCE,
            new OtherFavoritePrinceLayerParameter(user.accountId, 0, false, false));
}

void GuildInvitationSearchResultLayer::keyBackClicked(engine::Event*) {
    if (!currentPopup || !currentPopup->isOpen()) {
        pressedBack(nullptr);
        return;
    }
    // Popup and name are secured before hidePopup, which may let go of currentPopup; both are
    // still needed below.
    engine::RefPtr<PelmoraPopupBase> popup(currentPopup);
    const std::string name = popup->getName();
    hidePopup(true);
    // The back key does the same as the popup's button. With no user found it leaves the screen,
    // after an invitation it runs the button's action so that the rows are redrawn, and on the
    // question it counts as declining. A popup of another name is just hidden.
    if (name == kNoUserPopupName) {
        playSE("11001");
        leaveBack();
    } else if (name == kInvitedPopupName) {
        popup->execSingleButtonPressed();
    } else if (name == kQuestionPopupName) {
        playSE("11002");
    }
}
