/*
 * Declares a screen whose state is two lists of shared entries, the filter between them and the
 * grid that displays the result. The base class is given this type as its template argument, so it
 * can reach the screen's own members and hooks without virtual calls. tutorialMode steers the
 * layout, the way out and the step after a change.
 */
#pragma once
// The hideout prince select screen (SCENE_HIDEOUT_PRINCE_SELECT): the current prince above a grid of the
// other hideout princes, filtered and sorted; choosing one sends the change and returns to the room. The
// first hideout visit runs it as a tutorial that cannot be left.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceGridLayerBase.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/hideout/HideoutPrinceSearchParameter.h"
#include "engine/layout/StockLoaders.h"

class HideoutPrinceSelectTableViewItem;
class HideoutUICharacterViewController;
class PelmoraTriggerNode;
class ThumbnailView;
class ThumbnailViewItem;
struct HideoutPrinceSelectTableViewItemData;

class HideoutPrinceSelectLayer : public HideoutPrinceGridLayerBase<HideoutPrinceSelectLayer> {
public:
    static constexpr const char* kLayout = "ccbi/scene/hideout/HideoutPrinceSelectLayer";

    // Defined in the .cpp file because the grid's unique_ptr needs the full ThumbnailView type to
    // delete it, and here that type is just declared.
    ~HideoutPrinceSelectLayer() override;
    static HideoutPrinceSelectLayer* create();
    static HideoutPrinceSelectLayer* createFromCcb();
    const char* getTypeName() const override { return "HideoutPrinceSelectLayer"; }

    void onEnter() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* reply) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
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

    engine::RefPtr<HideoutCaption> _captionView;
    engine::RefPtr<PelmoraTriggerNode> _triggerNode;           // may be absent
    // Not owned through this pointer; null until setupSpine() succeeds.
    HideoutUICharacterViewController* characterView = nullptr; // a child of "_spineNode"
    std::unique_ptr<ThumbnailView> grid;
    bool touchEnabled = true;
    // Set once the layout is loaded, before the grid is set up and before onEnter() reads it.
    bool tutorialMode = false;
    // Working copy of the search kept in HideoutWork; changes reach the store through
    // saveSearchParameter().
    HideoutPrinceSearchParameter filter;
    std::vector<std::shared_ptr<HideoutPrinceSelectTableViewItemData>> originList;
    // The filtered and sorted view of originList; both point to the same entries, so a change to
    // an entry shows in each.
    std::vector<std::shared_ptr<HideoutPrinceSelectTableViewItemData>> shownList;
    std::function<void()> afterCaptionHideAction;

private:
    // Lets the base class call the private hooks below. They are not virtual, so a renamed hook
    // gets no override check.
    friend HideoutPrinceGridLayerBase;
    void onPrinceChanged();
    bool canLeave() const { return !tutorialMode; }
    void onTapped(ThumbnailViewItem* item);
};

PELMORA_NAMED_NODE_LOADER(HideoutPrinceSelectLayerLoader, HideoutPrinceSelectLayer, engine::LayerLoader);
