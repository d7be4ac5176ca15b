#pragma once
// The date history (SCENE_HIDEOUT_DATE_HISTORY): the current prince's date spots of one tab, one entry per
// spot and time of day, nine to a page; an entry with memories opens its detail popup,
// which can replay the date's story.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/hideout/parts/HideoutCaption.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPagedLayerBase.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "engine/layout/StockLoaders.h"

class MDateSpot;
class HideoutDateHistoryPageViewItem;
struct HideoutDateHistoryPageViewItemData;

class HideoutDateHistoryLayer : public HideoutPagedLayerBase<HideoutDateHistoryLayer> {
public:
    static constexpr const char* kLayout = "ccbi/scene/hideout/HideoutDateHistoryLayer";

    ~HideoutDateHistoryLayer() override;
    static HideoutDateHistoryLayer* create();
    static HideoutDateHistoryLayer* createFromCcb();
    const char* getTypeName() const override { return "HideoutDateHistoryLayer"; }

    void onEnter() override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void startPreloadResource() override {}

    using HideoutCaptionLayerBase::pressedBack;
    void pressedBack(HideoutCaption* caption) override;

    void onClickedTabButton(engine::Ref* sender, unsigned int event);

    void setupTab();
    void createDataListOrigin();
    void setupPageView();
    void createPageContent(int index);
    void displayDetailPopup(HideoutDateHistoryPageViewItem* cell);
    int getPageCount() const;

    // Lives as long as the app: the screen opens on the tab chosen last.
    static bool selectedTabIsSpecial;

    engine::RefPtr<HideoutCaption> _captionView;
    std::vector<std::shared_ptr<HideoutDateHistoryPageViewItemData>> entryList;
    ImprovedPageView* pageView = nullptr; // owned by "_scrollArea"
    bool touchEnabled = true;
    std::function<void()> afterCaptionHideAction;

private:
    void onTappedEntry(int page, HideoutDateHistoryPageViewItem* cell);
    void addEntry(const MDateSpot& spot, int dateTimeType, std::int64_t now);
};

PELMORA_NAMED_NODE_LOADER(HideoutDateHistoryLayerLoader, HideoutDateHistoryLayer, engine::LayerLoader);
