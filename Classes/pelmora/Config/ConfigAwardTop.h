#pragma once
// "event/award/top": the award event's row, the award stories read, the vote-count rewards,
// the vote ranking, the end-of-event results, the category names and the period text. The
// top screen makes one each time it is entered and reports the award stories not yet read.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/event/MAwardEvent.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigAwardTop : public ConfigBase {
public:
    struct EndRewardInfo {
        int rank = 0;
        std::int64_t cardId = 0;
        std::int64_t itemId = 0;
    };

    int awardEventId = 0;
    std::vector<std::int64_t> completeAwardStoryIdList;
    MAwardEvent mAwardEvent;                      // kept here only; the table is not touched
    std::vector<EndRewardInfo> specialEffectList; // by rank
    std::string eventPeriod;

    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;
};
