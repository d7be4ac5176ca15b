#pragma once
// The guild about to be founded: name, playing and agreement policy, profile comment,
// with OK and cancel. Any other touch the popup takes counts as cancel. It never closes
// itself: the opener's callbacks do.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace engine {
class Label;
}

class GuildCreationConfirmPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/nonmember/GuildCreationConfirmPopup";
    static constexpr const char* kSourcePath =
        "Classes/pelmora/parts/guild/nonmember/GuildCreationConfirmPopup";

    static GuildCreationConfirmPopup* create();
    static GuildCreationConfirmPopup* createFromFile();
    ~GuildCreationConfirmPopup() override;
    const char* getTypeName() const override { return "GuildCreationConfirmPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void setGuildName(const std::string& name);
    void setProfileComment(const std::string& comment);
    void setPlayingPolicy(int optionId);
    void setAgreementPolicy(int optionId);
    void setCallbackOnOkButton(const std::function<void()>& callback) { _onOk = callback; }
    void setCallbackOnCancelButton(const std::function<void()>& callback) { _onCancel = callback; }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);

private:
    engine::Label* _guildNameLabel = nullptr;       // retained
    engine::Label* _playingPolicyLabel = nullptr;   // retained
    engine::Label* _agreementPolicyLabel = nullptr; // retained
    engine::Label* _profileCommentLabel = nullptr;  // retained
    std::function<void()> _onOk, _onCancel;
};
