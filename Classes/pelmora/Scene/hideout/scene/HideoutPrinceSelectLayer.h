#pragma once
// The hideout prince select screen (scene 258): the current prince above a grid of the other
// hideout princes, filtered and sorted; choosing one sends the change and returns to the room.
// The first hideout visit runs it as a tutorial that cannot be left.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/hideout/parts/HideoutCaption.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/hideout/HideoutPrinceSearchParameter.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/ThumbnailView.h"
#include "engine/layout/StockLoaders.h"

class HideoutPrinceSelectTableViewItem;
class HideoutUICharacterViewController;
class PelmoraTriggerNode;
class ThumbnailViewItem;
struct HideoutPrinceSelectTableViewItemData;

class HideoutPrinceSelectLayer : public PelmoraCoreLayer, public PartsBaseObj, public HideoutCaptionDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/hideout/HideoutPrinceSelectLayer";
    static constexpr int kPopupZOrder = 2147483642;
    static constexpr int kColumns = 3;

    static HideoutPrinceSelectLayer* create();
    static HideoutPrinceSelectLayer* createFromCcb();
    HideoutPrinceSelectLayer();
    ~HideoutPrinceSelectLayer() override;
    const char* getTypeName() const override { return "HideoutPrinceSelectLayer"; }

    void onEnter() override;
    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* reply) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void pressedBack(Caption*) override {}
    void notifyCaptionStartComplete(Caption*) override {}
    void notifyCaptionEndComplete(Caption*) override {}

    void pressedBack(HideoutCaption* caption) override;
    void pressedRight(HideoutCaption*) override {}
    void onCompletedAnimationShow(HideoutCaption*) override {}
    void onCompletedAnimationHide(HideoutCaption* caption) override;

    void setTouchEnabled(bool enabled) override;
    void pressedSearch(engine::Ref* sender, unsigned int event);

    void setSearchParameter();
    void saveSearchParameter();
    void updateSearchState();
    void createDataListOrigin();
    void updateDataList();
    void setupTableView();
    ThumbnailViewItem* createTableViewItem(ThumbnailView* view, int column, int row);
    void setupSpine();
    void displayConfirmPopup(HideoutPrinceSelectTableViewItem* cell);
    void displaySleepingPopup();
    void changePrince(const std::string& characterId, std::int64_t cardId);

    bool touchEnabled = true;
    bool tutorialMode = false;
    HideoutPrinceSearchParameter filter;
    std::vector<std::shared_ptr<HideoutPrinceSelectTableViewItemData>> originList;
    std::vector<std::shared_ptr<HideoutPrinceSelectTableViewItemData>> shownList;
    std::unique_ptr<ThumbnailView> grid;
    HideoutUICharacterViewController* characterView = nullptr; // a child of "_spineNode"
    std::function<void()> afterCaptionHideAction;

private:
    void onTapped(ThumbnailViewItem* item);
    void changeToRoom();
    engine::RefPtr<HideoutCaption> _captionView;
    engine::RefPtr<PelmoraTriggerNode> _triggerNode;
};

PELMORA_NAMED_NODE_LOADER(HideoutPrinceSelectLayerLoader, HideoutPrinceSelectLayer, engine::LayerLoader);
