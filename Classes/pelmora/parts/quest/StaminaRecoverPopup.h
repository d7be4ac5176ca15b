#pragma once
// The stamina offer of the stamina recovery screens: what is used (an item or stones)
// with its amount and stock, stamina before and after, Yes and No, and a reward
// advertisement with its remaining count. A button press closes it; it then removes
// itself.
#include <functional>

#include "Classes/pelmora/parts/common/AbstractPopupBase.h"

enum StaminaRecoverConsumeType : int {
    STAMINA_RECOVER_CONSUME_ITEM = 0,
    STAMINA_RECOVER_CONSUME_STONE = 1,
};

class StaminaRecoverPopup : public AbstractPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/quest/StaminaRecoverPopup";
    static constexpr int kZOrder = 2147483646;

    static StaminaRecoverPopup* create();
    // Null when the layout yields no such popup; not added to any parent.
    static StaminaRecoverPopup* createFromParam(StaminaRecoverConsumeType consumeType, int consumeAmount,
                                                int staminaBefore, int staminaAfter,
                                                std::function<void()> yes, std::function<void()> rewardAd,
                                                int rewardAdRemaining);
    ~StaminaRecoverPopup() override = default;
    const char* getTypeName() const override { return "StaminaRecoverPopup"; }
    static const char* getPopupName() { return "pelmora-popup-StaminaRecoverPopup"; }

    void initialize(StaminaRecoverConsumeType consumeType, int consumeAmount, int staminaBefore,
                    int staminaAfter, std::function<void()> yes, std::function<void()> rewardAd,
                    int rewardAdRemaining);
    void updateRewardAdButtonRemainingCount(int remaining);
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickYes(engine::Ref* sender, unsigned int event);
    void onClickNo(engine::Ref* sender, unsigned int event);
    void onClickRewardAd(engine::Ref* sender, unsigned int event);

    void onNodeLoaded() override {}
    void onTouchedOutOfFrame() override;
    void onCompletedOpen() override {}
    void onCompletedClose() override { removeFromParent(); }
    void onKeyBackClicked(engine::Event* event) override;

    StaminaRecoverConsumeType consumeType = STAMINA_RECOVER_CONSUME_ITEM;
    int consumeAmount = -1;
    int staminaBefore = -1;
    int staminaAfter = -1;
    std::function<void()> yesCallback;
    std::function<void()> rewardAdCallback;
    int rewardAdRemaining = 0;
};
