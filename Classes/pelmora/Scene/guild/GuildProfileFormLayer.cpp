/*
 * Runs a form that edits a guild's name, playing policy, agreement policy and profile comment
 * through popups and sends requests one at a time. Each edit button checks that the form can act,
 * then hands over to an edit method, and the popup helpers here return the entered text or chosen
 * id through callbacks. The _requesting flag is raised in send and lowered when the connection
 * ends, when the send is refused, or once an error popup has gone. Leaving sets _leaving and
 * passes the scene change to leaveByCaption, and a validation reply that comes after that is no
 * longer handled.
 */
#include "Classes/pelmora/Scene/guild/GuildProfileFormLayer.h"

#include <utility>

#include "Classes/pelmora/Config/ConfigGuildOrganize.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildAgreementPolicyEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "Classes/pelmora/parts/guild/basis/GuildCommentEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildNameEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildPlayingPolicyEditPopup.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kSource = "Classes/pelmora/Scene/guild/GuildProfileFormLayer";

} // namespace

// The labels are raw pointers whose references are held by hand, so each bound one is released
// here. A label added to the binding table below has to be added to this list too.
GuildProfileFormLayer::~GuildProfileFormLayer() {
    for (engine::Label* label :
         {_guildNameLabel, _playingPolicyLabel, _agreementPolicyLabel, _profileCommentLabel})
        if (label) label->release();
}

bool GuildProfileFormLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                      engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        const std::pair<const char*, engine::Label**> labels[] = {
            {"_guildNameLabel", &_guildNameLabel},
            {"_playingPolicyLabel", &_playingPolicyLabel},
            {"_agreementPolicyLabel", &_agreementPolicyLabel},
            {"_profileCommentLabel", &_profileCommentLabel}};
        // The first matching name decides, and bindRetained's result is returned as the answer.
        // Names outside the table fall through to the mixin.
        for (const auto& [member, field] : labels)
            if (n == member) return guildcell::bindRetained(*field, node, name, kSource, __LINE__);
    }
    return BackgroundReplacerMixin::onAssignCCBMemberVariable(target, name, node);
}

void GuildProfileFormLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // A menu choice doesn't change the scene itself. It goes through leaveTo, so _leaving is set
    // and the caption road is used just as for other exits.
    const SceneCallback onMenu = [this](PelmoraSceneType type) {
        leaveTo(type);
        return true;
    };
    enterGuildScreen(_sceneType, onMenu);
}

// The caption is shown only when the scene transition has finished, not in onEnter.
void GuildProfileFormLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

// Takes the two policies as option ids and shows the names found for them. Labels that aren't
// bound are skipped. The comment is converted against its own label before it is shown, so that
// label must be bound for the conversion to run.
void GuildProfileFormLayer::showLabels(const std::string& name, int playingPolicy, int agreementPolicy,
                                       const std::string& comment) {
    if (_guildNameLabel) _guildNameLabel->setString(name);
    if (_playingPolicyLabel)
        _playingPolicyLabel->setString(
            GuildOptionLogic::findGuildOption(GUILD_OPTION_GROUP_PLAYING_POLICY, playingPolicy).name);
    if (_agreementPolicyLabel)
        _agreementPolicyLabel->setString(
            GuildOptionLogic::findGuildOption(GUILD_OPTION_GROUP_AGREEMENT_POLICY, agreementPolicy).name);
    if (_profileCommentLabel)
        _profileCommentLabel->setString(
            TextLabelUtil::convertLineBreakedString(_profileCommentLabel, comment, false));
}

// Shared by the name and comment popups. Popup has to offer createFromFile, setText, getText and
// the two callback setters. The name given here is what closeEditPopupByBackKey later searches for
// among the children.
template <class Popup>
void GuildProfileFormLayer::openTextPopup(const char* name, const std::string& text,
                                          std::function<void(const std::string&)> onOk,
                                          std::function<void()> onCancel) {
    Popup* popup = Popup::createFromFile();
    // When the popup can't be created, nothing opens and neither callback is ever called.
    if (!popup) return;
    popup->setName(name);
    popup->setText(text.c_str());
    // The entered text is copied into a local before onOk runs, so the handler works on its own
    // string and not on the popup. An empty onOk is allowed; the popup then just closes.
    popup->setCallbackOnOk([popup, onOk] {
        playSE("11001");
        popup->close();
        const std::string entered = popup->getText();
        if (onOk) onOk(entered);
    });
    popup->setCallbackOnCancel([popup, onCancel] {
        playSE("11002");
        popup->close();
        if (onCancel) onCancel();
    });
    popup->open();
    addChild(popup, kPopupZOrder);
}

void GuildProfileFormLayer::openNamePopup(const std::string& text,
                                          std::function<void(const std::string&)> onOk,
                                          std::function<void()> onCancel) {
    openTextPopup<GuildNameEditPopup>(kNamePopupName, text, std::move(onOk), std::move(onCancel));
}

void GuildProfileFormLayer::openCommentPopup(const std::string& text,
                                             std::function<void(const std::string&)> onOk,
                                             std::function<void()> onCancel) {
    openTextPopup<GuildCommentEditPopup>(kCommentPopupName, text, std::move(onOk), std::move(onCancel));
}

