/*
 * Edits the guild's settings through two request objects that are filled with the same stored
 * values on entry. _validation carries a typed name or comment to the server's check; _edit holds
 * the values the labels show and the edit sends, and after entry it changes only once the player
 * confirms. A name or comment goes through doPrecheck and handleValidationResult to askThenEdit,
 * while a policy goes to askThenEdit straight away. _reEditAction and _confirmAction carry the
 * setting in hand across the wait for the reply, so they must be set before the check is sent.
 */
#include "Classes/pelmora/Scene/guild/basis/GuildConfigLayer.h"

#include "Classes/pelmora/Config/ConfigGuildOrganize.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "engine/actions/ActionInstant.h"

namespace {
// The messages of the refused checks, by result.
const char* const kNameRefusals[5] = {"00576", "00578", "00580", "00582", "00584"};
const char* const kProfileRefusals[4] = {"00576", "00588", "00590", "00592"};
} // namespace

GuildConfigLayer::GuildConfigLayer() : GuildProfileFormLayer(SCENE_GUILD_CONFIG, "00577") {}

GuildConfigLayer::~GuildConfigLayer() {
    // A confirmed edit may still be running when the screen goes, so both requests have to let go
    // of it here. Both are null if the screen was never entered.
    replytable::unhook(this, {_validation.get(), _edit.get()});
}

GuildConfigLayer* GuildConfigLayer::create() {
    return engine::createAutoreleased<GuildConfigLayer>();
}

engine::SEL_CCControlHandler GuildConfigLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<GuildConfigLayer> kButtons[] = {
        {"onClickedGuildNameEditButton", &GuildConfigLayer::onClickedGuildNameEditButton},
        {"onClickedPlayingPolicyEditButton", &GuildConfigLayer::onClickedPlayingPolicyEditButton},
        {"onClickedAgreementPolicyEditButton", &GuildConfigLayer::onClickedAgreementPolicyEditButton},
        {"onClickedProfileCommentEditButton", &GuildConfigLayer::onClickedProfileCommentEditButton},
    };
    // Names are looked up only when the layout aims the selector at this screen.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void GuildConfigLayer::onEnter() {
    GuildProfileFormLayer::onEnter();
    // The requests are made once and kept over later entries; only their values are filled in
    // again.
    if (!_validation) {
        _validation = engine::createAutoreleased<ConfigGuildCreationValidate>();
        if (_validation) _validation->setDelegate(this);
    }
    if (!_edit) {
        _edit = engine::createAutoreleased<ConfigGuildEdit>();
        if (_edit) _edit->setDelegate(this);
    }
    // Each entry starts from the stored guild again, so a try left in either request from an
    // earlier visit is overwritten.
    const GuildBasis& guild = GuildBasisDao::getInstance()->find();
    // The casts give both pointers their common base type, which the braced list needs to be
    // looped over.
    for (ConfigGuildProfileRequest* request : {static_cast<ConfigGuildProfileRequest*>(_validation.get()),
                                               static_cast<ConfigGuildProfileRequest*>(_edit.get())}) {
        if (!request) continue;
        request->guildName = guild.guildName;
        request->profileComment = guild.profileComment;
        request->playingPolicy = guild.playingPolicy;
        request->agreementPolicy = guild.agreementPolicy;
    }
    updateContent();
}

// Reads _edit and not the stored guild, so a confirmed change shows at once, before the server has
// replied.
void GuildConfigLayer::updateContent() {
    if (_edit)
        showLabels(_edit->guildName, _edit->playingPolicy, _edit->agreementPolicy, _edit->profileComment);
}

void GuildConfigLayer::askThenEdit(const std::string& format, const std::string& shown,
                                   std::function<void()> apply) {
    // The first button only closes the question and leaves _edit as it was. The popup keeps its
    // own copy of apply, since the button is pressed after this method has returned.
    viewDoubleButtonPopup(PelmoraFormat::format(format, shown), text("00569"),
                          engine::CallFunc::create([this] {
                              playSE("11002");
                              hidePopup(false);
                          }),
                          text("10001"), engine::CallFunc::create([this, apply] {
                              playSE("11001");
                              hidePopup(false);
                              // A confirmed edit goes even once the screen has begun to leave: the
                              // request writes the guild itself and the screen unhooks its reply.
                              if (isRequesting() || !_edit) return;
                              // Runs after the check above, so a confirmation dropped because a
                              // request is running changes neither _edit nor the labels. apply
                              // sets one value and the other three stay: a new playing policy goes
                              // out with the name, comment and agreement policy _edit already
                              // held.
                              apply();
                              updateContent();
                              send(_edit.get(), reqpath::Guild::edit);
                          }),
                          "");
}

