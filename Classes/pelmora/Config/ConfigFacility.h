#pragma once
// The guild facilities: an investment of material, taking a facility's item, and the end of
// a prince's visit story.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/guild/FacilityLevelupStatus.h"
#include "Classes/zelklib/network/ConfigBase.h"

// "guild/facility/invest". The level and points before and after are the last reply's that
// carried them; the material spent leaves the player's items only when both points came in
// this reply.
class ConfigFacilityInvest : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    int facilityId = 0;
    int amount = 0;
    int beforeLevel = 0;
    int beforeInvestPoint = 0;
    int afterLevel = 0;
    int afterInvestPoint = 0;
    std::vector<FacilityLevelupStatus> levelupList;
};

// "guild/facility/receiveItem": the rewards as received; the receipt's time is kept.
class ConfigFacilityItemReceive : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    int facilityId = 0;
    engine::ValueVector rewardList;
};

// "guild/facility/confirmVisit": the visit's conversation is read and the visit gone.
class ConfigFacilityVisitConfirm : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    std::int64_t facilityVisitId = 0;
    engine::ValueVector rewardList;
};
