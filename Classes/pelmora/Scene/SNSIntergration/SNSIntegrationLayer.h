#pragma once
// The account linking screen (172): links the current game account to a social network
// account through the login window.
#include "Classes/pelmora/Scene/SNSIntergration/SNSLoginScreenBase.h"

class SNSIntegrationLayer : public SNSLoginScreenBase<SNSIntegrationLayer> {
public:
    static constexpr const char* kLayout = "ccbi/scene/SNSIntegration/SNSIntegrationLayer";
    static const std::string& kPortal; // "account/o-auth-process/portal"
    static constexpr const char* kNoWebViewMessage = "00315";
    static SNSIntegrationLayer* create();
    const char* getTypeName() const override { return "SNSIntegrationLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void integrateResult(float);

private:
    friend SNSLoginScreenBase;
    void scheduleResult();
};
