/*
 * Collects the data of a new guild and takes it through two requests, a check and then the
 * creation. The edit popups write into the form members, and the create button copies those into
 * the validation request. An accepted check opens a confirmation filled from that request, and its
 * OK copies the same values on into the creation request. The validation object is therefore the
 * link between both steps and has to keep its values until the creation is sent. Success leads to
 * the guild top, by the popup's button or by the back key.
 */
#include "Classes/pelmora/Scene/guild/nonmember/GuildCreationLayer.h"

#include "Classes/pelmora/Config/ConfigGuildOrganize.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/guild/nonmember/GuildCreationConfirmPopup.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "engine/actions/ActionInstant.h"

namespace {
// Set on the success popup so that keyBackClicked can tell it from the other popups, whose closing
// must not leave the screen.
constexpr const char* kCreatedPopupName = "guild-organize-create";
// The messages of the refused checks, by result.
const char* const kNameRefusals[5] = {"00657", "00659", "00661", "00663", "00665"};
const char* const kProfileRefusals[4] = {"00657", "00669", "00671", "00673"};
} // namespace

GuildCreationLayer::GuildCreationLayer() : GuildProfileFormLayer(SCENE_GUILD_CREATION, "00658") {}

GuildCreationLayer::~GuildCreationLayer() {
    // The requests hold this screen as a plain delegate, so both are unhooked before it goes;
    // either may still be null if it was never needed.
    replytable::unhook(this, {_validation.get(), _creation.get()});
}

GuildCreationLayer* GuildCreationLayer::create() {
    return engine::createAutoreleased<GuildCreationLayer>();
}