// Only the playing policy group gets its own branch: any other group opens the agreement policy
// popup under that popup's name.
void GuildProfileFormLayer::openPolicyPopup(GuildOptionGroupType group, std::function<void(int)> onSelect) {
    const bool playing = group == GUILD_OPTION_GROUP_PLAYING_POLICY;
    GuildPolicyEditPopupBase* popup = nullptr;
    if (playing)
        popup = GuildPlayingPolicyEditPopup::createFromFile();
    else
        popup = GuildAgreementPolicyEditPopup::createFromFile();
    // The wild card is switched off for both popups before they open.
    if (popup) popup->setAllowWildCard(false);
    openGuildOptionPopup(this, popup, playing ? kPlayingPolicyPopupName : kAgreementPolicyPopupName,
                         std::move(onSelect));
}

// Closes at most one popup per press, in the order listed, and returns true when the key was used.
// False means that none of the four is a child of this layer, so the caller can go on to its own
// back handling.
bool GuildProfileFormLayer::closeEditPopupByBackKey() {
    for (const char* name :
         {kNamePopupName, kPlayingPolicyPopupName, kAgreementPolicyPopupName, kCommentPopupName}) {
        auto* popup = dynamic_cast<PelmoraPopupBase*>(getChildByName(name));
        if (!popup) continue;
        // Already closing, it is let finish; the key is still its.
        playSE("11002");
        if (popup->getState() != PelmoraPopupBase::kClosing) popup->close();
        return true;
    }
    return false;
}

// Returns true only if the request is on its way afterwards. A null request, or one made while
// another is outstanding, is turned down without being sent.
bool GuildProfileFormLayer::send(ConfigBase* request, const std::string& path) {
    if (!request || _requesting) return false;
    // Raised before sendTo, so a callback that arrives during that call already finds the form
    // marked as requesting.
    _requesting = true;
    // A send refused at once leaves nothing on its way.
    if (!request->sendTo(path, false, false)) _requesting = false;
    return _requesting;
}

// Frees the form and stops the error watch before the base class handles the end, so a watch left
// from an earlier error can't lower the flag of a later request.
void GuildProfileFormLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    _requesting = false;
    stopErrorWatch(_whenErrorClear);
    PelmoraCoreLayer::eventConnectionEnd(apiPath, request);
}

// Returns true only for a ConfigBase whose result code is 0. Another code shows the API error with
// this form's button text; an object of another type is turned down without a message.
bool GuildProfileFormLayer::accepted(const std::string& apiPath, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    if (!config) return false;
    if (config->getResultCode() != 0) {
        showApiError(apiPath, *config, _errorButtonText);
        return false;
    }
    return true;
}

void GuildProfileFormLayer::validationReply(const std::string& apiPath, engine::Ref* request) {
    // accepted is asked first, so an error in the reply is shown even when the form is already
    // leaving; only the handling of a good result is dropped.
    if (accepted(apiPath, request) && !isLeaving()) handleValidationResult();
}

void GuildProfileFormLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
    // With no request marked as outstanding there is no flag to lower, so no watch is started.
    if (!_requesting) return;
    // The error popup may send the request again; only once it has gone with nothing on
    // its way is the form free again.
    afterErrorPopup(_whenErrorClear, [this] { _requesting = false; });
}

// The flag is set before the caption road begins, so replies that arrive in the meantime see
// isLeaving().
void GuildProfileFormLayer::leave(std::function<void()> change) {
    _leaving = true;
    leaveByCaption(std::move(change));
}

void GuildProfileFormLayer::leaveTo(int sceneType) {
    // The scene type is captured by value and the layer isn't captured, so the change itself
    // doesn't touch this object.
    leave([sceneType] {
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, nullptr));
    });
}

void GuildProfileFormLayer::pressedBack(Caption*) {
    playSE("11002");
    leave([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

std::string GuildProfileFormLayer::halfWidth(const std::string& text) {
    std::string out;
    PlatformUtils::fullWidth2HalfWidth(text, out);
    return out;
}

// Turns the validation codes into the text to show, or nullptr when neither code has one. Codes
// count from 1 and the arrays from 0: a name result of 3 gives nameTexts[2]. The name goes first,
// so with name 2 and profile 4 only nameTexts[1] is returned, while name 0 and profile 4 give
// profileTexts[3]. The array reference parameters make the compiler insist on exactly five and
// four texts, which matches the ranges tested.
const char* GuildProfileFormLayer::refusalOf(const ConfigGuildCreationValidate& validation,
                                             const char* const (&nameTexts)[5],
                                             const char* const (&profileTexts)[4]) {
    const int name = validation.guildNameValidationResult;
    if (name >= 1 && name <= 5) return nameTexts[name - 1];
    const int profile = validation.guildProfileValidationResult;
    if (profile >= 1 && profile <= 4) return profileTexts[profile - 1];
    return nullptr;
}

// The four edit handlers follow one pattern: a press that doesn't count, or comes while the form
// can't act, is dropped before the sound plays, so the sound is heard only when the edit method is
// really called.
void GuildProfileFormLayer::onClickedGuildNameEditButton(engine::Ref* sender, unsigned int event) {
    if (!pressed(sender, event) || !canAct()) return;
    playSE("11001");
    editGuildName();
}

void GuildProfileFormLayer::onClickedPlayingPolicyEditButton(engine::Ref* sender, unsigned int event) {
    if (!pressed(sender, event) || !canAct()) return;
    playSE("11001");
    editPlayingPolicy();
}

void GuildProfileFormLayer::onClickedAgreementPolicyEditButton(engine::Ref* sender, unsigned int event) {
    if (!pressed(sender, event) || !canAct()) return;
    playSE("11001");
    editAgreementPolicy();
}

void GuildProfileFormLayer::onClickedProfileCommentEditButton(engine::Ref* sender, unsigned int event) {
    if (!pressed(sender, event) || !canAct()) return;
    playSE("11001");
    editProfileComment();
}
