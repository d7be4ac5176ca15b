#pragma once
// The coin event's frame under the event top's banner: the coins held (per half of a split
// event), the draws they pay for, what the next draws lead to, and three buttons.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class CoinEventFrameNode : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/eventFrame/CoinEventFrameNode";
    using Callback = std::function<void()>;
    static CoinEventFrameNode* create() { return engine::createAutoreleased<CoinEventFrameNode>(); }
    const char* getTypeName() const override { return "CoinEventFrameNode"; }
    // Null (logged) when the layout does not load as the frame.
    static CoinEventFrameNode* createNode();

    void onEnterTransitionDidFinish() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    virtual Callback getCallbackOnRewardList() const { return rewardListCallback; }
    virtual void setCallbackOnRewardList(Callback f) { rewardListCallback = std::move(f); }
    void setGachaCallback(Callback f) { gachaCallback = std::move(f); }
    void setEventStoryCallback(Callback f) { eventStoryCallback = std::move(f); }

    // Once per frame.
    void dispData();

private:
    void onClickedGachaButton(engine::Ref*, unsigned int) {
        if (gachaCallback) gachaCallback();
    }
    void onClickedEventStoryButton(engine::Ref*, unsigned int) {
        if (eventStoryCallback) eventStoryCallback();
    }
    void onClickedRewardListButton(engine::Ref*, unsigned int) {
        if (rewardListCallback) rewardListCallback();
    }

    Callback gachaCallback;
    Callback eventStoryCallback;
    Callback rewardListCallback;
};
