/*
 * Keeps the request's two selectors beside what the replies brought, so one object can gather both
 * reward lists over two requests. Set the event type and reward type before sending: type 1 fills
 * the event list, type 2 the ranking list, and the other list is left alone.
 */
#pragma once
// "rankingevent/disp/guildRewardList": the guild event's reward lists and the player's guild
// standing towards them; the guild side of ConfigEventReward.
#include <cstdint>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigEventGuildReward : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    // This is a reference to the member, so a later reply of type 1 changes what its holder sees.
    virtual const engine::ValueVector& getRewardListEvent() const { return rewardListEvent; }
    virtual const engine::ValueVector& getRewardListRanking() const { return rewardListRanking; }
    virtual bool getJoinGuildFlg() const { return joinGuildFlg; }
    virtual bool getNeedPointInfoFlg() const { return needPointInfoFlg; }
    virtual std::int64_t getNeedPoint() const { return needPoint; }
    virtual int getPlanEventType() const { return planEventType; }
    virtual void setPlanEventType(int type) { planEventType = type; }
    virtual int getRewardType() const { return rewardType; }
    virtual void setRewardType(int type) { rewardType = type; }

private:
    engine::ValueVector rewardListEvent;
    engine::ValueVector rewardListRanking;
    bool joinGuildFlg = false;
    bool needPointInfoFlg = false;
    std::int64_t needPoint = 0;
    int planEventType = 0;
    // At 0 neither list is filled.
    int rewardType = 0;
};