void GuildConfigLayer::showGuildNameEditPopup() {
    if (!_validation) return;
    openNamePopup(
        _validation->guildName,
        [this](const std::string& entered) {
            // The check gets the halfWidth form. _edit is not touched yet, so a refused name never
            // reaches the labels. _validation keeps the try, and the popup reopened after a
            // refusal starts from it.
            _validation->guildName = halfWidth(entered);
            _reEditAction = [this] { showGuildNameEditPopup(); };
            // The question and the edit carry the name as typed.
            _confirmAction = [this, entered] {
                // The inner function needs no null check for _edit: askThenEdit returns before
                // running it when there is none.
                askThenEdit(text("00568"), entered, [this, entered] { _edit->guildName = entered; });
            };
            // Comes last, because handleValidationResult picks up the two actions set above when
            // the reply arrives.
            doPrecheck();
        },
        [this] {
            // Puts back the name _edit holds. _validation carries name and comment together, so a
            // name left over here would be checked again along with the next comment.
            if (_edit) _validation->guildName = _edit->guildName;
        });
}

void GuildConfigLayer::showProfileCommentEditPopup() {
    if (!_validation) return;
    openCommentPopup(
        _validation->profileComment,
        [this](const std::string& entered) {
            // Same course as for the name: the check gets the halfWidth form, the question and the
            // edit get the text as typed.
            _validation->profileComment = halfWidth(entered);
            _reEditAction = [this] { showProfileCommentEditPopup(); };
            _confirmAction = [this, entered] {
                askThenEdit(text("00574"), entered, [this, entered] { _edit->profileComment = entered; });
            };
            doPrecheck();
        },
        [this] {
            if (_edit) _validation->profileComment = _edit->profileComment;
        });
}

void GuildConfigLayer::showPlayingPolicyEditPopup() {
    showPolicyPopup(GUILD_OPTION_GROUP_PLAYING_POLICY);
}

void GuildConfigLayer::showAgreementPolicyEditPopup() {
    showPolicyPopup(GUILD_OPTION_GROUP_AGREEMENT_POLICY);
}

void GuildConfigLayer::showPolicyPopup(GuildOptionGroupType group) {
    // Serves both policy groups; the group is captured by value because the choice is made after
    // this method has returned.
    openPolicyPopup(group, [this, group](int id) {
        _reEditAction = [this, group] { showPolicyPopup(group); };
        // A policy needs no check by the server.
        askThenEdit(text("00568"), GuildOptionLogic::findGuildOption(group, id).name, [this, group, id] {
            // Any group other than the playing policy is written as the agreement policy, so a
            // third group would need a branch of its own.
            if (group == GUILD_OPTION_GROUP_PLAYING_POLICY)
                _edit->playingPolicy = id;
            else
                _edit->agreementPolicy = id;
        });
    });
}

void GuildConfigLayer::doPrecheck() {
    if (_validation) send(_validation.get(), reqpath::Guild::validateCreation);
}

void GuildConfigLayer::handleValidationResult() {
    if (!_validation) return;
    // Null means that neither the name nor the comment was refused; otherwise this is the id of
    // the message to show.
    const char* refusal = refusalOf(*_validation, kNameRefusals, kProfileRefusals);
    if (!refusal) {
        showConfirmPopup();
        return;
    }
    viewSingleButtonPopup(text(refusal), text("00577"), engine::CallFunc::create([this] {
                              // The refusal has to be hidden first, as _reEditAction opens the
                              // edit popup in its place.
                              hidePopup(false);
                              playSE("11002");
                              if (_reEditAction) _reEditAction();
                          }),
                          "");
}

void GuildConfigLayer::showConfirmPopup() {
    if (_confirmAction) _confirmAction();
}

void GuildConfigLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    GuildProfileFormLayer::eventConnectionEnd(apiPath, request);
    static const replytable::Row<GuildConfigLayer, const std::string&, engine::Ref*> kRows[] = {
        {reqpath::Guild::validateCreation, &GuildConfigLayer::validationReply},
        {reqpath::Guild::edit, &GuildConfigLayer::editReply},
    };
    // The first apiPath selects the row; the second one and the request are handed on to the
    // member it names.
    replytable::dispatch(*this, kRows, apiPath, apiPath, request);
}

void GuildConfigLayer::editReply(const std::string& apiPath, engine::Ref* request) {
    // No label is refreshed here, since askThenEdit did that before the request went out.
    accepted(apiPath, request);
}

void GuildConfigLayer::keyBackClicked(engine::Event*) {
    // Back undoes one layer at a time: an open popup first, then the edit popup, and only with
    // neither open does the screen leave.
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(true); // a refusal closed so opens no popup again
        return;
    }
    if (closeEditPopupByBackKey()) return;
    pressedBack(nullptr);
}
