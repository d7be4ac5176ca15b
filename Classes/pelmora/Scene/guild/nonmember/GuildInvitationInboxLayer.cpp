/*
 * Lists the guild invitations held in the local store and lets the player accept one. Accepting
 * runs through the guild's profile, a second question, the accept request and a welcome popup,
 * then a refresh of the guild data, and ends at the entrance scene. Both requests answer to
 * eventConnectionEnd, whose handlers start the next step. Every way out goes through leave(),
 * which also hides the list.
 */
#include "Classes/pelmora/Scene/guild/nonmember/GuildInvitationInboxLayer.h"

#include "Classes/pelmora/Config/ConfigGuildInclusive.h"
#include "Classes/pelmora/Config/ConfigGuildInvitation.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildInfoPopup.h"
#include "Classes/pelmora/parts/guild/nonmember/GuildInvitationInboxCellNode.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"

namespace {
constexpr const char* kWelcomePopupName = "guild-invite-accept";
void changeTo(int sceneType) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, nullptr));
}
} // namespace

GuildInvitationInboxLayer* GuildInvitationInboxLayer::create() {
    return engine::createAutoreleased<GuildInvitationInboxLayer>();
}

// Both requests get this screen as their delegate, so they are unhooked before it goes. Either may
// be null, as they are made on first use.
GuildInvitationInboxLayer::~GuildInvitationInboxLayer() {
    replytable::unhook(this, {_reply.get(), _refresh.get()});
}

bool GuildInvitationInboxLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                          engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        // The comma expression stores the node and returns true to report the name as handled.
        if (n == "_headerArea") return (_headerArea = node), true;
        if (n == "_invitationListArea") return (_invitationListArea = node), true;
        if (n == "_noresultMessageNode") return (_noresultMessageNode = node), true;
    }
    return BackgroundReplacerMixin::onAssignCCBMemberVariable(target, name, node);
}

void GuildInvitationInboxLayer::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    PelmoraCoreLayer::onNodeLoaded(node, loader);
    fitToHeader(_invitationListArea.get(), _headerArea.get());
    // Hidden until buildList finds no rows.
    if (_noresultMessageNode) _noresultMessageNode->setVisible(false);
}

void GuildInvitationInboxLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // A menu choice also goes through leave(), so the list is hidden before the scene changes. The
    // type is captured by value because the change runs later.
    const SceneCallback onMenu = [this](PelmoraSceneType type) {
        leave([type] { changeTo(type); });
        return true;
    };
    enterGuildScreen(SCENE_GUILD_INVITATION_INBOX, onMenu);
    buildList();
}

// Fills the list once; on a later entry the existing list is kept and the store isn't read again.
void GuildInvitationInboxLayer::buildList() {
    if (_list || !_invitationListArea) return;
    const auto& rowsStored = GuildInvitationInboxDao::getInstance()->findAll();
    // The list box gets its own rows, copied here, so moving them away leaves the store's data
    // intact.
    std::vector<GuildInvitationInbox> rows(rowsStored.begin(), rowsStored.end());
    _list = ListboxView<GuildInvitationInbox>::create(_invitationListArea->getContentSize());
    if (!_list) return;
    _list->setCellLoader([this]() -> ListboxCell<GuildInvitationInbox>* {
        GuildInvitationInboxCellNode* cell = GuildInvitationInboxCellNode::createFromFile();
        if (cell)
            cell->setCallbackOnClickedAcceptButton([this](const GuildInvitationInbox& invitation) {
                playSE("11001");
                showConfirmPopup(invitation);
            });
        return cell;
    });
    // Asked before the move below, after which the content of rows can't be relied on.
    const bool empty = rows.empty();
    _list->resetRows(std::move(rows));
    _list->setListVisible(false);
    _invitationListArea->addChild(_list.get());
    if (empty && _noresultMessageNode) _noresultMessageNode->setVisible(true);
}

// The list built hidden in onEnter is shown only now, so its appearance doesn't run during the
// scene transition.
void GuildInvitationInboxLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    if (_list) _list->showList();
}

void GuildInvitationInboxLayer::showConfirmPopup(const GuildInvitationInbox& invitation) {
    // One guild's question at a time: a second tap would stack another over it.
    if (getChildByName(kConfirmPopupName)) return;
    GuildInfoPopup* popup = GuildInfoPopup::createFromFile();
    if (!popup) return;
    popup->setName(kConfirmPopupName);
    popup->setGuildInfo(invitation.guildInfo);
    popup->setFacilityButtonVisible(false);
    popup->setButtonSetToDouble();
    popup->setYesButtonText(text("00691"));
    // Copied for the yes callback, which runs after this method has returned and the caller's
    // reference may be gone.
    const GuildInvitationInbox kept = invitation;
    popup->setCallbackOnYesButton([this, popup, kept] {
        if (!popup->isOpen()) return; // a second tap while it closes
        playSE("11001");
        popup->close();
        doAccept(kept);
    });
    popup->setNoButtonText(text("00692"));
    popup->setCallbackOnNoButton([popup] {
        if (!popup->isOpen()) return;
        playSE("11002");
        popup->close();
    });
    popup->open();
    addChild(popup, 2147483647);
}

