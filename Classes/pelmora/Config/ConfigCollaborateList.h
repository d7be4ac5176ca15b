/*
 * Holds the campaign to ask about and the answer in one object: the caller stores the campaign,
 * putBack sends it, and setup replaces the bonuses and the join flag.
 */
#pragma once
// "collaborate/common/list": whether the player has joined the collaboration campaign and
// its bonuses with their states. One object for the app's life.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

struct SendCollaborateCampaign {
    std::string serialCode;
    int campaignCd = 0;
};

struct DispCollaborateReward {
    int collaborateBonusId = 0;
    int collaborateBonusStatus = 0; // 2: received
    std::string messageText;
    int objectType = 0;
    std::int64_t objectId = 0;
    int objectCount = 0;
};

class ConfigCollaborateList : public ConfigBase {
public:
    static ConfigCollaborateList* getInstance();
    static void destroyInstance();

    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    virtual SendCollaborateCampaign getSendCollaborateCampaign() const { return sendCollaborateCampaign; }
    virtual void setSendCollaborateCampaign(SendCollaborateCampaign campaign) {
        sendCollaborateCampaign = std::move(campaign);
    }
    // Returns a copy, so changing a bonus in it does not reach the stored list; the changed list
    // has to go back through the setter.
    virtual std::vector<DispCollaborateReward> getDispCollaborateRewardList() const { return rewardList; }
    virtual void setDispCollaborateRewardList(std::vector<DispCollaborateReward> list) {
        rewardList = std::move(list);
    }

    bool isJoinCampaign() const { return joined; }
    // Marks the campaign as joined locally, without a request; the next reply with a result
    // decides the flag again.
    void JoinCampaign() { joined = true; }

private:
    SendCollaborateCampaign sendCollaborateCampaign;
    std::vector<DispCollaborateReward> rewardList;
    bool joined = false;
};
