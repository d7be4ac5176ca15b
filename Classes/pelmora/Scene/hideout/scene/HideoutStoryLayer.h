/*
 * A row carries everything its cell needs to decide what to show, apart from the title and the
 * pictures, which the cell looks up by id. The cell holds the row by shared pointer and passes
 * itself to actionCallback when read is pressed. The layer supplies that callback and the kept
 * scroll position to HideoutListLayerBase through its two protected overrides.
 */
#pragma once
// The hideout story list (SCENE_HIDEOUT_STORY): every story whose opening date has come, by the total
// dearness level that releases it; a released story opens in the story reader.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/hideout/scene/HideoutListLayerBase.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "engine/layout/StockLoaders.h"

struct HideoutStoryCellData {
    std::int64_t storyId = 0;
    // The position in the vector picks the icon slot, so an id without a card must stay in place
    // and not be removed; the cell hides that slot.
    std::vector<std::int64_t> mainCardIds;
    int requiredLevel = 0;
    bool released = false;
    // Independent of released: the cell shows the new mark only when both are true.
    bool unread = false;
};

class HideoutStoryCell : public PartsBase,
                         public ListboxCell<std::shared_ptr<HideoutStoryCellData>>,
                         public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/HideoutStoryCell";
    static HideoutStoryCell* create();
    static HideoutStoryCell* createFromCcb();
    const char* getTypeName() const override { return "HideoutStoryCell"; }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setDispData(const std::shared_ptr<HideoutStoryCellData>& row) override;
    // Accepts a missing row or an empty id list and then hides the parent node of all icons.
    void setCardIcon();
    void pressedRead(engine::Ref* sender, unsigned int event);

    const std::shared_ptr<HideoutStoryCellData>& getData() const { return _data; }
    // Runs only for a released row, and the cell tests it for being empty first.
    std::function<void(HideoutStoryCell*)> actionCallback;

private:
    // Null before the first setDispData and after a null row, so users of getData() must check it.
    std::shared_ptr<HideoutStoryCellData> _data;
    std::string _levelFormat;
    std::string _requiredFormat;
};

class HideoutStoryLayer : public HideoutListLayerBase<HideoutStoryCellData, HideoutStoryCell> {
public:
    static constexpr const char* kLayout = "ccbi/scene/hideout/HideoutStoryLayer";

    static HideoutStoryLayer* create();
    static HideoutStoryLayer* createFromCcb();
    const char* getTypeName() const override { return "HideoutStoryLayer"; }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void onEnter() override;
    // Called from onEnter, not at load, so levels gained since the last visit count in the new
    // rows.
    void setupListBox();
    void readButtonActionFromCell(const HideoutStoryCell* cell);
    static std::vector<std::shared_ptr<HideoutStoryCellData>> createRows();

    static HideoutListScrollPosition keptScrollPosition;

protected:
    HideoutListScrollPosition& scrollPosition() override { return keptScrollPosition; }
    void installCellAction(HideoutStoryCell* cell) override;
};

PELMORA_NAMED_NODE_LOADER(HideoutStoryLayerLoader, HideoutStoryLayer, engine::LayerLoader);