engine::SEL_CCControlHandler GuildCreationLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    static constexpr handlertable::Button<GuildCreationLayer> kButtons[] = {
        {"onClickedGuildNameEditButton", &GuildCreationLayer::onClickedGuildNameEditButton},
        {"onClickedPlayingPolicyEditButton", &GuildCreationLayer::onClickedPlayingPolicyEditButton},
        {"onClickedAgreementPolicyEditButton", &GuildCreationLayer::onClickedAgreementPolicyEditButton},
        {"onClickedProfileCommentEditButton", &GuildCreationLayer::onClickedProfileCommentEditButton},
        {"onClickedCreateButton", &GuildCreationLayer::onClickedCreateButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void GuildCreationLayer::onEnter() {
    GuildProfileFormLayer::onEnter();
    updateContent();
}

void GuildCreationLayer::updateContent() {
    showLabels(_guildName, _playingPolicy, _agreementPolicy, _profileComment);
}

void GuildCreationLayer::editGuildName() {
    openNamePopup(_guildName, [this](const std::string& entered) {
        // The converted text is what gets stored, so the label, the next edit and the request all
        // use the same half-width form rather than the raw input.
        _guildName = halfWidth(entered);
        updateContent();
    });
}

void GuildCreationLayer::editPlayingPolicy() {
    openPolicyPopup(GUILD_OPTION_GROUP_PLAYING_POLICY, [this](int id) {
        _playingPolicy = id;
        updateContent();
    });
}

void GuildCreationLayer::editAgreementPolicy() {
    openPolicyPopup(GUILD_OPTION_GROUP_AGREEMENT_POLICY, [this](int id) {
        _agreementPolicy = id;
        updateContent();
    });
}

void GuildCreationLayer::editProfileComment() {
    openCommentPopup(_profileComment, [this](const std::string& entered) {
        _profileComment = halfWidth(entered);
        updateContent();
    });
}

void GuildCreationLayer::onClickedCreateButton(engine::Ref* sender, unsigned int event) {
    // Both conditions are needed: the event must be a real press, and the screen must be free to
    // act.
    if (!pressed(sender, event) || !canAct()) return;
    playSE("11001");
    doPrecheck();
}

void GuildCreationLayer::doPrecheck() {
    if (!_validation) {
        _validation = engine::createAutoreleased<ConfigGuildCreationValidate>();
        if (!_validation) return;
        _validation->setDelegate(this);
    }
    if (isRequesting()) return; // the values of the check in flight stay as sent
    _validation->guildName = _guildName;
    _validation->profileComment = _profileComment;
    _validation->playingPolicy = _playingPolicy;
    _validation->agreementPolicy = _agreementPolicy;
    send(_validation.get(), reqpath::Guild::validateCreation);
}

void GuildCreationLayer::showMessage(const std::string& message) {
    viewSingleButtonPopup(message, text("00658"), engine::CallFunc::create([this] {
                              hidePopup(false);
                              playSE("11002");
                          }),
                          "");
}

// Runs once the check has been answered. A refusal from either table shows its message and ends
// the attempt with the form untouched, so the player can correct it and press create again;
// without one the confirmation opens.
void GuildCreationLayer::handleValidationResult() {
    if (!_validation) return;
    if (const char* refusal = refusalOf(*_validation, kNameRefusals, kProfileRefusals)) {
        showMessage(text(refusal));
        return;
    }
    showConfirmPopup();
}

void GuildCreationLayer::showConfirmPopup() {
    // The child name doubles as a guard: while a confirmation is still attached, a second one is
    // not stacked on it.
    if (!_validation || getChildByName(kConfirmPopupName)) return;
    GuildCreationConfirmPopup* popup = GuildCreationConfirmPopup::createFromFile();
    if (!popup) return;
    popup->setName(kConfirmPopupName);
    // What the server has just checked, not the form.
    popup->setGuildName(_validation->guildName);
    popup->setPlayingPolicy(_validation->playingPolicy);
    popup->setAgreementPolicy(_validation->agreementPolicy);
    popup->setProfileComment(_validation->profileComment);
    popup->setCallbackOnOkButton([this, popup] {
        if (!popup->isOpen()) return; // a second tap while it closes
        playSE("11001");
        // Closing first makes isOpen() false for the next tap, so doCreate is reached once per
        // popup.
        popup->close();
        doCreate();
    });
    popup->setCallbackOnCancelButton([popup] {
        if (!popup->isOpen()) return;
        playSE("11002");
        popup->close();
    });
    popup->open();
    addChild(popup, kPopupZOrder);
}

void GuildCreationLayer::doCreate() {
    // The creation can only follow a check, because its values come from there; it is also dropped
    // while another request runs or the screen is already on its way out.
    if (!_validation || isRequesting() || isLeaving()) return;
    if (!_creation) {
        _creation = engine::createAutoreleased<ConfigGuildCreate>();
        if (!_creation) return;
        _creation->setDelegate(this);
    }
    // Taken from the checked request instead of the form members, so the guild is created with
    // exactly what the confirmation showed.
    _creation->guildName = _validation->guildName;
    _creation->profileComment = _validation->profileComment;
    _creation->playingPolicy = _validation->playingPolicy;
    _creation->agreementPolicy = _validation->agreementPolicy;
    send(_creation.get(), reqpath::Guild::create);
}

void GuildCreationLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // The base class handles the reply first, then the table picks the follow-up step by path.
    GuildProfileFormLayer::eventConnectionEnd(apiPath, request);
    static const replytable::Row<GuildCreationLayer, const std::string&, engine::Ref*> kRows[] = {
        {reqpath::Guild::validateCreation, &GuildCreationLayer::validationReply},
        {reqpath::Guild::create, &GuildCreationLayer::createReply},
    };
    // The first apiPath selects the row; the second one and the request are handed on to the
    // chosen method.
    replytable::dispatch(*this, kRows, apiPath, apiPath, request);
}

void GuildCreationLayer::createReply(const std::string& apiPath, engine::Ref* request) {
    if (!accepted(apiPath, request)) return;
    if (isLeaving()) return; // the entrance it returns to finds the new guild
    // The guild exists by now, so the only way on from this popup is the guild top.
    viewSingleButtonPopup(text("00676"), text("10001"), engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                              leaveTo(SCENE_GUILD_TOP);
                          }),
                          kCreatedPopupName);
}

void GuildCreationLayer::keyBackClicked(engine::Event*) {
    if (currentPopup && currentPopup->isOpen()) {
        // The name is read before hidePopup, since the popup may no longer be available
        // afterwards.
        const bool created = currentPopup->getName() == kCreatedPopupName;
        hidePopup(true);
        // The back key has to do what the OK button does here; merely closing the popup would
        // leave a player who already has a guild on the creation form.
        if (created) {
            playSE("11001");
            leaveTo(SCENE_GUILD_TOP);
        }
        return;
    }
    // Order of the back key: an open message popup first, then an edit popup, and only with
    // neither open does it leave the screen.
    if (closeEditPopupByBackKey()) return;
    pressedBack(nullptr);
}
