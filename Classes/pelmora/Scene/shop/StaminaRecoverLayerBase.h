#pragma once
// A screen base that offers stamina recovery with a recovery item or with stones, beside the
// reward-advert option. The screen built on it answers the recovery replies itself.
#include "Classes/pelmora/Scene/mission/RewardAdMissionLayer.h"
#include "Classes/pelmora/parts/quest/StaminaRecoverPopup.h"
#include "Classes/pelmora/parts/shop/StaminaRecoveryRequests.h"

class StaminaRecoverLayerBase : public RewardAdMissionLayer {
public:
    ~StaminaRecoverLayerBase() override;
    const char* getTypeName() const override { return "StaminaRecoverLayerBase"; }

    void onEnter() override;
    // True when the back key closed one of the recovery popups.
    bool processBackKey() override;

    // `amount` is what the popup names as consumed.
    void showStaminaRecoveryPopup(StaminaRecoverConsumeType consumeType, int amount);
    void showStoneShortage();
    void showRemindForRecoverStaminaAtStone();
    void recoverStaminaAtStone();
    void recoverStaminaAtItem();

private:
    StaminaRecoveryRequests _recovery;
};
