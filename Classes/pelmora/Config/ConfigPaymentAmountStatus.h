#pragma once
// The player's spending this month ("sales/shop/status"), whether the account counts as a
// returning one, and the mission-pass reward type. Each screen that asks keeps its own.
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigPaymentAmountStatus : public ConfigBase {
public:
    static ConfigPaymentAmountStatus* create();

    engine::ValueMap putBack() override { return {}; }
    void setup(const engine::ValueMap& reply) override;

    virtual int getThisMonthPaymentAmount() const { return thisMonthPaymentAmount; }
    virtual void setThisMonthPaymentAmount(int value) { thisMonthPaymentAmount = value; }
    virtual int getMissionPassRewardTypeVal() const { return missionPassRewardTypeVal; }
    virtual void setMissionPassRewardTypeVal(int value) { missionPassRewardTypeVal = value; }
    virtual int getThisReturnAccounts() const { return thisReturnAccounts; }
    virtual void setThisReturnAccounts(int value) { thisReturnAccounts = value; }

private:
    int thisMonthPaymentAmount = 0;
    int missionPassRewardTypeVal = 0;
    int thisReturnAccounts = 0;
};
