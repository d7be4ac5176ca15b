#pragma once
// The level fund's state ("/lv-found/getInfo"): whether it still has to be bought, and one
// reward per level with its receive state.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

struct LvFoundInfoRewardDto {
    int lv = 0;
    int type = 0;
    int state = 0; // 1 receivable, 2 received
    int amount = 0;
};

class ConfigPrinceFundInfoStatus : public ConfigBase {
public:
    static constexpr int kReceivable = 1;
    static constexpr int kReceived = 2;

    engine::ValueMap putBack() override { return {}; }
    void setup(const engine::ValueMap& reply) override;

    virtual std::vector<LvFoundInfoRewardDto> getRewardDtoList() const { return rewardDtoList; }
    virtual int getThisVipCardDto() const { return thisVipCardDto; }
    virtual void setThisVipCardDto(int value) { thisVipCardDto = value; }

    std::vector<LvFoundInfoRewardDto> rewardDtoList;
    int thisVipCardDto = 0;
    int informationId = 0;
    bool isPurchase = false;
    std::int64_t startDate = 0;
    std::int64_t endDate = 0;
    std::string dateInfo;
    int bannerId = 0;
};
