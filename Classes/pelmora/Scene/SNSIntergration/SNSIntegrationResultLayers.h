#pragma once
// The two result screens: a restored account (171) restarts at the title through the
// device change success popup; a made link (173) shows the reward popup or a message
// and returns to the account transfer screen.
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class RestoreAccountResultLayerParameter;
class SNSIntegrationResultLayerParameter;

class RestoreAccountResultLayer : public PelmoraCoreLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/SNSIntegration/RestoreAccountResultLayer";
    static RestoreAccountResultLayer* create();
    const char* getTypeName() const override { return "RestoreAccountResultLayer"; }
    // Not owned: the scene history holds it; may be null.
    void setSceneParameter(RestoreAccountResultLayerParameter* parameter) { sceneParameter = parameter; }
    void onEnter() override;
    void buildViews() override {}

private:
    RestoreAccountResultLayerParameter* sceneParameter = nullptr;
};

class SNSIntegrationResultLayer : public PelmoraCoreLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/SNSIntegration/SNSIntegrationResultLayer";
    static SNSIntegrationResultLayer* create();
    const char* getTypeName() const override { return "SNSIntegrationResultLayer"; }
    // Not owned: the scene history holds it; may be null.
    void setSceneParameter(SNSIntegrationResultLayerParameter* parameter) { sceneParameter = parameter; }
    void onEnter() override;
    void buildViews() override {}
    void backToPreviousScene();

private:
    SNSIntegrationResultLayerParameter* sceneParameter = nullptr;
};
