#pragma once
// One past date at a spot and time of day: its name, background and the presents received
// there in their five slots; reminisce replays the date's story.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/hideout/popup/HideoutDecisionPopupBase.h"

class TAccountDatePresent;

struct HideoutDateHistoryDetailPopupData {
    std::int64_t dateStoryId = 0;
    std::string spotName;
    std::string backgroundName;
    std::vector<std::shared_ptr<TAccountDatePresent>> datePresentList;
};

class HideoutDateHistoryDetailPopup : public HideoutDecisionPopupBase {
private:
    std::shared_ptr<HideoutDateHistoryDetailPopupData> _data;

public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutDateHistoryDetailPopup";
    static constexpr int kSlotCount = 5;
    static HideoutDateHistoryDetailPopup* create();
    static HideoutDateHistoryDetailPopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutDateHistoryDetailPopup"; }

    // Only the names of its own layout ("pressedReminisce:", "pressedCancel:"); the base's
    // decision name is none of them.
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    // The title's layout text is its format; no data or no presents keep the layout.
    void setData(std::shared_ptr<HideoutDateHistoryDetailPopupData> data);
    void setupAllItemData();
    void hideAllItemNode();
    void setupAllItemNodePositionAndVisible();

    std::function<void()> _reminisceCallback;
    std::function<void()> _cancelCallback;

protected:
    std::function<void()> takeCloseCallback() override;
};
