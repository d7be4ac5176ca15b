#pragma once
// The jewel-exchange event's frame: the prize on offer (or that nothing can be exchanged
// now), up to five of the player's event jewels, and two buttons.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class JewelEventFrameNode : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/eventFrame/JewelEventFrameNode";
    static constexpr int kSlots = 5;
    using Callback = std::function<void()>;
    static JewelEventFrameNode* create() { return engine::createAutoreleased<JewelEventFrameNode>(); }
    const char* getTypeName() const override { return "JewelEventFrameNode"; }
    // Null (logged) when the layout does not load as the frame.
    static JewelEventFrameNode* createNode();

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    // Once per frame: the short rows move slots from their layout places.
    void dispData();
    void setRewardIcon(const engine::ValueMap& prize);
    void setRewardText(const engine::ValueMap& prize);
    void setItemList(const engine::ValueVector& jewels);

    Callback exchangeCallback;
    Callback eventStoryCallback;

private:
    void onClickedExchangeButton(engine::Ref*, unsigned int) {
        if (exchangeCallback) exchangeCallback();
    }
    void onClickedEventStoryButton(engine::Ref*, unsigned int) {
        if (eventStoryCallback) eventStoryCallback();
    }
};
