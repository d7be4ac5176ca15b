#pragma once
// The date history's parts: a page of nine entry slots, the cell of one spot at one time of
// day, and the cell of one received date present (the detail popup's five slots).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"

class TAccountDatePresent;

struct HideoutDateHistoryPageViewItemData {
    std::int64_t dateSpotId = 0;
    std::int64_t dateStoryId = 0; // 0 without a memories record
    std::string spotName;
    std::string backgroundImage; // under "images/backgrounds/"
    int dateSpotType = 2;
    int dateTimeType = 2;
    int presentCount = 0;
    int presentKindCount = 0;
    bool isComplete = false;
    bool hasMemories = false;
    std::vector<std::shared_ptr<TAccountDatePresent>> presentList;
};

struct HideoutDateHistoryItemData {
    std::int64_t itemId = 0;
    int presentNum = 0;
    std::string receiveDate;
};

// Both cells keep one shared record and report a tap on a record worth opening; the cell
// says which records are (Self::isTappable).
template <class Self, class Data>
class HideoutDateHistoryCellBase : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    const std::shared_ptr<Data>& getData() const { return _data; }

    void btnEvent(engine::Ref* sender, unsigned int event) override {
        (void)sender;
        if (event != kTouchUpInside || !_data || !cellCallback || !Self::isTappable(*_data)) return;
        cellCallback(static_cast<Self*>(this));
    }

protected:
    std::shared_ptr<Data> _data;

public:
    std::function<void(Self*)> cellCallback;
};

class HideoutDateHistoryPageViewItem
    : public HideoutDateHistoryCellBase<HideoutDateHistoryPageViewItem, HideoutDateHistoryPageViewItemData> {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/HideoutDateHistoryPageViewItem";
    static HideoutDateHistoryPageViewItem* create();
    static HideoutDateHistoryPageViewItem* createFromCcb();
    const char* getTypeName() const override { return "HideoutDateHistoryPageViewItem"; }
    // The count label's own text is its format, so a cell is filled once.
    void setData(std::shared_ptr<HideoutDateHistoryPageViewItemData> data);

private:
    friend HideoutDateHistoryCellBase;
    static bool isTappable(const HideoutDateHistoryPageViewItemData& data) { return data.hasMemories; }
};

class HideoutDateHistoryItem
    : public HideoutDateHistoryCellBase<HideoutDateHistoryItem, HideoutDateHistoryItemData> {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/HideoutDateHistoryItem";
    static constexpr int kDatePresentObjectType = 27;
    static HideoutDateHistoryItem* create();
    static HideoutDateHistoryItem* createFromCcb();
    const char* getTypeName() const override { return "HideoutDateHistoryItem"; }
    void setData(std::shared_ptr<HideoutDateHistoryItemData> data);

private:
    friend HideoutDateHistoryCellBase;
    static bool isTappable(const HideoutDateHistoryItemData& data) { return data.presentNum > 0; }
};

class HideoutDateHistoryPageView : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/HideoutDateHistoryPageView";
    static HideoutDateHistoryPageView* create();
    static HideoutDateHistoryPageView* createFromCcb();
    static constexpr int getMaxItemCount() { return 9; }
    const char* getTypeName() const override { return "HideoutDateHistoryPageView"; }
    // Slots beyond the given cells are hidden.
    void setDispData(const std::vector<HideoutDateHistoryPageViewItem*>& cells);
};
