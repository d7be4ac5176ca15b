#pragma once
// The policy on sending data to outside parties (SCENE_POLICY_OF_EXTERNAL_SEND): a fixed html page in the
// native web view below the caption; back returns to the previous screen.
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class ZelkWebView;

class PolicyOfExternalSendLayer : public PelmoraCoreLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/help/PolicyOfExternalSendLayer";
    static constexpr float kTopMargin = 95.f;

    // Null when the layout's root is of another class.
    static PolicyOfExternalSendLayer* createFromCcb();
    static PolicyOfExternalSendLayer* create();
    ~PolicyOfExternalSendLayer() override;
    const char* getTypeName() const override { return "PolicyOfExternalSendLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    void keyBackClicked(engine::Event* event) override;

    ZelkWebView* getWebView() const { return _webView; }

private:
    void removeWebView();

    engine::Node* nodeWebView = nullptr; // retained
    ZelkWebView* _webView = nullptr;     // owned
};
