#pragma once
// The hideout prince item screen (SCENE_HIDEOUT_PRINCE_ITEM): the current prince's item above a grid of the
// other princes' items with their counts; an item's detail can make its prince the hideout's.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceGridLayerBase.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/hideout/HideoutPrinceItemSearchParameter.h"
#include "engine/layout/StockLoaders.h"

class HideoutPrinceItemTableViewItem;
class ThumbnailView;
class ThumbnailViewItem;
struct HideoutPrinceItemTableViewItemData;

class HideoutPrinceItemLayer : public HideoutPrinceGridLayerBase<HideoutPrinceItemLayer> {
public:
    static constexpr const char* kLayout = "ccbi/scene/hideout/HideoutPrinceItemLayer";

    ~HideoutPrinceItemLayer() override;
    static HideoutPrinceItemLayer* create();
    static HideoutPrinceItemLayer* createFromCcb();
    const char* getTypeName() const override { return "HideoutPrinceItemLayer"; }

    void onEnter() override;
    void eventConnectionEnd(std::string, engine::Ref*) override {}
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void startPreloadResource() override {}
    bool isFinishedPreloadResource() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void pressedSearch(engine::Ref* sender, unsigned int event);
    void updateSearchState();
    void createDataListOrigin();
    void updateDataList();
    void setupTableView();
    ThumbnailViewItem* createTableViewItem(ThumbnailView* view, int column, int row);
    void displayDetailPopup(HideoutPrinceItemTableViewItem* cell);

    // The file-scope search state: lives as long as the app and is never stored, so each launch
    // starts from the default.
    static HideoutPrinceItemSearchParameter& searchParameter();

    engine::RefPtr<HideoutCaption> _captionView;
    std::unique_ptr<ThumbnailView> grid;
    bool touchEnabled = true;
    std::vector<std::shared_ptr<HideoutPrinceItemTableViewItemData>> originList;
    std::vector<std::shared_ptr<HideoutPrinceItemTableViewItemData>> shownList;
    std::function<void()> afterCaptionHideAction;

private:
    void onTapped(ThumbnailViewItem* item);
};

PELMORA_NAMED_NODE_LOADER(HideoutPrinceItemLayerLoader, HideoutPrinceItemLayer, engine::LayerLoader);
