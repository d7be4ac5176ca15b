#pragma once
// The award event's contribution ranking: the vote ranking's shape with a record date. No
// reply fills it and no screen reads it.
#include <cstdint>

#include "Classes/pelmora/data/event/AwardRankingStore.h"

class AwardEventContributionRankingDto {
public:
    virtual ~AwardEventContributionRankingDto() = default;
    void setup(const engine::ValueMap& map) { award_ranking::setupRow(map, cardId, ranking); }

    std::int64_t cardId = 0;
    int ranking = 0;
};

class AwardEventContributionRankingDao
    : public AwardRankingStore<AwardEventContributionRankingDao, AwardEventContributionRankingDto> {
public:
    static std::int64_t getRecordDate() { return getInstance()->recordDate; }
    static void setRecordDate(long date) { getInstance()->recordDate = date; }

private:
    std::int64_t recordDate = 0;
};
