#pragma once
// The gift collection (scene 256): the current prince's gifts twelve to a page, filled as
// the pages come near, the counters of what he has received, and the gift bonus claimed
// through "hideout/information/presentBonus".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/hideout/parts/HideoutCaption.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPagedLayerBase.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "engine/layout/StockLoaders.h"

class TutorialMessageParts;
class HideoutGiftPageItem;
struct HideoutGiftPageItemData;

class HideoutGiftLayer : public HideoutPagedLayerBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/hideout/HideoutGiftLayer";
    static constexpr int kPopupZOrder = 2147483642;
    static constexpr int kTutorialZOrder = 2147483641;
    static constexpr int kTutorialId = 149;

    static HideoutGiftLayer* create();
    static HideoutGiftLayer* createFromCcb();
    ~HideoutGiftLayer() override;
    const char* getTypeName() const override { return "HideoutGiftLayer"; }

    void onEnter() override;
    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void startPreloadResource() override {}
    bool isFinishedPreloadResource() override;
    void pressedBack(Caption*) override {}
    void notifyCaptionStartComplete(Caption*) override {}
    void notifyCaptionEndComplete(Caption*) override {}

    void pressedBack(HideoutCaption* caption) override;
    void pressedRight(HideoutCaption*) override {}
    void onCompletedAnimationShow(HideoutCaption*) override {}
    void onCompletedAnimationHide(HideoutCaption* caption) override;

    void pressedReceive(engine::Ref* sender, unsigned int event);

    void createDataListOrigin();
    void setupPageView();
    void createPageContent(int index) override;
    void updatePageIndex() override;
    void onTappedItem(int page, HideoutGiftPageItem* item);
    void displayDetailPopup(HideoutGiftPageItem* item);
    void updateBonusView();
    void displayBonusPopup();
    int getPageCount() const override;
    void tryPlayTutorial();
    void playTutorial();

    std::vector<std::shared_ptr<HideoutGiftPageItemData>> dataList;
    std::string bonusFormat;
    std::function<void()> afterCaptionHideAction;
    TutorialMessageParts* tutorial = nullptr; // a child while the explanation runs

private:
    engine::RefPtr<HideoutCaption> _captionView;
    bool _isReceiving = false;
};

PELMORA_NAMED_NODE_LOADER(HideoutGiftLayerLoader, HideoutGiftLayer, engine::LayerLoader);
