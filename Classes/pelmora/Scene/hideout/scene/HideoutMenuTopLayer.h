#pragma once
// The hideout menu (SCENE_HIDEOUT_MENU_TOP): the current prince with his dearness, and the roads to the
// rewards, stories, prince items, life times, room music, clothes and help.
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/hideout/scene/HideoutCaptionTopLayerBase.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "engine/layout/StockLoaders.h"

class HideoutMenuTopLayer : public HideoutCaptionTopLayerBase<HideoutMenuTopLayer> {
public:
    static constexpr const char* kLayout = "ccbi/scene/hideout/HideoutMenuTopLayer";

    ~HideoutMenuTopLayer() override;
    static HideoutMenuTopLayer* create();
    static HideoutMenuTopLayer* createFromCcb();
    const char* getTypeName() const override { return "HideoutMenuTopLayer"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    using HideoutCaptionLayerBase::pressedBack;
    void pressedBack(HideoutCaption* caption) override;
    void pressedRight(HideoutCaption* caption) override;

    void pressedStory(engine::Ref* sender, unsigned int event);
    void pressedRecordPlayer(engine::Ref* sender, unsigned int event);
    void pressedHelp(engine::Ref* sender, unsigned int event);

    void setupPrinceImage();

    engine::RefPtr<HideoutCaption> _captionView;
    engine::RefPtr<PelmoraTriggerNode> _triggerNode;           // may be absent
    HideoutUICharacterViewController* characterView = nullptr; // under "_spineNode", owned by it
    std::function<void()> afterCaptionHideAction;
    bool touchEnabled = true;

private:
    friend HideoutCaptionTopLayerBase;
    void pressedClothesSelect(engine::Ref* sender, unsigned int event);
    void setupPoints();
    // On entering: the still picture, then the figure.
    void setupPrinceViews();
    void openPopup(engine::Node* popup);

    void pressedReward(engine::Ref* sender, unsigned int event);
    void pressedItem(engine::Ref* sender, unsigned int event);
    void pressedLifeTime(engine::Ref* sender, unsigned int event);
};

PELMORA_NAMED_NODE_LOADER(HideoutMenuTopLayerLoader, HideoutMenuTopLayer, engine::LayerLoader);
