/*
 * Declares a paged layer that is at once the caption's delegate, the receiver of request replies
 * and errors, and the resolver of its layout's button handlers. The loader at the end lets a
 * layout build it by name. The data list and page view are members, so page contents can be made
 * one index at a time after both exist.
 */
#pragma once
// The gift collection (SCENE_HIDEOUT_GIFT): the current prince's gifts twelve to a page, filled as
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

class HideoutGiftLayer : public HideoutPagedLayerBase<HideoutGiftLayer> {
public:
    ~HideoutGiftLayer() override;
    static constexpr const char* kLayout = "ccbi/scene/hideout/HideoutGiftLayer";
    // Six below the largest 32-bit int (2147483647 - 2147483641 = 6), so a child at this order
    // draws over siblings with ordinary orders while a few places above stay free.
    static constexpr int kTutorialZOrder = 2147483641;

    static HideoutGiftLayer* create();
    static HideoutGiftLayer* createFromCcb();
    const char* getTypeName() const override { return "HideoutGiftLayer"; }

    void onEnter() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void tutorialFinishError();
    void tutorialStartError();
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void startPreloadResource() override {}
    bool isFinishedPreloadResource() override;

    using HideoutCaptionLayerBase::pressedBack;
    // An override hides the base overloads of the same name; the using line above keeps them
    // callable on this class.
    void pressedBack(HideoutCaption* caption) override;

    void pressedReceive(engine::Ref* sender, unsigned int event);

    void createDataListOrigin();
    void setupPageView();
    void createPageContent(int index);
    void updatePageIndex();
    void displayDetailPopup(HideoutGiftPageItem* item);
    void updateBonusView();
    void displayBonusPopup();
    int getPageCount() const;
    void tryPlayTutorial();
    void playTutorial();

    engine::RefPtr<HideoutCaption> _captionView;
    // Shared pointers let the header do with a forward declaration of the item data; code that
    // reads an item needs its full definition.
    std::vector<std::shared_ptr<HideoutGiftPageItemData>> dataList;
    ImprovedPageView* pageView = nullptr; // owned by "_scrollArea"
    bool touchEnabled = true;
    std::string bonusFormat;
    TutorialMessageParts* tutorial = nullptr; // a child while the explanation runs
    // Held as a member so that it outlives the call that stores it and can run later.
    std::function<void()> afterCaptionHideAction;

private:
    void onTappedItem(int page, HideoutGiftPageItem* item);
    bool _isReceiving = false;

    // Replies, one member per request path.
    void tutorialExecFinishReply();
};

PELMORA_NAMED_NODE_LOADER(HideoutGiftLayerLoader, HideoutGiftLayer, engine::LayerLoader);
