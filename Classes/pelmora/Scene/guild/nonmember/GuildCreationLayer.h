#pragma once
// Founding a guild (127): the player fills in name, policies and comment; Create has the
// server check them, a confirmation shows what was checked, and only its OK creates the
// guild, which then leads to the guild top. Nothing is spent; each request goes once.
#include <string>

#include "Classes/pelmora/Scene/guild/GuildProfileFormLayer.h"
#include "engine/base/Ref.h"

class ConfigGuildCreate;
class ConfigGuildCreationValidate;

class GuildCreationLayer : public GuildProfileFormLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/guild/nonmember/GuildCreationLayer";
    static constexpr const char* kConfirmPopupName = "pelmora-popup-GuildCreationConfirmPopup";

    GuildCreationLayer();
    ~GuildCreationLayer() override;
    static GuildCreationLayer* create();
    const char* getTypeName() const override { return "GuildCreationLayer"; }

    void onEnter() override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void onClickedCreateButton(engine::Ref* sender, unsigned int event);

    void updateContent();
    void doPrecheck();
    void handleValidationResult() override;
    void showConfirmPopup();
    void doCreate();
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;

private:
    void createReply(const std::string& apiPath, engine::Ref* request);
    void editGuildName() override;
    void editPlayingPolicy() override;
    void editAgreementPolicy() override;
    void editProfileComment() override;
    void showMessage(const std::string& message);

    std::string _guildName;
    int _playingPolicy = 1;
    int _agreementPolicy = 1;
    std::string _profileComment;
    engine::RefPtr<ConfigGuildCreationValidate> _validation; // made on first use, this screen its delegate
    engine::RefPtr<ConfigGuildCreate> _creation;             // made on first use, this screen its delegate
};
