#pragma once
// The account transfer scene: one panel at a time in a vertical scroll area, chosen
// by the scene type it was opened under. The panels ask it for popups, error handling
// and deferred scene changes.
#include <string>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class TakeoverIntegratedNode;
class TakeoverIntegratedLayerParameter;
namespace engine {
class ScrollView;
}

class TakeoverIntegratedLayer : public PelmoraCoreLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/takeover/TakeoverIntegratedLayer";

    struct PanelRow {
        int sceneType;
        const char* layout;
        const char* caption;
    };

    static TakeoverIntegratedLayer* create();
    const char* getTypeName() const override { return "TakeoverIntegratedLayer"; }

    void setSceneType(int type) { _sceneType = type; }
    int getSceneType() const { return _sceneType; }
    // Kept from the parameter the screen was opened with; without one the menus count as shown.
    void setSceneParameter(TakeoverIntegratedLayerParameter* parameter);
    bool isVisibleMenu() const { return _isVisibleMenu; }
    void onEnter() override;
    void buildViews() override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    // The caption: back goes to the previous scene once the caption has slid out.
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    TakeoverIntegratedNode* getPanel() const { return _panel; }

private:
    // The panel of a scene type; a type without a row gets the top panel's.
    static const PanelRow& panelRowOf(int sceneType);
    void showPanel(int sceneType);
    // The named popups of the password setting panel.
    void showCommonPopup(const char* name);
    // Before a link, the invitation to link an SNS account while its reward is on offer.
    void offerSnsLink();
    int _sceneType = 0;
    bool _isLeaving = false;
    bool _isVisibleMenu = true;
    TakeoverIntegratedNode* _panel = nullptr;  // inside _scrollView
    engine::ScrollView* _scrollView = nullptr; // child of the layer
};
