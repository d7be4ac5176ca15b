#pragma once
// The player's celebration-pass state ("event/bp/getBpInfo"): crowns, the paid track's
// purchase, the period and the state of every reward of every level.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

struct BpInfoRewardDto {
    int lv = 0;
    int type = 0;  // ConfigBpInfo::BpRewardType
    int state = 0; // 0 not yet, 1 receivable, 2 received
};

class ConfigBpInfo : public ConfigBase {
public:
    enum BpRewardType { BP_REWARD_FREE = 1, BP_REWARD_PAID = 2 };
    static constexpr int kStateReceivable = 1;
    static constexpr int kStateReceived = 2;

    static ConfigBpInfo* create();
    static std::string toApiTag();
    ~ConfigBpInfo() override;

    bool sendRequest();
    engine::ValueMap putBack() override { return {}; }
    void setup(const engine::ValueMap& reply) override;
    // Mirrors a successful receive without asking the server again.
    void receiveAllLogic();
    void receiveLogic(int level);

    virtual int getInformationId() const { return informationId; }
    virtual bool getIsPurchase() const { return isPurchase; }
    virtual std::int64_t getStartDate() const { return startDate; }
    virtual std::int64_t getEndDate() const { return endDate; }
    virtual int getCrownNum() const { return crownNum; }
    virtual std::vector<BpInfoRewardDto> getRewardDtoList() const { return rewardDtoList; }
    virtual std::string getDateInfo() const { return dateInfo; }
    virtual int getBannerId() const { return bannerId; }

    int informationId = 0;
    bool isPurchase = false;
    std::int64_t startDate = 0;
    std::int64_t endDate = 0;
    int crownNum = 0;
    std::vector<BpInfoRewardDto> rewardDtoList;
    std::string dateInfo;
    int bannerId = 0;
};
