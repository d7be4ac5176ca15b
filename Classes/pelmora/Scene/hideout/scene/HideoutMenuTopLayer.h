#pragma once
// The hideout menu (scene 257): the current prince with his dearness, and the roads to the
// rewards, stories, prince items, life times, room music, clothes and help.
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/hideout/parts/HideoutCaption.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/layout/StockLoaders.h"

class HideoutUICharacterViewController;
class PelmoraTriggerNode;

class HideoutMenuTopLayer : public PelmoraCoreLayer, public PartsBaseObj, public HideoutCaptionDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/hideout/HideoutMenuTopLayer";
    static constexpr int kPopupZOrder = 2147483642;

    static HideoutMenuTopLayer* create();
    static HideoutMenuTopLayer* createFromCcb();
    ~HideoutMenuTopLayer() override;
    const char* getTypeName() const override { return "HideoutMenuTopLayer"; }

    void onEnter() override;
    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string, engine::Ref*) override {}
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void pressedBack(Caption*) override {}
    void notifyCaptionStartComplete(Caption*) override {}
    void notifyCaptionEndComplete(Caption*) override {}

    void pressedBack(HideoutCaption* caption) override;
    void pressedRight(HideoutCaption* caption) override;
    void onCompletedAnimationShow(HideoutCaption*) override {}
    void onCompletedAnimationHide(HideoutCaption* caption) override;

    void setTouchEnabled(bool enabled) override;
    bool isButtonTouchEnabled(unsigned int event) const;
    void pressedReward(engine::Ref* sender, unsigned int event);
    void pressedStory(engine::Ref* sender, unsigned int event);
    void pressedItem(engine::Ref* sender, unsigned int event);
    void pressedLifeTime(engine::Ref* sender, unsigned int event);
    void pressedRecordPlayer(engine::Ref* sender, unsigned int event);
    void pressedHelp(engine::Ref* sender, unsigned int event);
    void pressedClothesSelect(engine::Ref* sender, unsigned int event);

    void setupPrinceImage();
    void setupSpine();
    void setupPoints();

    bool isTouchEnabledNow() const { return touchEnabled; }

    HideoutUICharacterViewController* characterView = nullptr; // under "_spineNode"
    bool touchEnabled = true;
    std::function<void()> afterCaptionHideAction;

private:
    void openPopup(engine::Node* popup);
    engine::RefPtr<HideoutCaption> _captionView;
    engine::RefPtr<PelmoraTriggerNode> _triggerNode;
};

PELMORA_NAMED_NODE_LOADER(HideoutMenuTopLayerLoader, HideoutMenuTopLayer, engine::LayerLoader);
