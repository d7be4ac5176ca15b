#pragma once
// The support hub (SCENE_HELP_FAQ_TOP): the device-change guide, help, the suggestion box and a support
// mail, in a scrolling part. Shown with or without the menus, a choice it hands on to the
// screens it opens and keeps for later visits without a parameter.
#include <functional>

#include "Classes/pelmora/Scene/help/HelpScreenBase.h"
#include "engine/ui/ScrollView.h"

class HelpFaqInformation;
class HelpFaqTopLayerParameter;
class SpriteBuilderScrollBar;

namespace testsupport {
struct TestAccess;
}

class HelpFaqTopLayer : public HelpScreenBase, public engine::ScrollViewDelegate {
public:
    static HelpFaqTopLayer* create();
    ~HelpFaqTopLayer() override;
    const char* getTypeName() const override { return "HelpFaqTopLayer"; }

    // A missing parameter keeps the last visit's choice.
    void setSceneParameter(HelpFaqTopLayerParameter* parameter);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    void createScrollview();
    HelpFaqInformation* createScrollNode();

private:
    friend struct testsupport::TestAccess;
    static bool _isVisibleMenu;
    engine::Node* _nodeBase = nullptr;            // retained
    engine::Node* _scrollArea = nullptr;          // retained
    engine::Node* _scrollBase = nullptr;          // retained
    engine::ScrollView* _scrollView = nullptr;    // child of _scrollArea
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of _scrollArea
};
