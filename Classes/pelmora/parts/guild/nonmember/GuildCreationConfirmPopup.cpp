#include "Classes/pelmora/parts/guild/nonmember/GuildCreationConfirmPopup.h"

#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/logic/GuildOptionLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "Classes/pelmora/parts/guild/basis/GuildPopupFile.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"

namespace {
bool pressed(engine::Ref* sender, unsigned int event) {
    return dynamic_cast<engine::ControlButton*>(sender) &&
           (event == static_cast<unsigned int>(engine::Control::EventType::TOUCH_UP_INSIDE) ||
            event == static_cast<unsigned int>(engine::Control::EventType::TOUCH_UP_OUTSIDE));
}
} // namespace

GuildCreationConfirmPopup* GuildCreationConfirmPopup::create() {
    return engine::createAutoreleased<GuildCreationConfirmPopup>();
}

GuildCreationConfirmPopup* GuildCreationConfirmPopup::createFromFile() {
    return createGuildPopupFromFile<GuildCreationConfirmPopup>(kLayout);
}

GuildCreationConfirmPopup::~GuildCreationConfirmPopup() {
    for (engine::Label* label :
         {_guildNameLabel, _playingPolicyLabel, _agreementPolicyLabel, _profileCommentLabel})
        if (label) label->release();
}

bool GuildCreationConfirmPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                          engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        if (guildcell::bindNamed<engine::Label>({{"_guildNameLabel", &_guildNameLabel},
                                                 {"_playingPolicyLabel", &_playingPolicyLabel},
                                                 {"_agreementPolicyLabel", &_agreementPolicyLabel},
                                                 {"_profileCommentLabel", &_profileCommentLabel}},
                                                node, name, kSourcePath, __LINE__))
            return true;
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler GuildCreationConfirmPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const char* name) {
    static constexpr handlertable::Button<GuildCreationConfirmPopup> kButtons[] = {
        {"onClickedOkButton", &GuildCreationConfirmPopup::onClickedOkButton},
        {"onClickedCancelButton", &GuildCreationConfirmPopup::onClickedCancelButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void GuildCreationConfirmPopup::onTouchEnded(engine::Touch*, engine::Event*) {
    if (_onCancel) _onCancel();
}

void GuildCreationConfirmPopup::setGuildName(const std::string& name) {
    if (_guildNameLabel) _guildNameLabel->setString(name);
}

void GuildCreationConfirmPopup::setProfileComment(const std::string& comment) {
    if (_profileCommentLabel)
        _profileCommentLabel->setString(
            TextLabelUtil::convertLineBreakedString(_profileCommentLabel, comment, false));
}

void GuildCreationConfirmPopup::setPlayingPolicy(int optionId) {
    if (_playingPolicyLabel)
        _playingPolicyLabel->setString(
            GuildOptionLogic::findGuildOption(GUILD_OPTION_GROUP_PLAYING_POLICY, optionId).name);
}

void GuildCreationConfirmPopup::setAgreementPolicy(int optionId) {
    if (_agreementPolicyLabel)
        _agreementPolicyLabel->setString(
            GuildOptionLogic::findGuildOption(GUILD_OPTION_GROUP_AGREEMENT_POLICY, optionId).name);
}

void GuildCreationConfirmPopup::onClickedOkButton(engine::Ref* sender, unsigned int event) {
    if (pressed(sender, event) && _onOk) _onOk();
}

void GuildCreationConfirmPopup::onClickedCancelButton(engine::Ref* sender, unsigned int event) {
    if (pressed(sender, event) && _onCancel) _onCancel();
}