// Asks a second time and sends the acceptance only on the confirming button. The request is made
// once, with this screen as delegate, and reused for later invitations.
void GuildInvitationInboxLayer::doAccept(const GuildInvitationInbox& invitation) {
    if (!_reply) {
        _reply = engine::createAutoreleased<ConfigGuildInvitationReply>();
        if (!_reply) return;
        _reply->setDelegate(this);
    }
    // Kept in a member for acceptReply, which needs the name when the invitation is no longer at
    // hand.
    _acceptedGuildName = invitation.guildInfo.guildName;
    const std::int64_t inviteId = invitation.guildInviteId;
    viewDoubleButtonPopup(PelmoraFormat::format(text("00693"), _acceptedGuildName), text("00694"),
                          engine::CallFunc::create([this] {
                              hidePopup(false);
                              playSE("11002");
                          }),
                          text("10001"), engine::CallFunc::create([this, inviteId] {
                              hidePopup(false);
                              playSE("11001");
                              // Set on confirmation, so declining leaves the request as it was.
                              _reply->setGuildInviteId(inviteId);
                              _reply->sendTo(ConfigGuildInvitationReply::API_ACCEPT, false, false);
                          }),
                          "");
}

void GuildInvitationInboxLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    // A nonzero code from either request stops the chain here: no welcome after a failed accept,
    // no scene change after a failed refresh.
    if (config && config->getResultCode() != 0) {
        showApiError(apiPath, *config, "00692");
        return;
    }
    static const replytable::Row<GuildInvitationInboxLayer> kRows[] = {
        {ConfigGuildInvitationReply::API_ACCEPT, &GuildInvitationInboxLayer::acceptReply},
        {ConfigGuildInclusive::kApiPath, &GuildInvitationInboxLayer::guildInclusiveReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

void GuildInvitationInboxLayer::acceptReply() {
    // The popup's name lets keyBackClicked recognise it and start the same refresh as this button.
    viewSingleButtonPopup(PelmoraFormat::format(text("00696"), _acceptedGuildName), text("10001"),
                          engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                              scheduleOnce([this](float dt) { reloadGuildData(dt); }, 0.1f,
                                           "reloadGuildData");
                          }),
                          kWelcomePopupName);
}

void GuildInvitationInboxLayer::guildInclusiveReply() {
    // The scene change is put off by 0.1 seconds, so it doesn't run inside the reply's own
    // callback.
    scheduleOnce([this](float dt) { moveGuildTopScene(dt); }, 0.1f, "moveGuildTopScene");
}

// Reached from the welcome popup, by button or back key. Its reply goes to guildInclusiveReply,
// which moves on to the next scene.
void GuildInvitationInboxLayer::reloadGuildData(float) {
    if (!_refresh) {
        _refresh = engine::createAutoreleased<ConfigGuildInclusive>();
        if (!_refresh) return;
        _refresh->setDelegate(this);
    }
    _refresh->sendTo(ConfigGuildInclusive::kApiPath, false, false);
}

// Goes to the entrance scene despite the method's name.
void GuildInvitationInboxLayer::moveGuildTopScene(float) {
    leave([] { changeTo(SCENE_GUILD_ENTRANCE); });
}

// change is handed to leaveByCaption rather than called here, so hideList still runs on this
// screen before the scene changes.
void GuildInvitationInboxLayer::leave(std::function<void()> change) {
    leaveByCaption(std::move(change));
    if (_list) _list->hideList();
}

// The caption isn't used, so keyBackClicked can pass null.
void GuildInvitationInboxLayer::pressedBack(Caption*) {
    playSE("11002");
    leave([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

void GuildInvitationInboxLayer::keyBackClicked(engine::Event*) {
    // Only the screen's own popup counts; the guild's profile popup does not.
    if (!currentPopup || !currentPopup->isOpen()) {
        pressedBack(nullptr);
        return;
    }
    // Read before hidePopup, after which currentPopup may no longer point to this popup.
    const bool welcome = currentPopup->getName() == kWelcomePopupName;
    hidePopup(true);
    // The player is already a member when the welcome shows, so closing it with the back key must
    // refresh the guild data too.
    if (welcome) scheduleOnce([this](float dt) { reloadGuildData(dt); }, 0.1f, "reloadGuildData");
}
