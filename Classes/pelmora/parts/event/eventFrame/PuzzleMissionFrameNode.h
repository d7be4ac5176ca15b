#pragma once
// The puzzle-mission event's frame: the event coins held with their icon, and the reward of
// the chosen mission (a question mark while none is chosen, a complete mark once every
// mission of the still is cleared); its buttons lead to the medal exchange and the rewards.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class PuzzleMissionFrameNode : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/eventFrame/PuzzleMissionFrameNode";
    using Callback = std::function<void()>;
    static PuzzleMissionFrameNode* create() { return engine::createAutoreleased<PuzzleMissionFrameNode>(); }
    const char* getTypeName() const override { return "PuzzleMissionFrameNode"; }
    // Null (logged) when the layout does not load as the frame.
    static PuzzleMissionFrameNode* createNode();

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setExchangeCallback(Callback f) { _exchangeCallback = std::move(f); }
    void setRewardListCallback(Callback f) { _rewardListCallback = std::move(f); }
    void dispData();

private:
    void onClickedExchangeButton(engine::Ref*, unsigned int) {
        if (_exchangeCallback) _exchangeCallback();
    }
    void onClickedRewardListButton(engine::Ref*, unsigned int) {
        if (_rewardListCallback) _rewardListCallback();
    }
    Callback _exchangeCallback;
    Callback _rewardListCallback;
};
