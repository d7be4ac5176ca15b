#pragma once
#include "Classes/pelmora/parts/guild/basis/GuildOptionEditPopupBase.h"

// How the guild takes new members (1: at once); every touch that reaches the popup
// (not an option button) cancels.
class GuildAgreementPolicyEditPopup : public GuildPolicyEditPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/GuildAgreementPolicyEditPopup";
    static GuildAgreementPolicyEditPopup* create() {
        return engine::createAutoreleased<GuildAgreementPolicyEditPopup>();
    }
    static GuildAgreementPolicyEditPopup* createFromFile() {
        return createGuildPopupFromFile<GuildAgreementPolicyEditPopup>(kLayout);
    }
    const char* getTypeName() const override { return "GuildAgreementPolicyEditPopup"; }

protected:
    GuildOptionGroupType optionGroup() const override { return GUILD_OPTION_GROUP_AGREEMENT_POLICY; }
    bool cancelsOn(engine::Touch*) const override { return true; }
};
