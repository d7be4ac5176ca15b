/*
 * Lets the player edit guild entry criteria and hands a copy of them to the result screen. Every
 * edit goes through _criteria, which points to the form's own object until setSceneParameter
 * replaces it with the one passed in. The policies are written as soon as they are picked, the
 * guild name only when the search button is pressed. updateContent turns the policy ids into label
 * texts and has to follow each change.
 */
#include "Classes/pelmora/Scene/guild/nonmember/GuildEntrySearchTopLayer.h"

#include <string>

#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/logic/GuildOptionLogic.h"
#include "Classes/pelmora/navigation/GuildEntrySearchLayerParameters.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/ui/EditBox.h"

namespace {
constexpr const char* kSource = "Classes/pelmora/Scene/guild/nonmember/GuildEntrySearchTopLayer";

// The line comes from the caller, because __LINE__ written in here would give the same number for
// every field.
template <class T> bool keep(engine::RefPtr<T>& field, engine::Node* node, const char* name, int line) {
    return guildcell::bindRetained(field, node, name, kSource, line);
}
} // namespace

GuildEntrySearchTopLayer::GuildEntrySearchTopLayer()
    : GuildSearchLayerBase(SCENE_GUILD_ENTRY_SEARCH_TOP),
      _ownCriteria(std::make_unique<GuildEntrySearchTopLayerParameter>()) {
    // Set from the start, so the other methods can use _criteria without a null check.
    _criteria = _ownCriteria.get();
}

GuildEntrySearchTopLayer::~GuildEntrySearchTopLayer() = default;

GuildEntrySearchTopLayer* GuildEntrySearchTopLayer::create() {
    return engine::createAutoreleased<GuildEntrySearchTopLayer>();
}

bool GuildEntrySearchTopLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                         engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        if (n == "_guildNameField") return keep(_guildNameField, node, name, __LINE__);
        if (n == "_playingPolicyLabel") return keep(_playingPolicyLabel, node, name, __LINE__);
        if (n == "_agreementPolicyLabel") return keep(_agreementPolicyLabel, node, name, __LINE__);
    }
    return BackgroundReplacerMixin::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler GuildEntrySearchTopLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    static constexpr handlertable::Button<GuildEntrySearchTopLayer> kButtons[] = {
        {"onClickedPlayingPolicyEditButton", &GuildEntrySearchTopLayer::onClickedPlayingPolicyEditButton},
        {"onClickedAgreementPolicyEditButton", &GuildEntrySearchTopLayer::onClickedAgreementPolicyEditButton},
        {"onClickedSearchButton", &GuildEntrySearchTopLayer::onClickedSearchButton},
    };
    // Button names are resolved only for this screen as target; any other gets no handler from
    // here.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// The parameter must outlive this screen, which keeps only a pointer to it. A null one leaves the
// form on its own criteria.
void GuildEntrySearchTopLayer::setSceneParameter(GuildEntrySearchTopLayerParameter* parameter) {
    if (!parameter) return;
    _criteria = parameter;
    // Released only after _criteria points elsewhere, so the pointer never refers to a deleted
    // object.
    _ownCriteria.reset();
    if (_guildNameField) _guildNameField->setText(_criteria->guildName);
}

void GuildEntrySearchTopLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    enterScreen();
    if (_guildNameField) {
        _guildNameField->setMaxLength(PelmoraAppConfig::getAsInt(APP_CONFIG_GUILD_NAME_MAX_LENGTH, 0));
        _guildNameField->setFontSize(14);
        _guildNameField->setFontColor(engine::Color3B(0, 0, 0));
        _guildNameField->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
        _guildNameField->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
        _guildNameField->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
    }
    // The labels are filled here, since setSceneParameter sets only the name field.
    updateContent();
}

void GuildEntrySearchTopLayer::updateContent() {
    if (_playingPolicyLabel)
        _playingPolicyLabel->setString(
            GuildOptionLogic::findGuildOption(GUILD_OPTION_GROUP_PLAYING_POLICY, _criteria->playingPolicy)
                .name);
    if (_agreementPolicyLabel)
        _agreementPolicyLabel->setString(
            GuildOptionLogic::findGuildOption(GUILD_OPTION_GROUP_AGREEMENT_POLICY, _criteria->agreementPolicy)
                .name);
}

void GuildEntrySearchTopLayer::onClickedPlayingPolicyEditButton(engine::Ref*, unsigned int event) {
    // Reacts to control event 32 alone, and not while an action is pending, so no popup opens on a
    // screen about to change.
    if (event != 32 || hasPendingAction()) return;
    openPlayingPolicyPopup([this](int id) {
        // Writes straight into the criteria object, so the choice is kept even if no search
        // follows.
        _criteria->playingPolicy = id;
        updateContent();
    });
}

void GuildEntrySearchTopLayer::onClickedAgreementPolicyEditButton(engine::Ref*, unsigned int event) {
    if (event != 32 || hasPendingAction()) return;
    openAgreementPolicyPopup([this](int id) {
        _criteria->agreementPolicy = id;
        updateContent();
    });
}

void GuildEntrySearchTopLayer::onClickedSearchButton(engine::Ref*, unsigned int event) {
    if (event != 32) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
    // The typed name is taken over only here; leaving with the back key doesn't store it.
    if (_guildNameField) _criteria->guildName = _guildNameField->getText();
    // A separate object for the result screen: later edits of this form don't change the criteria
    // it was given.
    auto* search = new GuildEntrySearchResultLayerParameter();
    search->guildName = _criteria->guildName;
    search->playingPolicy = _criteria->playingPolicy;
    search->agreementPolicy = _criteria->agreementPolicy;
    leaveTo(SCENE_GUILD_ENTRY_SEARCH_RESULT, search);
}

void GuildEntrySearchTopLayer::keyBackClicked(engine::Event*) {
    if (currentPopup) {
        hidePopup(true);
        return;
    }
    // The || stops at the first popup closed, so one press closes one popup and the screen stays.
    if (closeChildPopup(kPlayingPolicyPopupName) || closeChildPopup(kAgreementPolicyPopupName)) return;
    pressedBack(nullptr);
}
