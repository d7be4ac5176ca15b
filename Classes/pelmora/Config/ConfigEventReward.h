#pragma once
// The personal reward lists of an event: point rewards, ranking rewards and the loop rewards
// ("rankingevent/disp/rewardList"), or a coin event's reward table
// ("event/reward/getCoinRewardList"). A reply replaces only the list of its reward type.
#include <cstdint>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigEventReward : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    virtual const engine::ValueVector& getRewardListEvent() const { return rewardListEvent; }
    virtual const engine::ValueVector& getRewardListRanking() const { return rewardListRanking; }
    virtual const engine::ValueMap& getCoinReward() const { return coinReward; }
    virtual const engine::ValueVector& getLoopRewardList() const { return loopRewardList; }
    virtual int getPlanEventType() const { return planEventType; }
    virtual void setPlanEventType(int type) { planEventType = type; }
    virtual int getRewardType() const { return rewardType; }
    virtual void setRewardType(int type) { rewardType = type; }
    virtual std::int64_t getPlanEventId() const { return planEventId; }
    // 0 asks for the current event's list.
    virtual void setPlanEventId(std::int64_t id) { planEventId = id; }

private:
    engine::ValueVector rewardListEvent;
    engine::ValueVector rewardListRanking;
    engine::ValueMap coinReward;
    engine::ValueVector loopRewardList;
    int planEventType = 3;
    int rewardType = 1;
    std::int64_t planEventId = 0;
};
