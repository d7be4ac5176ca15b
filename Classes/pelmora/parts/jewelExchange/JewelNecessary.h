#pragma once
// One jewel a prize costs, inside a prize cell: the jewel's icon as a button, how many the
// player holds and, after a slash, what one item costs; the held count turns to the attention
// colour when one item is out of reach. A tap on the icon reports the indicator to its owner.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/data/JewelExchangeRecords.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class JewelNecessary : public PartsBase {
public:
    using Callback = std::function<void(JewelNecessary*)>;
    static JewelNecessary* create() { return engine::createAutoreleased<JewelNecessary>(); }
    const char* getTypeName() const override { return "JewelNecessary"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedJewelIcon(engine::Ref* sender, unsigned int event);

    virtual Callback getCallbackOnJewelIcon() const { return callbackOnJewelIcon; }
    virtual void setCallbackOnJewelIcon(Callback f) { callbackOnJewelIcon = std::move(f); }
    virtual engine::Node* getFilterNode() const { return filterNode; }
    virtual void setFilterNode(engine::Node* node) { filterNode = node; }

    // Needs at least one cost; an empty list is logged and shows a cost of 0.
    void setDispData(const JewelExchangeNeed& need);
    void setEnable(bool enable) { setBtnEnable("_imgIcon", enable); }
    std::int64_t getItemId() const { return itemId; }

private:
    std::int64_t itemId = 0;
    int seq = 0;
    std::vector<int> needNums;
    Callback callbackOnJewelIcon;
    engine::Node* filterNode = nullptr; // the owner's list, not owned
};
