/*
 * Registers the player as waiting for a guild invitation, on top of a shared policy and card form.
 * Entering the screen copies the stored registration into the two chosen values the form shows,
 * and the form's button sends whatever is chosen at that moment. The reply ends either in an error
 * popup or in a single-button confirmation that leaves the screen open.
 */
#include "Classes/pelmora/Scene/guild/nonmember/GuildAwaitingLayer.h"

#include "Classes/pelmora/Config/ConfigGuildInvitation.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/TGuildInviteAwaitingDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/actions/ActionInstant.h"

GuildAwaitingLayer::GuildAwaitingLayer()
    : GuildPolicyCardFormLayer(SCENE_GUILD_AWAITING, "onClickedOkButton",
                               "Classes/pelmora/Scene/guild/nonmember/GuildAwaitingLayer") {}

GuildAwaitingLayer::~GuildAwaitingLayer() {
    if (_awaiting) _awaiting->setDelegate(nullptr);
}

GuildAwaitingLayer* GuildAwaitingLayer::create() {
    return engine::createAutoreleased<GuildAwaitingLayer>();
}

void GuildAwaitingLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    enterScreen();
    // The first row is the player's own registration.
    const auto [first, last] = TGuildInviteAwaitingDao::selectAll();
    // With no stored registration both choices start at 0.
    _chosenPlayingPolicy = first != last ? first->second.playingPolicy : 0;
    _chosenFavoriteCard = first != last ? first->second.favoriteCardId : 0;
    updateContent();
}

void GuildAwaitingLayer::onFormButton() {
    playSE("11001");
    doUpdateConfig();
}

void GuildAwaitingLayer::doUpdateConfig() {
    if (!_awaiting) _awaiting = engine::createAutoreleased<ConfigGuildAwaiting>();
    // The busy check comes before the fields are written, so a request in flight keeps the values
    // it was sent with.
    if (!_awaiting || isBusy()) return;
    _awaiting->playingPolicy = _chosenPlayingPolicy;
    _awaiting->favoriteCardId = _chosenFavoriteCard;
    sendOnce(_awaiting.get(), reqpath::Guild::inviteAwaiting);
}

void GuildAwaitingLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    replied();
    if (_awaiting && _awaiting->getResultCode() != 0) {
        showApiError(apiPath, *_awaiting, "00655");
        return;
    }
    if (apiPath != reqpath::Guild::inviteAwaiting) return;
    viewSingleButtonPopup(text("00656"), text("10001"), engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                          }),
                          "normal");
}

void GuildAwaitingLayer::popupClosedByBackKey(const std::string& name) {
    // Gives the back key the same sound as the OK button of the confirmation, which is opened
    // under this name.
    if (name == "normal") playSE("11001");
}
