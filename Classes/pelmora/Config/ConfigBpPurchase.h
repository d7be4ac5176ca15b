/*
 * Holds one purchase offer as plain fields that setup fills and the getters copy out, with no body
 * parameters to send.
 */
#pragma once
// The celebration pass's purchase offer ("event/bp/getPurchase"): the payment item to buy and
// the rewards it unlocks.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/MPaymentItem.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigBpPurchase : public ConfigBase {
public:
    struct BpQoroPucharseRewardDto {
        // The defaults describe an entry that grants nothing.
        int objectType = 0;
        std::int64_t objectId = 0;
        int num = 0;
    };

    static ConfigBpPurchase* create();
    static std::string toApiTag();
    ~ConfigBpPurchase() override;

    bool sendRequest();
    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override { return {}; }

    // Returned by value, so a caller's list stays intact when a later reply rebuilds the member.
    virtual std::vector<BpQoroPucharseRewardDto> getRewardDtoList() const { return rewardDtoList; }
    virtual MPaymentItem getPayItem() const { return payItem; }

    std::vector<BpQoroPucharseRewardDto> rewardDtoList;
    MPaymentItem payItem;
};
