#pragma once
// The account linking screen (172): links the current game account to a social network
// account through the login window.
#include "Classes/pelmora/Scene/SNSIntergration/SNSWebViewLayer.h"

class SNSIntegrationLayer : public SNSWebViewLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/SNSIntegration/SNSIntegrationLayer";
    static const std::string& kPortal; // "account/o-auth-process/portal"
    static SNSIntegrationLayer* create();
    const char* getTypeName() const override { return "SNSIntegrationLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void integrateResult(float);

protected:
    int captionSceneType() const override;
    void scheduleResult() override;
    const char* noWebViewMessage() const override { return "00315"; }
};
