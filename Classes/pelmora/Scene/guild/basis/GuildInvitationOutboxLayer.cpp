/*
 * Shows the guild's sent invitations as a list and lets the player withdraw one or look at the
 * invited player. onEnter builds the list once from GuildInvitationOutboxDao, and the cells'
 * buttons call back into doCancel and movePrinceDetailScene. A withdrawal runs from the question
 * popup to the _cancel request, then through eventConnectionEnd to a result popup, whose button
 * reloads the rows. _withdrawnName carries the player's name from the confirmed question to that
 * result message.
 */
#include "Classes/pelmora/Scene/guild/basis/GuildInvitationOutboxLayer.h"

#include "Classes/pelmora/Config/ConfigGuildInvitation.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/navigation/OtherFavoritePrinceLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildInvitationOutboxCellNode.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"

namespace names::GuildInvitationOutboxLayer {
const std::string INVITE_CANCEL = "invite_cancel";
} // namespace names::GuildInvitationOutboxLayer

namespace {
// Marks the result popup, so that keyBackClicked can tell it from the question: closing the result
// must reload the rows, closing the question must not.
const std::string& kCancelledPopupName = names::GuildInvitationOutboxLayer::INVITE_CANCEL;
} // namespace

GuildInvitationOutboxLayer::GuildInvitationOutboxLayer() = default;

GuildInvitationOutboxLayer* GuildInvitationOutboxLayer::create() {
    return engine::createAutoreleased<GuildInvitationOutboxLayer>();
}

GuildInvitationOutboxLayer::~GuildInvitationOutboxLayer() {
    // The request is reference counted and may outlive this layer's hold on it, so its delegate
    // must not go on pointing at a destroyed screen.
    if (_cancel) _cancel->setDelegate(nullptr);
}

bool GuildInvitationOutboxLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                           engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        if (bindAreas(n, node, name, __LINE__)) return true;
        if (n == "label_info") return bindNode(_labelInfo, node, name, __LINE__);
    }
    return BackgroundReplacerMixin::onAssignCCBMemberVariable(target, name, node);
}

void GuildInvitationOutboxLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    enterScreen(SCENE_GUILD_INVITATION_OUTBOX);
    // The list is built once: a later entry finds _list set and keeps it. Without a bound list
    // area there is nothing to put a list in.
    if (_list || !_listArea) return;
    _list = ListboxView<GuildInvitationOutbox>::create(_listArea->getContentSize());
    if (!_list) return;
    _list->setCellLoader([this]() -> ListboxCell<GuildInvitationOutbox>* {
        GuildInvitationOutboxCellNode* cell = GuildInvitationOutboxCellNode::createFromFile();
        if (!cell) return nullptr;
        cell->setCallbackOnClickedCancelButton([this](const GuildInvitationOutbox& invitation) {
            playSE("11001");
            doCancel(invitation);
        });
        cell->setCallbackOnClickedInfoButton([this](const GuildInvitationOutbox& invitation) {
            playSE("11001");
            movePrinceDetailScene(invitation);
        });
        return cell;
    });
    // The rows go in before fitScrollToRows, which judges the list by them. The list stays hidden
    // until slideListsIn shows it after the enter transition.
    reloadRows();
    _list->setListVisible(false);
    guildscreen::fitScrollToRows(*_list);
    _listArea->addChild(_list.get());
}

// Copies the stored rows into a vector of its own, which resetRows may then take over without
// touching the store. The info label stands in for an empty list: with 0 rows it is visible, with
// 1 or more it is hidden.
void GuildInvitationOutboxLayer::reloadRows() {
    if (!_list) return;
    const auto& rowsStored = GuildInvitationOutboxDao::getInstance()->findAll();
    std::vector<GuildInvitationOutbox> rows(rowsStored.begin(), rowsStored.end());
    if (_labelInfo) _labelInfo->setVisible(rows.empty());
    _list->resetRows(std::move(rows));
}

void GuildInvitationOutboxLayer::slideListsIn() {
    if (_list) _list->showList();
}

void GuildInvitationOutboxLayer::slideListsOut() {
    if (_list) _list->hideList();
}

void GuildInvitationOutboxLayer::doCancel(const GuildInvitationOutbox& invitation) {
    // No question opens while a request is in flight or queued.
    if (requestOnItsWay()) return;
    if (!_cancel) {
        _cancel = engine::createAutoreleased<ConfigGuildInvitationReply>();
        if (!_cancel) return;
        _cancel->setDelegate(this);
    }
    // Name and id are copied because the OK action runs after this method has returned, when the
    // row behind the reference may be gone.
    const std::string name = invitation.userInfo.nickName;
    const std::int64_t inviteId = invitation.guildInviteId;
    viewDoubleButtonPopup(PelmoraFormat::format(text("00604"), name), text("00605"),
                          engine::CallFunc::create([this] {
                              playSE("11002");
                              hidePopup(false);
                          }),
                          text("10001"), engine::CallFunc::create([this, name, inviteId] {
                              playSE("11001");
                              hidePopup(false);
                              // Queued behind whatever went since the question opened, never dropped.
                              _withdrawnName = name;
                              // The id is set only on the confirmed answer, so a declined question
                              // leaves the reused request as it was.
                              _cancel->setGuildInviteId(inviteId);
                              _cancel->sendTo(ConfigGuildInvitationReply::API_CANCEL, false, false);
                          }),
                          "");
}

// The parameter is created inside the change, which runs once the caption has closed: a leave
// refused because of a running request allocates nothing.
void GuildInvitationOutboxLayer::movePrinceDetailScene(const GuildInvitationOutbox& invitation) {
    const std::int64_t accountId = invitation.userInfo.accountId;
    leave([accountId] {
        changeTo(SCENE_OTHER_FAVORITE_PRINCE,
                 new OtherFavoritePrinceLayerParameter(accountId, 0, false, false));
    });
}

// A non-zero result code ends in the error popup for whichever path it came from. Only an accepted
// cancel goes on to the result popup; the rows are reread when its button is pressed.
void GuildInvitationOutboxLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    if (config && config->getResultCode() != 0) {
        showApiError(apiPath, *config, "00606");
        return;
    }
    if (apiPath != ConfigGuildInvitationReply::API_CANCEL) return;
    viewSingleButtonPopup(PelmoraFormat::format(text("00607"), _withdrawnName), text("10001"),
                          engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                              reloadRows();
                          }),
                          kCancelledPopupName);
}

void GuildInvitationOutboxLayer::keyBackClicked(engine::Event*) {
    if (!currentPopup || !currentPopup->isOpen()) {
        pressedBack(nullptr);
        return;
    }
    // The result popup is closed through its own button, so that its action reloads the list.
    // Another open popup, such as the question, is merely hidden, which counts as declining.
    if (currentPopup->getName() == kCancelledPopupName) {
        currentPopup->execSingleButtonPressed();
        return;
    }
    hidePopup(true);
    playSE("11002");
}
