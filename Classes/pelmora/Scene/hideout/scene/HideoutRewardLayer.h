/*
 * The cell and the layer are tied together only by a callback: the cell reports a tap with itself
 * as argument and does not know the layer. Rows are shared pointers, so a cell can hold on to the
 * one it shows. The layer fits into HideoutListLayerBase by naming its row and cell types and by
 * overriding scrollPosition and installCellAction.
 */
#pragma once
// The hideout reward list (SCENE_HIDEOUT_REWARD): what the current prince gives at each dearness level,
// the ones not reached first; a prince card's info opens its detail.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/hideout/scene/HideoutListLayerBase.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "engine/layout/StockLoaders.h"

class HideoutRewardDto;

// Holds copies of the reward's fields, so a cell does not need the DTO. The reached flag is worked
// out once in createRows and does not follow a later change of level.
struct HideoutRewardCellData {
    int objectType = 0;
    std::int64_t objectId = 0;
    int requiredLevel = 0;
    int count = 0;
    bool reached = false;
};

class HideoutRewardCell : public PartsBase,
                          public ListboxCell<std::shared_ptr<HideoutRewardCellData>>,
                          public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/HideoutRewardCell";
    static HideoutRewardCell* create();
    static HideoutRewardCell* createFromCcb();
    const char* getTypeName() const override { return "HideoutRewardCell"; }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void setDispData(const std::shared_ptr<HideoutRewardCellData>& row) override;
    void reset();
    // This setter and the five after it read _data without a null check. setDispData calls them
    // only after checking the row and running reset(), and a new caller has to keep to the same
    // order.
    void setCard();
    void setStyle();
    void setMemoryPiece();
    void setGachaPoint();
    void setItem();
    void setAction();

    const std::shared_ptr<HideoutRewardCellData>& getData() const { return _data; }
    // May be empty; the cell tests it before the call.
    std::function<void(HideoutRewardCell*)> actionCallback;

private:
    void setCountText();
    std::shared_ptr<HideoutRewardCellData> _data;
    // Filled in onNodeLoaded and stays empty if the layout has no _requiredLabel.
    std::string _requiredFormat;
    float _defaultTextContentY = 0;
};

class HideoutRewardLayer : public HideoutListLayerBase<HideoutRewardCellData, HideoutRewardCell> {
public:
    static constexpr const char* kLayout = "ccbi/scene/hideout/HideoutRewardLayer";

    static HideoutRewardLayer* create();
    static HideoutRewardLayer* createFromCcb();
    const char* getTypeName() const override { return "HideoutRewardLayer"; }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void onEnter() override;
    void setupListBox();
    void infoButtonActionFromCell(const HideoutRewardCell* cell);
    static std::vector<std::shared_ptr<HideoutRewardCellData>>
    createRows(const std::vector<std::shared_ptr<HideoutRewardDto>>& rewards, int level);

    static HideoutListScrollPosition keptScrollPosition;

protected:
    // Returns a reference to the static itself, so a position written through it is the one the
    // next layer finds.
    HideoutListScrollPosition& scrollPosition() override { return keptScrollPosition; }
    void installCellAction(HideoutRewardCell* cell) override;
};

PELMORA_NAMED_NODE_LOADER(HideoutRewardLayerLoader, HideoutRewardLayer, engine::LayerLoader);
