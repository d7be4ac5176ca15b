#pragma once
// The guild's settings (125), for the master and sub-masters: one setting at a time is
// edited in its popup, asked about once more, and the guild's four values go to the
// server together. A new name or comment is checked by the server first; a refused one
// opens its popup again with what was typed.
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/guild/GuildProfileFormLayer.h"
#include "engine/base/Ref.h"

class ConfigGuildCreationValidate;
class ConfigGuildEdit;

class GuildConfigLayer : public GuildProfileFormLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/guild/basis/GuildConfigLayer";

    GuildConfigLayer();
    ~GuildConfigLayer() override;
    static GuildConfigLayer* create();
    const char* getTypeName() const override { return "GuildConfigLayer"; }

    void onEnter() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void showGuildNameEditPopup();
    void showPlayingPolicyEditPopup();
    void showAgreementPolicyEditPopup();
    void showProfileCommentEditPopup();
    void doPrecheck();
    void handleValidationResult() override;
    void showConfirmPopup();
    void updateContent();

private:
    void editReply(const std::string& apiPath, engine::Ref* request);
    void editGuildName() override { showGuildNameEditPopup(); }
    void editPlayingPolicy() override { showPlayingPolicyEditPopup(); }
    void editAgreementPolicy() override { showAgreementPolicyEditPopup(); }
    void editProfileComment() override { showProfileCommentEditPopup(); }
    // The question before the edit goes; its second button applies the change and sends.
    void askThenEdit(const std::string& format, const std::string& shown, std::function<void()> apply);
    void showPolicyPopup(GuildOptionGroupType group);

    engine::RefPtr<ConfigGuildCreationValidate>
        _validation;                       // made on the first entry, this screen its delegate
    engine::RefPtr<ConfigGuildEdit> _edit; // made on the first entry, this screen its delegate
    std::function<void()> _reEditAction;
    std::function<void()> _confirmAction;
};
