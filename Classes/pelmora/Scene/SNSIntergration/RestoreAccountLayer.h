#pragma once
// The account restore screen (170): the player logs in with the social network account
// and takes over the game account linked to it.
#include "Classes/pelmora/Scene/SNSIntergration/SNSLoginScreenBase.h"

class RestoreAccountLayer : public SNSLoginScreenBase<RestoreAccountLayer> {
public:
    static constexpr const char* kLayout = "ccbi/scene/SNSIntegration/RestoreAccountLayer";
    static const std::string& kPortal; // "account/o-auth-process/restoreportal"
    static constexpr const char* kNoWebViewMessage = "00310";
    static RestoreAccountLayer* create();
    const char* getTypeName() const override { return "RestoreAccountLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void restoreResult(float);

private:
    friend SNSLoginScreenBase;
    void scheduleResult();
};
